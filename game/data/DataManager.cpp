/*
 * Keeps the configuration tables in one process-wide catalogue and answers lookups by id. A lookup
 * goes through its table's accessor to Ensure, which reads the table through DataReader when its
 * map is empty and otherwise answers from memory. SetResources chooses where the tables are read
 * from and drops those already loaded. LoadData reads no table; it only raises the flag that
 * IsInit reports.
 */
#include "game/data/DataManager.h"

#include <string_view>

#include "engine/core/Log.h"
#include "game/data/DataReader.h"

namespace {

// Everything the catalogue keeps; made when the catalogue is first touched, lives for the process.
struct Catalogue {
    // Default-constructed until SetResources runs; a lookup made earlier reads through it as it
    // stands.
    engine::Resources resources;
    bool initFlag = false;
    DataMap<int, StageStory> mStageStoryDataDict;
    DataMap<int, StageStory> mStageStoryNewDataDict;
    DataMap<int, StageStory> mSegmentDict;
    DataMap<int, Segment_Condition> mSegmentConditionDict;
    DataMap<int, StageEndless> mStageEndlessDataDict;
    DataMap<int, Music> mMusicDataDict;
    DataMap<int, BallSkin> mBallSkinDataDict;
};

// The function-local static is built on the first call, so the order in which source files
// initialise their globals does not matter.
Catalogue& State() {
    static Catalogue catalogue;
    return catalogue;
}

// Loads the table into `map` when it holds no rows yet, then answers from it.
template <class T>
const DataMap<int, T>& Ensure(DataMap<int, T>& map, std::string_view fileName) {
    // An empty map is the only sign of "not loaded", so a table that failed to load or has no rows
    // is tried again at each access.
    if (map.Empty()) {
        std::optional<DataMap<int, T>> loaded =
            DataReader::LoadTable<int, T>(State().resources, fileName, "id");
        if (loaded) map = std::move(*loaded);
    }
    return map;
}

const DataMap<int, StageStory>& StoryTable() {
    return Ensure(State().mStageStoryDataDict, "StageStory");
}
const DataMap<int, StageStory>& StoryNewTable() {
    return Ensure(State().mStageStoryNewDataDict, "StageStory_fbg");
}
// Segments use the StageStory record too; only the map and the file name keep the two tables
// apart.
const DataMap<int, StageStory>& SegmentTable() {
    return Ensure(State().mSegmentDict, "Segment");
}
const DataMap<int, Segment_Condition>& SegmentConditionTable() {
    return Ensure(State().mSegmentConditionDict, "Segment_Condition");
}
const DataMap<int, StageEndless>& EndlessTable() {
    return Ensure(State().mStageEndlessDataDict, "StageEndless");
}
const DataMap<int, Music>& MusicTable() {
    return Ensure(State().mMusicDataDict, "music");
}
const DataMap<int, BallSkin>& SkinTable() {
    return Ensure(State().mBallSkinDataDict, "Skin");
}

}  // namespace

void DataManager::SetResources(engine::Resources resources) {
    // Replacing the whole catalogue empties every map, so the next lookup reads from the new
    // resources. Row pointers obtained earlier must not be used after this call.
    Catalogue& state = State();
    Catalogue fresh;
    fresh.resources = std::move(resources);
    // Carried over so that IsInit gives the same answer after the resources change.
    fresh.initFlag = state.initFlag;
    state = std::move(fresh);
}

void DataManager::LoadData() {
    State().initFlag = true;
}

bool DataManager::IsInit() {
    return State().initFlag;
}

const StageStory* DataManager::GetStageStoryByID(int id) {
    return StoryTable().Find(id);
}

int DataManager::GetStageStoryCount() {
    return StoryTable().Count();
}

const StageStory* DataManager::GetStageStoryNewByID(int id) {
    return StoryNewTable().Find(id);
}

int DataManager::GetStageStoryNewCount() {
    return StoryNewTable().Count();
}

const StageStory* DataManager::GetSegmentByID(int id) {
    return SegmentTable().Find(id);
}

const StageEndless* DataManager::GetStageEndlessByID(int id) {
    return EndlessTable().Find(id);
}

int DataManager::GetStageEndlessCount() {
    return EndlessTable().Count();
}

const Segment_Condition* DataManager::GetSegmentConditionByID(int id) {
    return SegmentConditionTable().Find(id);
}

const DataMap<int, Segment_Condition>& DataManager::GetSegmentConditionDic() {
    return SegmentConditionTable();
}

std::vector<int> DataManager::GetMusicNotesByID(int id) {
    const Music* music = MusicTable().Find(id);
    if (music == nullptr) {
        engine::Log::Warning("Data/music has no melody with id " + std::to_string(id) + "; playing none");
        return {};
    }
    return music->GetMusic();
}

std::string DataManager::GetMusicNameByID(int id) {
    const Music* music = MusicTable().Find(id);
    // Unlike the notes lookup, an unknown id gives an empty name without a warning.
    return music == nullptr ? std::string() : music->name;
}

const BallSkin* DataManager::GetBallSkinByID(int id) {
    return SkinTable().Find(id);
}

const DataMap<int, BallSkin>& DataManager::GetBallSkinDataDict() {
    return SkinTable();
}
