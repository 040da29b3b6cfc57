#pragma once
// TracedGame: the whole game scene as every program builds it (GameInstance), with its trace written to a
// folder of the test's own, for the tests that read back from the trace what the game spawned and
// despawned. A test's game derives from it, sets the services it cares about (theme, device) and calls
// Start.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/AppFrame.h"
#include "engine/app/Trace.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "game/scene/GameInstance.h"
#include "game/tower/PlatformEntity.h"
#include "game/tower/PlatformManager.h"
#include "tests/game/tower_fixture.h"

namespace traced_test {

class TracedGame {
public:
    engine::Scene& scene() { return game_->scene(); }
    void Frame() { engine::AppFrame::Run(scene(), 1.0f / 60.0f); }
    void Wait(float seconds) {
        const float end = scene().time().time + seconds;
        while (scene().time().time < end - 1e-4f) Frame();
    }

    // The trace's lines of a kind ("spawn", "despawn") for one effect path.
    std::vector<nlohmann::json> Lines(const std::string& kind, const std::string& path) const {
        std::vector<nlohmann::json> out;
        std::ifstream file(folder_.root() / "trace.jsonl");
        for (std::string line; std::getline(file, line);) {
            nlohmann::json j = nlohmann::json::parse(line);
            if (j["kind"] == kind && j["path"] == path) out.push_back(j);
        }
        return out;
    }

    // A ring of keys (not a trigger ring) of the tower built at the run start, or none.
    PlatformEntity* FirstRing() const {
        for (const auto& entry : PlatformManager::currPlatforms) {
            auto* entity = entry ? entry->GetComponent<PlatformEntity>() : nullptr;
            if (entity && !entity->isTriggerPlatform) return entity;
        }
        return nullptr;
    }

protected:
    // Builds the game over `services` (what the test set) with this game's store, assets, input and trace,
    // and runs its first frame.
    void Start(GameServices services) {
        std::string error;
        trace_ = engine::Trace::Open(folder_.root() / "trace.jsonl", error);
        services.resources = &resources_;
        services.settings = &store_;
        services.input = &input_;
        services.trace = trace_.get();
        game_ = std::make_unique<GameInstance>(services);
        Frame();
    }

    tower_test::TempFolder folder_;
    std::unique_ptr<engine::Trace> trace_;
    engine::MemorySettingsStore store_;
    engine::Resources resources_{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    engine::Input input_;
    std::unique_ptr<GameInstance> game_;
};

}  // namespace traced_test
