#include "game/tower/PlatformPath.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "game/core/ConstantVar.h"
#include "game/core/PlayerPrefsManger.h"

namespace {

std::string Root() {
    return ConstantVar::ResourcePath_Platform;
}
std::string NewRoot() {
    return ConstantVar::ResourcePath_New_Platform;
}

}  // namespace

void PlatformPath::Bind(const engine::Resources* resources, engine::Random* random) {
    resources_ = resources;
    random_ = random;
}

void PlatformPath::ResetForNewLaunch() {
    for (auto* list :
         {&startName, &easyName, &normalName, &hardName, &veryHardName, &startSpecialName, &easySpecialName,
          &normalSpecialName, &hardSpecialName, &veryHardSpecialName, &newStartName, &newEasyName,
          &newNormalName, &newHardName, &newStartName1, &newEasyName1, &newNormalName1, &newHardName1}) {
        list->clear();
    }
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

const std::vector<std::string>& PlatformPath::Cached(std::vector<std::string>& list,
                                                     const std::string& folder) {
    if (std::find(listed_.begin(), listed_.end(), &list) == listed_.end()) {
        list = GetName(folder);
        listed_.push_back(&list);
    }
    return list;
}

std::string PlatformPath::FirstIn(std::string& cache, const std::string& folder) {
    if (cache.empty()) {
        std::vector<std::string> names = GetName(folder);
        if (names.empty()) {
            engine::Log::Error("PlatformPath: the folder \"" + folder + "\" holds no piece");
            return {};
        }
        cache = folder + names.front();
    }
    return cache;
}

int PlatformPath::Draw(int count) {
    return random_ ? random_->Range(0, count) : 0;
}

std::string PlatformPath::DrawBand(const Band& band) {
    Cached(*band.rootList, Root() + band.rootFolder);
    const auto& set1 = Cached(*band.set1, NewRoot() + band.set1Folder);
    const auto& set2 = Cached(*band.set2, NewRoot() + band.set2Folder);
    const int n1 = static_cast<int>(set1.size());
    const int n2 = static_cast<int>(set2.size());
    // From level 3 on both sets are offered, every piece of either set equally likely.
    const bool bothSets = PlayerPrefsManger::CURRLEVEL() > 2;
    const int total = bothSets ? n1 + n2 : n1;
    if (total == 0) {
        engine::Log::Error(std::string("PlatformPath: no piece to draw in \"") + NewRoot() + band.set1Folder +
                           "\"");
        return {};
    }
    const int r = Draw(total);
    if (r < n1) return NewRoot() + band.set1Folder + set1[static_cast<size_t>(r)];
    return NewRoot() + band.set2Folder + set2[static_cast<size_t>(r - n1)];
}

std::string PlatformPath::GetStartPath() {
    return DrawBand({&startName, ConstantVar::ResourcePath_Platform_Start, &newStartName,
                     ConstantVar::ResourcePath_Platform_New_Start, &newStartName1,
                     ConstantVar::ResourcePath_Platform_New_New_Start});
}

std::string PlatformPath::GetEasyPath() {
    return DrawBand({&easyName, ConstantVar::ResourcePath_Platform_Easy, &newEasyName,
                     ConstantVar::ResourcePath_Platform_New_Easy, &newEasyName1,
                     ConstantVar::ResourcePath_Platform_New_New_Easy});
}

std::string PlatformPath::GetNormalPath() {
    return DrawBand({&normalName, ConstantVar::ResourcePath_Platform_Normal, &newNormalName,
                     ConstantVar::ResourcePath_Platform_New_Normal, &newNormalName1,
                     ConstantVar::ResourcePath_Platform_New_New_Normal});
}

std::string PlatformPath::GetHardPath() {
    return DrawBand({&hardName, ConstantVar::ResourcePath_Platform_Hard, &newHardName,
                     ConstantVar::ResourcePath_Platform_New_Hard, &newHardName1,
                     ConstantVar::ResourcePath_Platform_New_New_Hard});
}

std::string PlatformPath::GetVeryHardPath() {
    const std::string folder = Root() + ConstantVar::ResourcePath_Platform_VeryHard;
    const auto& names = Cached(veryHardName, folder);
    if (names.empty()) {
        engine::Log::Error("PlatformPath: no piece to draw in \"" + folder + "\"");
        return {};
    }
    return folder + names[static_cast<size_t>(Draw(static_cast<int>(names.size())))];
}

std::string PlatformPath::GetFirstPlatformPath() {
    return FirstIn(firstPlatformPath, Root() + ConstantVar::ResourcePath_Platform_First);
}

std::string PlatformPath::GetLastPlatformPath() {
    return FirstIn(lastPlatformPath, Root() + ConstantVar::ResourcePath_Platform_Last);
}

std::string PlatformPath::GetCylinderPath() {
    return FirstIn(cylinderPath, Root() + ConstantVar::ResourcePath_Platform_Cylinder);
}

std::string PlatformPath::GetCylinderPath(CylinderHeightType type) {
    // Listed again on every call, as the height-typed columns have always been.
    const std::string folder = Root() + ConstantVar::ResourcePath_Platform_Cylinder;
    std::vector<std::string> names = GetName(folder);
    size_t index = 3;
    if (type == CylinderHeightType::height15) index = 0;
    if (type == CylinderHeightType::height16) index = 1;
    if (type == CylinderHeightType::height17) index = 2;
    if (index >= names.size()) {
        engine::Log::Error("PlatformPath: \"" + folder + "\" has no column segment number " +
                           std::to_string(index + 1));
        return {};
    }
    return folder + names[index];
}

std::string PlatformPath::GetCylinderPathNew(CylinderHeightTypeNew type) {
    switch (type) {
        case CylinderHeightTypeNew::height150:
            return "Platforms/FixedHeightCylinders/zhuzi_150";
        case CylinderHeightTypeNew::height175:
            return "Platforms/FixedHeightCylinders/zhuzi_175";
        case CylinderHeightTypeNew::height160:
            return "Platforms/FixedHeightCylinders/zhuzi_160";
        case CylinderHeightTypeNew::height170:
            return "Platforms/FixedHeightCylinders/zhuzi_170";
        default:
            return "Platforms/FixedHeightCylinders/zhuzi_180";
    }
}

std::vector<std::string> PlatformPath::GetAllPath() {
    struct Folder {
        std::vector<std::string>* list;
        std::string path;
    };
    const std::vector<Folder> folders = {
        {&startName, Root() + ConstantVar::ResourcePath_Platform_Start},
        {&easyName, Root() + ConstantVar::ResourcePath_Platform_Easy},
        {&normalName, Root() + ConstantVar::ResourcePath_Platform_Normal},
        {&hardName, Root() + ConstantVar::ResourcePath_Platform_Hard},
        {&veryHardName, Root() + ConstantVar::ResourcePath_Platform_VeryHard},
        {&startSpecialName, Root() + ConstantVar::ResourcePath_Platform_Start_Special},
        {&easySpecialName, Root() + ConstantVar::ResourcePath_Platform_Easy_Special},
        {&normalSpecialName, Root() + ConstantVar::ResourcePath_Platform_Normal_Special},
        {&hardSpecialName, Root() + ConstantVar::ResourcePath_Platform_Hard_Special},
        {&veryHardSpecialName, Root() + ConstantVar::ResourcePath_Platform_VeryHard_Special},
        {&newStartName, NewRoot() + ConstantVar::ResourcePath_Platform_New_Start},
        {&newEasyName, NewRoot() + ConstantVar::ResourcePath_Platform_New_Easy},
        {&newNormalName, NewRoot() + ConstantVar::ResourcePath_Platform_New_Normal},
        {&newHardName, NewRoot() + ConstantVar::ResourcePath_Platform_New_Hard},
        {&newStartName1, NewRoot() + ConstantVar::ResourcePath_Platform_New_New_Start},
        {&newEasyName1, NewRoot() + ConstantVar::ResourcePath_Platform_New_New_Easy},
        {&newNormalName1, NewRoot() + ConstantVar::ResourcePath_Platform_New_New_Normal},
        {&newHardName1, NewRoot() + ConstantVar::ResourcePath_Platform_New_New_Hard},
    };
    std::vector<std::string> all;
    for (const Folder& f : folders) {
        for (const std::string& name : Cached(*f.list, f.path)) all.push_back(f.path + name);
    }
    for (const std::string& path : {GetFirstPlatformPath(), GetLastPlatformPath(), GetCylinderPath()}) {
        if (!path.empty()) all.push_back(path);
    }
    // One column asset, or four for the height-typed columns. A folder of two or three gives what it has
    // instead of reading past its end.
    const std::string cylinderFolder = Root() + ConstantVar::ResourcePath_Platform_Cylinder;
    std::vector<std::string> cylinders = GetName(cylinderFolder);
    for (size_t i = 1; i < cylinders.size() && i < 4; ++i) all.push_back(cylinderFolder + cylinders[i]);
    return all;
}
