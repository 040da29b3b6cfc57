// The music stave, headless, with stave segments made for the test (the game ships none while the
// stave's switch is off): nothing happens with the switch off or in endless mode; with it on, segments
// are laid down the column, each note played lights the stave's note nearest the ball's side and spins
// and lifts the stave briefly, and building a tower puts everything back.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Resources.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/RenderComponents.h"
#include "game/audio/StaveController.h"
#include "game/audio/StaveEntity.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/scene/ProcessState.h"
#include "tests/engine/settings_temp_folder.h"

using namespace engine;

namespace {

// A segment of 14 notes around the column, one every 360/14 degrees of yaw, 9 units tall.
std::string SegmentJson(const std::string& name) {
    std::string notes;
    for (int i = 0; i < 14; ++i) {
        float yaw = i * 360.0f / 14.0f;
        if (i) notes += ",";
        notes += R"({"name": "note_)" + std::to_string(i) + R"(", "position": [0, )" +
                 std::to_string(i * 0.6f) + R"(, 0], "rotation": [0, )" + std::to_string(yaw) +
                 R"(, 0], "components": [{"type": "MeshRenderer", "mesh": {"shape": "quad", "size": [1, 1]},
                  "material": "note"}]})";
    }
    return R"({"name": ")" + name + R"(", "components": [{"type": "StaveEntity"}], "children": [)" + notes +
           "]}";
}

class StaveTest : public testing::Test {
protected:
    void SetUp() override {
        ResetProcessState();
        std::filesystem::create_directories(assets_.Path() / "PoolManager/Note");
        for (const char* path : StaveController::SegmentPaths) {
            std::string name = std::filesystem::path(path).filename().string();
            std::ofstream(assets_.Path() / (std::string(path) + ".json")) << SegmentJson(name);
        }
        note_ = materials_.Create("note", "Unlit");
        lit_ = materials_.Create("note lit", "Unlit");
        RegisterRenderComponents(registry_, meshes_, materials_);
        registry_.Register<StaveEntity>();
        scene_.services().resources = &resources_;
        scene_.services().prefabs = &prefabs_;
        GameObject* pools = scene_.CreateGameObject("PoolManager");
        pools->AddComponent<PoolManager>();
        pools->AddComponent<PoolController>();
        StaveController prototype;
        prototype.isShowStaveNote = true;
        prototype.mat = note_;
        prototype.beMat = lit_;
        prototype.currentRingHeight = [this] { return ringHeight_; };
        prototype.isShowStave = [this] { return switchOn_; };
        stave_ = scene_.CreateGameObject("Stave")->AddComponent<StaveController>(prototype);
        column_ = scene_.CreateGameObject("column segment")->transform();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene_.RunFrame(1.0f / 60.0f);
    }
    std::vector<float> Heights() const {
        std::vector<float> out;
        for (const auto& c : stave_->cylinders) out.push_back(c->position().y);
        return out;
    }

    TempFolder assets_;
    Resources resources_{assets_.Path()};
    MaterialLibrary materials_;
    MeshLibrary meshes_;
    ComponentRegistry registry_;
    PrefabLibrary prefabs_{resources_, registry_};
    std::shared_ptr<Material> note_, lit_;
    Scene scene_;
    StaveController* stave_ = nullptr;
    Transform* column_ = nullptr;
    float ringHeight_ = 0.0f;
    bool switchOn_ = true;
};

TEST_F(StaveTest, WithTheSwitchOffOrInEndlessModeTheStaveDoesNothing) {
    for (bool endless : {false, true}) {
        switchOn_ = endless;  // off in story mode, on in endless mode
        GameController::currGameType = endless ? GameType::Endless : GameType::Story;
        stave_->BornCylinders(column_);
        stave_->MoveCylinders();
        EXPECT_TRUE(stave_->cylinders.empty());
        EXPECT_FALSE(stave_->isRotate);
        stave_->DespawnAllCylinders();
        EXPECT_TRUE(stave_->cylinders.empty());
    }
    StaveController shipped;
    EXPECT_FALSE(shipped.isShowStave()) << "the game ships with the stave off";
}

TEST_F(StaveTest, SegmentsAreLaidDownTheColumnThreeAtMost) {
    ringHeight_ = 20.0f;  // the first segment goes 9 above the column segment; later ones 9 below the last
    stave_->isShowFew = false;
    for (int i = 0; i < 5; ++i) stave_->BornCylinders(column_);
    EXPECT_EQ(Heights(), (std::vector<float>{9, 0, -9}));
    EXPECT_FLOAT_EQ(stave_->oriPos.y, 9.0f);
    EXPECT_EQ(stave_->staveEntities.size(), 3u);
    EXPECT_EQ(stave_->staveEntities[0]->notes.size(), 14u);
}

TEST_F(StaveTest, ANotePlayedLightsTheStaveAndGivesItAShortSpin) {
    ringHeight_ = 12.0f;
    stave_->BornCylinders(column_);  // at 9
    stave_->MoveCylinders();         // (12 - 15) - 9 < 3: segments are added below until the gap is 3
    ASSERT_EQ(stave_->cylinders.size(), 2u) << "no more than two are kept";
    ASSERT_EQ(stave_->changeColorMats.size(), 1u);
    MeshRenderer* lit = stave_->changeColorMats[0].get();
    EXPECT_EQ(lit->sharedMaterial(), lit_);
    EXPECT_TRUE(stave_->isRotate);
    const float startY = stave_->transform()->position().y;
    Frames(12);  // 0.2 s: yellow and grown
    EXPECT_GT(lit->transform()->localScale().x, 1.1f);
    EXPECT_LT(lit_->GetColor("_Color").b, 0.5f) << "the lit note turns yellow";
    Frames(30);  // 0.7 s: over
    EXPECT_FALSE(stave_->isRotate);
    EXPECT_FALSE(stave_->isChangeColor);
    EXPECT_EQ(lit->sharedMaterial(), note_);
    EXPECT_FLOAT_EQ(lit->transform()->localScale().x, 1.0f);
    EXPECT_GT(stave_->transform()->position().y, startY) << "the stave lifted as it spun";
    EXPECT_LT(stave_->transform()->eulerAngles().y, 360.0f - 1.0f);
    EXPECT_GT(stave_->transform()->eulerAngles().y, 300.0f) << "it turned against the tower";

    stave_->DespawnAllCylinders();
    EXPECT_TRUE(stave_->cylinders.empty());
    EXPECT_TRUE(stave_->staveEntities.empty());
}

TEST(StaveSearch, TheNoteNearestTheBallsSideIsFound) {
    struct Case {
        std::vector<float> yaws;
        int expected;
    };
    const Case cases[] = {
        {{0, 90, 180, 270}, 2},
        {{-160, 10, 20}, 0},  // -160 is 200
        {{190, 210}, 1},      // a tie takes the upper half
        {{720 + 199, 0, 100, 300}, 0},
        {{}, -1},
    };
    for (const Case& c : cases) EXPECT_EQ(StaveController::NearestNote(c.yaws, 200.0f), c.expected);
}

}  // namespace
