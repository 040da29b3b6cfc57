// The piano look in a real window (an Xvfb of the test's own), drawn from the real piece assets through
// the window loop with the look's controllers in the scene: what the camera shows is where the camera
// maths puts the tower and the ball, the keys read as white keys and the hazards as black keys with a red
// rim, hazards still stand apart from white keys in grey, and a run of level 1 and a run of level 2 get
// different colour sets. Screenshots go to
// RINGFALL_SHOT_DIR when it is set (to look at them).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/app/WindowApp.h"
#include "engine/app/window/Window.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/ComponentRegistry.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/PrefabLibrary.h"
#include "engine/io/Resources.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/mesh/MeshLibrary.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/RenderComponents.h"
#include "engine/render/scene/Renderer.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/data/DataManager.h"
#include "game/theme/ColorController.h"
#include "game/theme/ColorSets.h"
#include "game/theme/GameMaterials.h"
#include "game/theme/PianoLook.h"
#include "game/theme/ThemePreview.h"
#include "game/tower/PianoKeyMesh.h"
#include "tests/engine/png_file.h"
#include "tests/engine/window_fixture.h"
#include "tests/game/grey_samples.h"

using namespace engine;
using grey_samples::GreyAcross;
using grey_samples::LightLines;
using grey_samples::Luma;

namespace {

std::filesystem::path ShotPath(const std::string& name) {
    const char* dir = std::getenv("RINGFALL_SHOT_DIR");
    return std::filesystem::path(dir ? dir : testing::TempDir()) / name;
}

class LookPreview : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(shown_.Open());
        DefineGameMaterials(materials_);
        AddPianoKeyShape(meshes_);
        RegisterRenderComponents(registry_, meshes_, materials_);
        RegisterAnimComponents(registry_);
        RegisterPreviewStandIns(registry_);
        Prefs::Bind(&settings_);
        DataManager::SetResources(resources_);
        GameController::ResetStaticState();
    }
    void TearDown() override { Prefs::Bind(nullptr); }

    // Builds the preview with the piano look in a fresh scene, starts a run of `level`, runs it through the
    // window loop and returns the screenshot it wrote.
    Image Shoot(Scene& scene, int level, const std::string& name) {
        LogCapture quiet;  // the stand-ins warn about every field they ignore
        preview_ = BuildThemePreview(scene, prefabs_, materials_, meshes_);
        EXPECT_EQ(preview_.rings.size(), 6u) << "some rings did not load";
        PianoLookLinks links;
        links.camera = preview_.camera->transform();
        AddPianoLook(scene, materials_, meshes_, links);
        settings_.SetInt(ConstantVar::PlayerPrefs_CurrLevel, level);
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        WindowApp app(*shown_.window, scene, *shown_.renderer);
        WindowRunOptions run;
        run.frames = 3;
        run.screenshot = ShotPath(name);
        EXPECT_EQ(app.Run(run), 0);
        std::optional<Image> shot = ReadPngFile(*run.screenshot);
        EXPECT_TRUE(shot.has_value());
        return shot.value_or(Image{});
    }

    // The pixel of the last screenshot where the camera shows a world point, which must be in view.
    Color At(const Image& shot, const Vector3& world) const {
        Vector3 p = preview_.camera->GetComponent<Camera>()->WorldToScreenPoint(world);
        EXPECT_TRUE(p.x >= 0 && p.y >= 0 && p.x < shot.width && p.y < shot.height && p.z > 0)
            << "(" << world.x << ", " << world.y << ", " << world.z << ") is out of view";
        return shot.AtScreen(static_cast<int>(p.x), static_cast<int>(p.y));
    }

    // A world point of the segment tagged `tag` nearest the camera: on its top face half-way out, or on
    // its front face.
    static Vector3 OnTopOf(GameObject* ring, const std::string& tag, Vector3 local = {0, 0.6f, 8.5f}) {
        std::optional<Vector3> nearest;
        for (Transform* child : ring->transform()->children()) {
            if (child->gameObject()->tag() != tag) continue;
            Vector3 p = child->TransformPoint(local);
            if (!nearest || p.z < nearest->z) nearest = p;
        }
        EXPECT_TRUE(nearest.has_value()) << ring->name() << " has no " << tag << " segment";
        return nearest.value_or(Vector3{});
    }

    TestWindow shown_;
    MemorySettingsStore settings_;
    MaterialLibrary materials_;
    MeshLibrary meshes_;
    ComponentRegistry registry_;
    Resources resources_{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    PrefabLibrary prefabs_{resources_, registry_};
    ThemePreview preview_;
};

