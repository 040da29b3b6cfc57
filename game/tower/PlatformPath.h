#pragma once
// PlatformPath: the catalogue of ring pieces. It knows the folder layout under the piece roots, lists each
// folder once (the list is kept for the life of the process), draws a random piece of a difficulty band,
// names the first ring, the goal ring and the column segments, and gives the list of every piece the tower
// preloads. A draw from a folder with no asset gives an empty path and logs the folder.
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

    static std::string GetStartPath();
    static std::string GetEasyPath();
    static std::string GetNormalPath();
    static std::string GetHardPath();
    static std::string GetVeryHardPath();
    static std::string GetFirstPlatformPath();
    static std::string GetLastPlatformPath();
    static std::string GetCylinderPath();
    static std::string GetCylinderPath(CylinderHeightType type);
    static std::string GetCylinderPathNew(CylinderHeightTypeNew type);
    static std::vector<std::string> GetAllPath();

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
    struct Band {
        std::vector<std::string>* rootList;
        const char* rootFolder;
        std::vector<std::string>* set1;
        const char* set1Folder;
        std::vector<std::string>* set2;
        const char* set2Folder;
    };
    static std::string DrawBand(const Band& band);
    static const std::vector<std::string>& Cached(std::vector<std::string>& list, const std::string& folder);
    static std::string FirstIn(std::string& cache, const std::string& folder);
    static int Draw(int count);

    inline static const engine::Resources* resources_ = nullptr;
    inline static engine::Random* random_ = nullptr;
    // Which lists have been filled: an empty folder stays listed (and empty) rather than listed again.
    inline static std::vector<const std::vector<std::string>*> listed_;
};
