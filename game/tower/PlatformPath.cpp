/*
 * Turns asset folders into kept lists of full paths and picks ring pieces and column segments from
 * them. The band getters go through DrawBand, which has Listed fill a folder's list on first use
 * and then makes one random draw. AppendBand chooses folders by the same tests as DrawBand, so the
 * two must change together. All state is static, and Bind has to come before the first listing: a
 * folder listed while unbound is kept as empty.
 */
#include "game/tower/PlatformPath.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/tower/TowerTheme.h"

namespace {

const std::string& Root() {
    return ConstantVar::ResourcePath_Platform;
}
const std::string& NewRoot() {
    return ConstantVar::ResourcePath_New_Platform;
}

// What a draw from an empty folder gives.
const std::string kNoPath;

}  // namespace

// Neither object is owned, so both must outlive their use here or be bound anew. Binding again
// does not drop the folders already listed.
void PlatformPath::Bind(const engine::Resources* resources, engine::Random* random) {
    resources_ = resources;
    random_ = random;
}

void PlatformPath::ResetForNewLaunch() {
    for (auto* list : {&startName, &easyName, &normalName, &hardName, &veryHardName, &startSpecialName,
                       &easySpecialName, &normalSpecialName, &hardSpecialName, &veryHardSpecialName,
                       &newStartName, &newEasyName, &newNormalName, &newHardName, &newStartName1,
                       &newEasyName1, &newNormalName1, &newHardName1, &cylinderNames_}) {
        list->clear();
    }
    // The records must go together with the name lists: a record left behind would mark its
    // emptied list as already filled, and the folder would not be read again.
    listed_.clear();
    firstPlatformPath.clear();
    lastPlatformPath.clear();
    cylinderPath.clear();
}

std::vector<std::string> PlatformPath::GetName(std::string_view path) {
    if (!resources_) {
        engine::Log::Error("PlatformPath: no asset folder to list \"" + std::string(path) + "\"");
        return {};
    }
    return resources_->List(path);
}

// Gives the kept listing of a folder, reading the folder on the first call. The record is found by
// the address of the list, not by the folder name, so each list must stay with one folder; the
// folder argument of later calls is ignored.
const PlatformPath::Listing& PlatformPath::Listed(std::vector<std::string>& list, const std::string& root,
                                                  std::string_view folder) {
    auto it =
        std::find_if(listed_.begin(), listed_.end(), [&](const Listing& l) { return l.names == &list; });
    if (it == listed_.end()) {
        list = GetName(root + std::string(folder));
        listed_.push_back({&list, {}, std::string(folder), {}});
        it = listed_.end() - 1;
    }
    Listing& listing = *it;
    // Only the root and the number of names are compared before the full paths are made again,
    // which ends references handed out earlier. No separator is added, so the root and the folder
    // must bring their own.
    if (listing.paths.size() != list.size() || listing.root != root) {
        listing.root = root;
        listing.paths.clear();
        for (const std::string& name : list) listing.paths.push_back(root + listing.folder + name);
    }
    return listing;
}

// Keeps the path of the first piece in a folder. A failure is not kept, so an empty folder is read
// and logged on each call; a found path stays even if the root changes later.
const std::string& PlatformPath::FirstIn(std::string& cache, const std::string& root,
                                         std::string_view folder) {
    if (cache.empty()) {
        const std::string path = root + std::string(folder);
        std::vector<std::string> names = GetName(path);
        if (names.empty()) {
            engine::Log::Error("PlatformPath: the folder \"" + path + "\" holds no piece");
            return kNoPath;
        }
        cache = path + names.front();
    }
    return cache;
}

// Gives an index from 0 to count - 1, or 0 when no random source is bound. The count must be
// positive, so callers deal with an empty list first.
int PlatformPath::Draw(int count) {
    return random_ ? random_->Range(0, count) : 0;
}