TEST_F(LookPreview, TheTowerAndTheBallAreDrawnWhereTheCameraPutsThem) {
    Scene scene;
    Image shot = Shoot(scene, 1, "look_level1.png");
    ASSERT_FALSE(shot.Empty());

    const ColorSet& set = ColorSets()[static_cast<size_t>(ColorController::ColorSetOfLevel(1))];
    Color ball = At(shot, preview_.ball->transform()->position());
    EXPECT_NEAR(ball.r, set.ballTop.r, 0.25f) << "the ball is not where the camera puts it";
    EXPECT_GT(ball.r, ball.g + 0.3f) << "the ball is not pink";

    // The column between the ball and the ring below; dark and warm.
    Color column = At(shot, {0, -8.0f, -4.0f});
    EXPECT_LT(Luma(column), 0.35f);
    EXPECT_GE(column.r, column.b - 0.05f);

    // The start ring is all white keys; the next ring has a hazard.
    Color key = At(shot, OnTopOf(preview_.rings[0], "Normal"));
    EXPECT_GT(Luma(key), 0.7f) << "white keys read as white";
    Color hazard = At(shot, OnTopOf(preview_.rings[1], "Fail"));
    EXPECT_LT(Luma(hazard), 0.2f) << "hazards read as black keys";
    Color edge = At(shot, OnTopOf(preview_.rings[1], "Fail", {0, -0.1f, 13.0f}));
    EXPECT_GT(edge.r, 0.4f) << "hazards carry a red rim";
    EXPECT_GT(edge.r, 3 * edge.g);

    // The background of the level's set, its top colour at the top of the view.
    Color corner = shot.At(4, 4);
    EXPECT_NEAR(corner.r, set.bgTop.r, 0.06f);
    EXPECT_NEAR(corner.g, set.bgTop.g, 0.06f);
    EXPECT_NEAR(corner.b, set.bgTop.b, 0.06f);
}

// A player who cannot see the hazards' red (or plays on a grey screen) must still tell them from the white
// keys: they are dark where the keys are light, and their top carries a light frame that a key has not.
// Across the top of the nearest hazard of a ring, half-way out and near its front, the grey crosses the
// frame's two side bars; across a white key it stays one light shade.
TEST_F(LookPreview, InGreyAHazardShowsAFrameThatAWhiteKeyLacks) {
    Scene scene;
    Image shot = Shoot(scene, 3, "look_grey.png");
    ASSERT_FALSE(shot.Empty());
    const Camera& camera = *preview_.camera->GetComponent<Camera>();
    auto nearest = [](GameObject* ring, const std::string& tag) {
        Transform* best = nullptr;
        for (Transform* child : ring->transform()->children()) {
            if (child->gameObject()->tag() != tag) continue;
            if (!best || child->TransformPoint({0, 0, 8.5f}).z < best->TransformPoint({0, 0, 8.5f}).z)
                best = child;
        }
        return best;
    };
    Transform* hazard = nearest(preview_.rings[1], "Fail");
    Transform* key = nearest(preview_.rings[1], "Normal");
    ASSERT_NE(hazard, nullptr);
    ASSERT_NE(key, nullptr);
    for (float radius : {8.5f, 10.5f}) {
        SCOPED_TRACE("at " + std::to_string(radius) + " units out");
        const std::vector<float> dark = GreyAcross(shot, camera, *hazard, radius);
        const std::vector<float> light = GreyAcross(shot, camera, *key, radius);
        const float darkMiddle = dark[dark.size() / 2], lightMiddle = light[light.size() / 2];
        EXPECT_GT(lightMiddle - darkMiddle, 0.5f) << "a hazard's face is dark where a key is light";
        EXPECT_EQ(LightLines(dark, 0.25f), 2) << "the frame's two side bars across the hazard";
        EXPECT_EQ(LightLines(light, 0.25f), 0) << "a white key's top is one shade";
        EXPECT_LT(
            *std::max_element(light.begin(), light.end()) - *std::min_element(light.begin(), light.end()),
            0.25f);
    }
}

TEST_F(LookPreview, LevelsOneAndTwoHaveDifferentColourSets) {
    Image one, two;
    {
        Scene scene;
        one = Shoot(scene, 1, "look_level1_again.png");
    }
    {
        Scene scene;
        two = Shoot(scene, 2, "look_level2.png");
    }
    ASSERT_FALSE(one.Empty());
    ASSERT_FALSE(two.Empty());
    Color a = one.At(4, one.height / 3), b = two.At(4, two.height / 3);
    float difference = std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
    EXPECT_GT(difference, 0.3f) << "the backgrounds of levels 1 and 2 look alike";
}

}  // namespace
