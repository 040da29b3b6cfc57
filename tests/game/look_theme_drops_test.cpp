// The mark a bounce leaves, in the game scene of each shipped theme: it is the theme's own (the piano's
// follows the colour set), it lies flat on the touched segment just above everything the segment shows
// there, inside the ring, and its splash flies up, whichever way the theme places its drop effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/material/Material.h"
#include "engine/render/material/ShaderCatalogue.h"
#include "engine/render/mesh/Mesh.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/theme/DropDecals.h"
#include "game/theme/ThemeCatalogue.h"
#include "tests/game/theme_game.h"

namespace {

using engine::Transform;
using engine::Vector3;

// The first live drop effect of `path`, or none.
Transform* LiveEffect(const std::string& path) {
    SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle);
    const PrefabPool* sub = pool ? pool->Find(PoolController::AssetName(path)) : nullptr;
    if (!sub || sub->spawned().empty()) return nullptr;
    return sub->spawned().front().get();
}

bool Within(const Transform* t, const Transform* root) {
    for (; t; t = t->parent()) {
        if (t == root) return true;
    }
    return false;
}

// The height of the segment's opaque surface straight under a world point: the highest of its shown
// solid meshes (not the effects parented to it, not see-through glows laid over it) whose triangles cover
// the point seen from above; none when nothing covers it.
std::optional<float> SurfaceUnder(const Transform& segment, const Transform& effect, Vector3 point) {
    std::optional<float> top;
    for (auto* renderer : segment.gameObject()->GetComponentsInChildren<engine::MeshRenderer>()) {
        const auto& material = renderer->sharedMaterial();
        if (Within(renderer->transform(), &effect) || !renderer->enabled() || !renderer->mesh() ||
            !material || material->RenderQueue() >= engine::render_queue::transparent)
            continue;
        const engine::Mesh& mesh = *renderer->mesh();
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            Vector3 v[3];
            for (int k = 0; k < 3; ++k)
                v[k] = renderer->transform()->TransformPoint(mesh.vertices[mesh.indices[i + k]].position);
            // Barycentric coordinates of the point in the triangle seen from above.
            const float d = (v[1].z - v[2].z) * (v[0].x - v[2].x) + (v[2].x - v[1].x) * (v[0].z - v[2].z);
            if (std::abs(d) < 1e-6f) continue;
            const float a =
                ((v[1].z - v[2].z) * (point.x - v[2].x) + (v[2].x - v[1].x) * (point.z - v[2].z)) / d;
            const float b =
                ((v[2].z - v[0].z) * (point.x - v[2].x) + (v[0].x - v[2].x) * (point.z - v[2].z)) / d;
            if (a < 0 || b < 0 || a + b > 1) continue;
            const float y = a * v[0].y + b * v[1].y + (1 - a - b) * v[2].y;
            top = std::max(top.value_or(y), y);
        }
    }
    return top;
}

TEST(ThemeDropEffects, EachThemesMarkLiesFlatOnTheTouchedSegmentAndItsSplashFliesUp) {
    struct Case {
        ThemeType theme;
        std::string folder;  // the drop effect comes from here; empty: the colour set's of the piano
    };
    const Case cases[] = {
        {ThemeType::piano, ""},
        {ThemeType::Glow01, "PoolManager/0 Effect_Glow/"},
        {ThemeType::neonLight, "PoolManager/11 Effect_NeonLight/"},
        {ThemeType::BasketBall01, "PoolManager/2 Effect_BasketBall/"},  // placed unturned
        {ThemeType::football01, "PoolManager/4 Effect_Football/"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ThemeTypeName(c.theme));
        theme_test::ThemeGame game(c.theme, {.level = 4});
        game.Frames(1);
        const Ball* ball = Ball::InstanceOrNull();
        ASSERT_NE(ball, nullptr);
        const std::string path =
            c.folder.empty()
                ? ConstantVar::ResourcePath_Particle_DropEffectArr[static_cast<size_t>(ball->dropEffectIndex)]
                : c.folder + "DropEffect";
        Transform* effect = nullptr;
        for (int frame = 0; frame < 180 && !effect; ++frame) {
            game.Frames(1);
            effect = LiveEffect(path);
        }
        ASSERT_NE(effect, nullptr) << "no " << path << " after three seconds of bouncing";
        if (!c.folder.empty()) {
            for (const std::string& piano : ConstantVar::ResourcePath_Particle_DropEffectArr)
                EXPECT_EQ(LiveEffect(piano), nullptr) << "a theme with a mark of its own shows no piano mark";
        }

        const Transform* segment = effect->parent();
        ASSERT_NE(segment, nullptr);
        EXPECT_EQ(segment->gameObject()->tag(), "Normal") << "on the touched safe segment";
        auto* mark = effect->gameObject()->GetComponentInChildren<DropDecals>();
        ASSERT_NE(mark, nullptr);
        const Transform* decal = mark->transform();
        const Vector3 normal = decal->rotation() * Vector3(0.0f, 0.0f, 1.0f);
        EXPECT_GT(std::abs(normal.y), 0.999f) << "the mark lies flat, its face up or down";

        const std::optional<float> surface = SurfaceUnder(*segment, *effect, decal->position());
        ASSERT_TRUE(surface.has_value()) << "the mark is over the touched segment";
        const float above = decal->position().y - *surface;
        EXPECT_GT(above, 0.005f) << "clear of the segment's top and what it carries there";
        EXPECT_LT(above, 0.3f) << "on it, not floating over it";
        const float out = std::hypot(decal->position().x, decal->position().z);
        EXPECT_GT(out, 5.5f) << "over the ring, out from the column";
        EXPECT_LT(out, 11.5f) << "over the ring, in from its rim";

        int splashes = 0;
        for (auto* system : effect->gameObject()->GetComponentsInChildren<engine::ParticleRenderer>(true)) {
            const Vector3 up = system->transform()->rotation() * Vector3(0.0f, 0.0f, 1.0f);
            EXPECT_GT(up.y, 0.999f) << system->gameObject()->name() << " flies up";
            ++splashes;
        }
        EXPECT_GT(splashes, 0);
    }
}

}  // namespace