// Adds the pieces DrawBand could pick now: the older folder alone, or the first newer set, joined
// by the second from level 3 on.
void PlatformPath::AppendBand(const Band& band, std::vector<std::string>& out) {
    const Listing& older = Listed(*band.rootList, Root(), band.rootFolder);
    if (!ABTest::IsNewPathPlatform() || !ThemeUsesSharedPieceSets()) {
        out.insert(out.end(), older.paths.begin(), older.paths.end());
        return;
    }
    const Listing& set1 = Listed(*band.set1, NewRoot(), band.set1Folder);
    out.insert(out.end(), set1.paths.begin(), set1.paths.end());
    if (PlayerPrefsManger::CURRLEVEL() > 2) {
        const Listing& set2 = Listed(*band.set2, NewRoot(), band.set2Folder);
        out.insert(out.end(), set2.paths.begin(), set2.paths.end());
    }
}

std::array<std::vector<std::string>, 5> PlatformPath::GetBandPaths() {
    std::array<std::vector<std::string>, 5> bands;
    AppendBand(StartBand(), bands[0]);
    AppendBand(EasyBand(), bands[1]);
    AppendBand(NormalBand(), bands[2]);
    AppendBand(HardBand(), bands[3]);
    // The very hard band has one folder and no newer sets, so neither switch affects it.
    const Listing& veryHard = Listed(veryHardName, Root(), ConstantVar::ResourcePath_Platform_VeryHard);
    bands[4] = veryHard.paths;
    return bands;
}

const std::string& PlatformPath::DrawBand(const Band& band) {
    const Listing& older = Listed(*band.rootList, Root(), band.rootFolder);
    if (!ABTest::IsNewPathPlatform() || !ThemeUsesSharedPieceSets()) {
        // The older pieces: the band's folder under the piece root, every piece equally likely.
        if (older.paths.empty()) {
            engine::Log::Error(std::string("PlatformPath: no piece to draw in \"") + Root() +
                               band.rootFolder + "\"");
            return kNoPath;
        }
        return older.paths[static_cast<size_t>(Draw(static_cast<int>(older.paths.size())))];
    }
    const Listing& set1 = Listed(*band.set1, NewRoot(), band.set1Folder);
    const Listing& set2 = Listed(*band.set2, NewRoot(), band.set2Folder);
    const int n1 = static_cast<int>(set1.paths.size());
    const int n2 = static_cast<int>(set2.paths.size());
    // From level 3 on both sets are offered, every piece of either set equally likely.
    const bool bothSets = PlayerPrefsManger::CURRLEVEL() > 2;
    const int total = bothSets ? n1 + n2 : n1;
    if (total == 0) {
        engine::Log::Error(std::string("PlatformPath: no piece to draw in \"") + NewRoot() + band.set1Folder +
                           "\"");
        return kNoPath;
    }
    // One draw covers both sets laid end to end, so a larger set comes up more often. With n1 12
    // and n2 8, r runs from 0 to 19, and 15 picks index 3 of the second set.
    const int r = Draw(total);
    if (r < n1) return set1.paths[static_cast<size_t>(r)];
    return set2.paths[static_cast<size_t>(r - n1)];
}

// Each band points at lists of its own, because Listed tells folders apart by the list they fill.
PlatformPath::Band PlatformPath::StartBand() {
    return {&startName,     ConstantVar::ResourcePath_Platform_Start,
            &newStartName,  ConstantVar::ResourcePath_Platform_New_Start,
            &newStartName1, ConstantVar::ResourcePath_Platform_New_New_Start};
}

const std::string& PlatformPath::GetStartPath() {
    return DrawBand(StartBand());
}

PlatformPath::Band PlatformPath::EasyBand() {
    return {&easyName,     ConstantVar::ResourcePath_Platform_Easy,
            &newEasyName,  ConstantVar::ResourcePath_Platform_New_Easy,
            &newEasyName1, ConstantVar::ResourcePath_Platform_New_New_Easy};
}

const std::string& PlatformPath::GetEasyPath() {
    return DrawBand(EasyBand());
}

PlatformPath::Band PlatformPath::NormalBand() {
    return {&normalName,     ConstantVar::ResourcePath_Platform_Normal,
            &newNormalName,  ConstantVar::ResourcePath_Platform_New_Normal,
            &newNormalName1, ConstantVar::ResourcePath_Platform_New_New_Normal};
}

const std::string& PlatformPath::GetNormalPath() {
    return DrawBand(NormalBand());
}

