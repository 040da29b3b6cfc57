#pragma once
// PlatformPath: the catalogue of ring pieces. It knows the folder layout under the piece roots, lists each
// folder once (the list is kept for the life of the process), draws a random piece of a difficulty band,
// names the first ring, the goal ring and the column segments, and gives the pieces of each band and the
// fixed pieces every run places, which the tower pools. A draw from a folder with no asset gives an empty
// path and logs the folder.
//
// The full paths of a listed folder are made once too, so that placing a ring builds no string: the
// getters hand out references to the kept paths, valid for the life of the process (or until
// ResetForNewLaunch). A root changed after a folder was listed keeps the listed names and prefixes them
// with the new root.
#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "game/tower/CylinderHeightType.h"

namespace engine {
class Resources;
class Random;
}  // namespace engine

class PlatformPath {
public:
    // The asset folder and the random source the catalogue uses; the tower builder binds its scene's.
    static void Bind(const engine::Resources* resources, engine::Random* random);
    static bool IsBoundTo(const engine::Resources* resources) { return resources_ == resources; }

    // Names of the assets in a resource folder, in the engine's listing order.
    static std::vector<std::string> GetName(std::string_view path);

    static const std::string& GetStartPath();
    static const std::string& GetEasyPath();
    static const std::string& GetNormalPath();
    static const std::string& GetHardPath();
    static const std::string& GetVeryHardPath();
    static const std::string& GetFirstPlatformPath();
    static const std::string& GetLastPlatformPath();
    static const std::string& GetCylinderPath();
    static const std::string& GetCylinderPath(CylinderHeightType type);
    static const std::string& GetCylinderPathNew(CylinderHeightTypeNew type);
    // The pieces every run places whatever its bands: the first ring, the goal ring and the column assets.
    static std::vector<std::string> GetFixedPaths();
    // The pieces each band getter can draw under the current settings: start, easy, normal, hard, very
    // hard.
    static std::array<std::vector<std::string>, 5> GetBandPaths();

    // Forgets every cached list and path, as a new process would start; for tests.
    static void ResetForNewLaunch();

    // Cached folder listings, filled on first use.
    inline static std::vector<std::string> startName, easyName, normalName, hardName, veryHardName;
    inline static std::vector<std::string> startSpecialName, easySpecialName, normalSpecialName,
        hardSpecialName, veryHardSpecialName;
    inline static std::vector<std::string> newStartName, newEasyName, newNormalName, newHardName;
    inline static std::vector<std::string> newStartName1, newEasyName1, newNormalName1, newHardName1;
    inline static std::string firstPlatformPath, lastPlatformPath, cylinderPath;

private:
    // One listed folder: the names (kept in one of the lists above) and their full paths.
    struct Listing {
        const std::vector<std::string>* names = nullptr;
        std::string root;  // the root the full paths were made with
        std::string folder;
        std::vector<std::string> paths;
    };
    struct Band {
        std::vector<std::string>* rootList;
        const char* rootFolder;
        std::vector<std::string>* set1;
        const char* set1Folder;
        std::vector<std::string>* set2;
        const char* set2Folder;
    };
    static Band StartBand();
    static Band EasyBand();
    static Band NormalBand();
    static Band HardBand();
    static const std::string& DrawBand(const Band& band);
    static void AppendBand(const Band& band, std::vector<std::string>& out);
    static const Listing& Listed(std::vector<std::string>& list, const std::string& root,
                                 std::string_view folder);
    static const std::string& FirstIn(std::string& cache, const std::string& root, std::string_view folder);
    static int Draw(int count);

    inline static const engine::Resources* resources_ = nullptr;
    inline static engine::Random* random_ = nullptr;
    // Which lists have been filled: an empty folder stays listed (and empty) rather than listed again. A
    // deque, so a listing found stays where it is while others are added.
    inline static std::deque<Listing> listed_;
    // The column folder listed by the height-typed segments.
    inline static std::vector<std::string> cylinderNames_;
};
