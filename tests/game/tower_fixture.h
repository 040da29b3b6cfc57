#pragma once
// TowerScene: a headless scene holding what the tower needs: the pools, the pillar controller, the tower
// builder and a ball stand-in, with the real piece assets and a level table of the test's own. It brings
// the process-wide state (resource roots, run state, piece lists, prefs, bus) to launch values and puts
// the roots back when it goes.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/ball/Ball.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/data/DataManager.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/scene/GameAssets.h"
#include "game/scene/ProcessState.h"
#include "game/tower/PlatformCylinders.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "game/tower/TowerComponents.h"

namespace tower_test {

inline std::filesystem::path SourceAssets() {
    return std::filesystem::path(RINGFALL_SOURCE_DIR) / "assets";
}

// A throw-away folder, removed with its content.
class TempFolder {
public:
    TempFolder() {
        static int serial = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("ringfall-tower-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }
    void Write(std::string_view path, std::string_view text) const {
        std::filesystem::path file = root_ / std::string(path);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }

private:
    std::filesystem::path root_;
};

// One level row of the story table: band counts and the ring count; turn ranges as the shipped tables.
struct Row {
    int id = 1, start = 2, easy = 2, middle = 2, hard = 2, count = 8;
};

// The story table ("StageStory_fbg") and the segment table ("Segment") with the given rows.
inline std::string StoryTable(const std::vector<Row>& rows) {
    std::string text =
        "*,id,name,startCount,startCount_special,startHeight,startAngleMin,startAngleMax,easyCount,"
        "easyCount_special,easyHeight,easyAngleMin,easyAngleMax,middleCount,middleCount_special,"
        "middleCount_begin,middleHeight,middleAngleMin,middleAngleMax,hardCount,hardCount_special,"
        "hardCount_easy,hardHeight,hardAngleMin,hardAngleMax,veryHardCount,veryHardCount_special,"
        "veryHardCount_easy,veryHardHeight,veryHardAngleMin,veryHardAngleMax,count,chat01,chat02,chat03\n";
    for (const Row& r : rows) {
        text += "*," + std::to_string(r.id) + ",L," + std::to_string(r.start) + ",0,16,20,40," +
                std::to_string(r.easy) + ",0,16,35,60," + std::to_string(r.middle) + ",0,0,16,60,100," +
                std::to_string(r.hard) + ",0,0,16,90,140,0,0,0,16,120,180," + std::to_string(r.count) +
                ",NULL,NULL,NULL\n";
    }
    return text;
}

// Process-wide state back to launch values for one test, with the piano pieces' roots, and again afterwards.
class Launch {
public:
    explicit Launch(const std::vector<Row>& rows, int level = 1) {
        ResetProcessState();
        ConstantVar::ResourcePath_Platform = "Platforms/_17Platform_Piano_new_new/";
        ConstantVar::ResourcePath_New_Platform = "Platforms/Platform_AsQV_Neon_190202/";
        ConstantVar::ResourcePath_TriggerPlatform = "Platforms/TempPlatforms/triggerplatform";
        Prefs::Bind(&store);
        store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, level);
        PoolManager::Pools.clear();
        data.Write("Data/StageStory_fbg.csv", StoryTable(rows));
        data.Write("Data/Segment.csv", StoryTable(rows));
        DataManager::SetResources(engine::Resources(data.root()));
    }
    ~Launch() {
        ResetProcessState();
        DataManager::SetResources(engine::Resources(SourceAssets()));
    }
    Launch(const Launch&) = delete;
    Launch& operator=(const Launch&) = delete;

    engine::MemorySettingsStore store;
    TempFolder data;

private:
};

class TowerScene {
public:
    explicit TowerScene(const std::vector<Row>& rows = {Row{}}, int level = 1,
                        std::filesystem::path assetFolder = SourceAssets())
        : launch(rows, level), resources(std::move(assetFolder)), assets(resources) {
        RegisterTowerComponents(assets.registry());
        scene.services().resources = &resources;
        scene.services().prefabs = &assets.prefabs();
        engine::GameObject* pools = scene.CreateGameObject("PoolManager");
        pools->AddComponent<PoolManager>();
        pools->AddComponent<PoolController>();
        pillars = scene.CreateGameObject("PlatformCylinders")->AddComponent<PlatformCylinders>();
        ball = scene.CreateGameObject("Ball")->AddComponent<Ball>();
        engine::GameObject* root = scene.CreateGameObject("Platforms");
        tower = root->AddComponent<PlatformManager>();
        tower->triggerPlatformParent = scene.CreateGameObject("Triggers", root->transform())->transform();
        tower->cylindersParent = scene.CreateGameObject("Cylinders", root->transform())->transform();
        scene.RunFrame(1.0f / 60);
    }

    // A run start, as the game controller sends it.
    void StartGame() { Messenger::Broadcast(ConstantVar::Messenger_StartGame); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.RunFrame(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    std::vector<engine::GameObject*> Entries() const {
        std::vector<engine::GameObject*> out;
        for (const auto& e : PlatformManager::currPlatforms) out.push_back(e.get());
        return out;
    }
    engine::GameObject* Entry(int i) const {
        return PlatformManager::currPlatforms.at(static_cast<size_t>(i)).get();
    }
    SpawnPool* Pool(const char* name) const { return PoolManager::Get(name); }

    Launch launch;
    engine::Resources resources;
    GameAssets assets;
    engine::Scene scene{7};
    PlatformCylinders* pillars = nullptr;
    Ball* ball = nullptr;
    PlatformManager* tower = nullptr;
};

// The asset name of a pooled instance: its object name without the pool's three-digit count.
inline std::string AssetOf(const engine::GameObject* o) {
    const std::string& n = o->name();
    return n.size() > 3 ? n.substr(0, n.size() - 3) : n;
}

}  // namespace tower_test
