// A player who cannot see colour must tell every theme's hazards from its safe segments, as in the piano
// (look_preview_test): each theme's game scene is drawn offscreen with one ring on show, turned so that a
// hazard and then a safe segment face the camera, and the shot is read in grey. Across a hazard's top the
// grey crosses the two side bars of its frame (light bars on a dark face, or dark ones on a light board);
// across a safe segment it crosses no such pair. Screenshots go to RINGFALL_SHOT_DIR when it is set.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Image.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/Renderer.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformPath.h"
#include "tests/engine/png_file.h"
#include "tests/game/grey_samples.h"
#include "tests/game/theme_game.h"

namespace {

using engine::Transform;
using grey_samples::DarkLines;
using grey_samples::GreyAcross;
using grey_samples::LightLines;

constexpr int kWidth = 540, kHeight = 960;

// A ring of the theme's easy band (every one holds a hazard), and the widest hazard and safe segment of it.
struct ShownRing {
    engine::GameObject* ring = nullptr;
    Transform* hazard = nullptr;
    Transform* safe = nullptr;
};

float Width(const Transform& segment) {
    return segment.gameObject()->GetComponent<engine::MeshRenderer>()->mesh()->LocalBounds().max.x;
}

ShownRing PlaceEasyRing(engine::Scene& scene) {
    const std::string folder = ConstantVar::ResourcePath_Platform + ConstantVar::ResourcePath_Platform_Easy;
    const std::vector<std::string> names = PlatformPath::GetName(folder);
    const engine::GameObject* prefab =
        names.empty() ? nullptr : scene.services().prefabs->Load(folder + names[0]);
    if (!prefab) return {};
    ShownRing shown;
    shown.ring = scene.Instantiate(*prefab);
    for (Transform* child : shown.ring->transform()->children()) {
        const std::string& tag = child->gameObject()->tag();
        Transform** best = tag == "Fail" ? &shown.hazard : tag == "Normal" ? &shown.safe : nullptr;
        if (best && (!*best || Width(*child) > Width(**best))) *best = child;
    }
    return shown;
}

// Turns the ring so that the segment's middle faces the camera (which looks along +z).
void Face(engine::GameObject& ring, const Transform& segment) {
    ring.transform()->SetEulerAngles({0.0f, 180.0f - segment.localEulerAngles().y, 0.0f});
}

std::filesystem::path ShotPath(const std::string& name) {
    const char* dir = std::getenv("RINGFALL_SHOT_DIR");
    return std::filesystem::path(dir ? dir : testing::TempDir()) / name;
}

// The bars the grey crosses along a run: light ones or dark ones, whichever there are more of.
int Bars(const std::vector<float>& grey) {
    constexpr float kStep = 0.25f;
    return std::max(LightLines(grey, kStep), DarkLines(grey, kStep));
}

TEST(ThemeHazardsInGrey, EachThemesHazardCarriesAFrameThatItsSafeSegmentsLack) {
    std::string error;
    std::unique_ptr<engine::gl::OffscreenContext> context = engine::gl::OffscreenContext::Create(&error);
    ASSERT_NE(context, nullptr) << error;
    engine::gl::GlBackend backend(engine::gl::GlBackend::Target::Offscreen);
    engine::Renderer renderer(backend);
    for (ThemeType theme :
         {ThemeType::Glow01, ThemeType::neonLight, ThemeType::BasketBall01, ThemeType::football01}) {
        const std::string name = ThemeTypeName(theme);
        SCOPED_TRACE(name);
        theme_test::ThemeGame game(theme, {.width = kWidth, .height = kHeight});
        game.Frames(2);
        // The one ring on show, where the start ring stands (the camera's view at a run start): no ring
        // of the tower, no ball and no screen in front of it.
        for (const auto& ring : PlatformManager::currPlatforms) {
            if (ring) ring->SetActive(false);
        }
        ShownRing shown = PlaceEasyRing(game.scene());
        ASSERT_NE(shown.ring, nullptr) << "no easy ring under " << ConstantVar::ResourcePath_Platform;
        ASSERT_NE(shown.hazard, nullptr);
        ASSERT_NE(shown.safe, nullptr);
        if (Ball* ball = Ball::InstanceOrNull()) ball->gameObject()->SetActive(false);
        if (engine::GameObject* ui = game.scene().Find("UIRoot")) ui->SetActive(false);
        engine::GameObject* eye = game.scene().Find("Main Camera");
        ASSERT_NE(eye, nullptr);
        const engine::Camera& camera = *eye->GetComponent<engine::Camera>();

        const Transform* frame = nullptr;
        for (Transform* child : shown.hazard->children()) {
            if (child->gameObject()->name() == "markLeft") frame = child;
        }
        ASSERT_NE(frame, nullptr) << "the hazard has no frame";
        const float frameTop = frame->localPosition().y + 0.015f;

        // The grey across the segment at each radius, with the segment turned to face the camera.
        const float radii[] = {9.5f, 11.0f};
        auto shoot = [&](const Transform& segment, const char* what, float height) {
            Face(*shown.ring, segment);
            renderer.Render(game.scene(), kWidth, kHeight);
            engine::Image shot = renderer.Screenshot();
            engine::WritePng(shot, ShotPath("theme_grey_" + name + "_" + what + ".png"));
            std::vector<std::vector<float>> greys;
            for (float radius : radii) greys.push_back(GreyAcross(shot, camera, segment, radius, height));
            return greys;
        };
        const auto hazard = shoot(*shown.hazard, "hazard", frameTop);
        const auto safe = shoot(*shown.safe, "safe", 0.62f);
        for (size_t i = 0; i < std::size(radii); ++i) {
            SCOPED_TRACE("at " + std::to_string(radii[i]) + " units out");
            EXPECT_EQ(Bars(hazard[i]), 2) << "the frame's two side bars across the hazard";
            EXPECT_LE(Bars(safe[i]), 1) << "a safe segment carries no frame";
        }
    }
}

}  // namespace
