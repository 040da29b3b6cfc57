#pragma once
// DataManager: the game's catalogue of configuration tables (levels, segments, endless stretches,
// melodies, skins). Each table is read from the asset folder on first use, kept by its "id" column for the
// life of the process and shared read-only; a table that gave no rows is tried again on the next lookup.
#include <string>
#include <vector>

#include "engine/io/Resources.h"
#include "game/data/BallSkin.h"
#include "game/data/DataMap.h"
#include "game/data/Music.h"
#include "game/data/Segment_Condition.h"
#include "game/data/StageEndless.h"
#include "game/data/StageStory.h"

class DataManager {
public:
    // The asset folder the tables are read from ("assets" until set). Forgets every table read so far,
    // so records handed out before become invalid: set it at start-up, before the first lookup.
    static void SetResources(engine::Resources resources);

    // Marks the catalogue as started; the tables still load on first use.
    static void LoadData();
    static bool IsInit();

    // Lookups by id give none (nullptr) for an id that is not in the table or a missing table.
    static const StageStory* GetStageStoryByID(int id);
    static int GetStageStoryCount();
    static const StageStory* GetStageStoryNewByID(int id);
    static int GetStageStoryNewCount();
    static const StageStory* GetSegmentByID(int id);

    static const StageEndless* GetStageEndlessByID(int id);
    static int GetStageEndlessCount();

    static const Segment_Condition* GetSegmentConditionByID(int id);
    static const DataMap<int, Segment_Condition>& GetSegmentConditionDic();

    // The notes of a melody; empty (with a warning) when the id is not in the table.
    static std::vector<int> GetMusicNotesByID(int id);
    // The name of a melody; empty when the id is not in the table.
    static std::string GetMusicNameByID(int id);

    static const BallSkin* GetBallSkinByID(int id);
    // Every skin by id, in table order.
    static const DataMap<int, BallSkin>& GetBallSkinDataDict();
};