PlatformPath::Band PlatformPath::HardBand() {
    return {&hardName,     ConstantVar::ResourcePath_Platform_Hard,
            &newHardName,  ConstantVar::ResourcePath_Platform_New_Hard,
            &newHardName1, ConstantVar::ResourcePath_Platform_New_New_Hard};
}

const std::string& PlatformPath::GetHardPath() {
    return DrawBand(HardBand());
}

const std::string& PlatformPath::GetVeryHardPath() {
    const Listing& listing = Listed(veryHardName, Root(), ConstantVar::ResourcePath_Platform_VeryHard);
    if (listing.paths.empty()) {
        engine::Log::Error("PlatformPath: no piece to draw in \"" + Root() +
                           ConstantVar::ResourcePath_Platform_VeryHard + "\"");
        return kNoPath;
    }
    return listing.paths[static_cast<size_t>(Draw(static_cast<int>(listing.paths.size())))];
}

const std::string& PlatformPath::GetFirstPlatformPath() {
    return FirstIn(firstPlatformPath, Root(), ConstantVar::ResourcePath_Platform_First);
}

const std::string& PlatformPath::GetLastPlatformPath() {
    return FirstIn(lastPlatformPath, Root(), ConstantVar::ResourcePath_Platform_Last);
}

const std::string& PlatformPath::GetCylinderPath() {
    return FirstIn(cylinderPath, Root(), ConstantVar::ResourcePath_Platform_Cylinder);
}

const std::string& PlatformPath::GetCylinderPath(CylinderHeightType type) {
    // Listed once like every other folder: the assets do not change while the game runs.
    const Listing& listing = Listed(cylinderNames_, Root(), ConstantVar::ResourcePath_Platform_Cylinder);
    // The heights 15, 16 and 17 take the first three assets and any other type the fourth, so the
    // folder's listing order must match. The log counts from one: index 2 is reported as number 3.
    size_t index = 3;
    if (type == CylinderHeightType::height15) index = 0;
    if (type == CylinderHeightType::height16) index = 1;
    if (type == CylinderHeightType::height17) index = 2;
    if (index >= listing.paths.size()) {
        engine::Log::Error("PlatformPath: \"" + Root() + ConstantVar::ResourcePath_Platform_Cylinder +
                           "\" has no column segment number " + std::to_string(index + 1));
        return kNoPath;
    }
    return listing.paths[index];
}

// These paths are written out in full and do not follow the piece root. The array is static, so
// the returned references stay valid. Its order is not by height, and anything without a case of
// its own gets the 180 segment.
const std::string& PlatformPath::GetCylinderPathNew(CylinderHeightTypeNew type) {
    static const std::array<std::string, 5> paths = {
        "Platforms/FixedHeightCylinders/zhuzi_150", "Platforms/FixedHeightCylinders/zhuzi_175",
        "Platforms/FixedHeightCylinders/zhuzi_160", "Platforms/FixedHeightCylinders/zhuzi_170",
        "Platforms/FixedHeightCylinders/zhuzi_180"};
    switch (type) {
        case CylinderHeightTypeNew::height150:
            return paths[0];
        case CylinderHeightTypeNew::height175:
            return paths[1];
        case CylinderHeightTypeNew::height160:
            return paths[2];
        case CylinderHeightTypeNew::height170:
            return paths[3];
        default:
            return paths[4];
    }
}

std::vector<std::string> PlatformPath::GetFixedPaths() {
    std::vector<std::string> all;
    // An empty path means the folder held no piece; it is left out so that no pool is asked for
    // it.
    for (const std::string* path : {&GetFirstPlatformPath(), &GetLastPlatformPath(), &GetCylinderPath()}) {
        if (!path->empty()) all.push_back(*path);
    }
    // One column asset, or four for the height-typed columns. A folder of two or three gives what it has
    // instead of reading past its end.
    const Listing& cylinders = Listed(cylinderNames_, Root(), ConstantVar::ResourcePath_Platform_Cylinder);
    // Starts at 1 because GetCylinderPath has already given the folder's first asset. A folder of
    // four adds indexes 1, 2 and 3, a folder of one adds nothing.
    for (size_t i = 1; i < cylinders.paths.size() && i < 4; ++i) all.push_back(cylinders.paths[i]);
    return all;
}
