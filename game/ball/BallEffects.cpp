// The ball's marks on a touched piece: the drop effect left where it bounced and the short ripple.
#include <algorithm>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Resources.h"
#include "engine/render/material/Material.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/pool/PoolController.h"
#include "game/pool/PoolManager.h"
#include "game/theme/ThemeManager.h"
#include "game/theme/ThemeType.h"
#include "game/tower/PlatformManager.h"

// A pooled effect, or none when there is no pool front end or the effect is not among the shipped assets.
// Once the effect's pool holds it, spawning goes no further than the pool; an effect the build does not ship
// is looked for among the assets only once.
engine::Transform* Ball::SpawnEffect(std::string_view path) {
    PoolController* pools = PoolController::InstanceOrNull();
    if (!pools) return nullptr;
    const SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle);
    if (!pool || !pool->HasPrefabPool(PoolController::AssetName(path))) {
        if (std::find(missingEffects_.begin(), missingEffects_.end(), path) != missingEffects_.end())
            return nullptr;
        const engine::Resources* resources = scene().services().resources;
        if (!(resources && resources->Exists(path))) {
            missingEffects_.emplace_back(path);
            return nullptr;
        }
    }
    return pools->SpawnItem(path, ConstantVar::Pool_Particle);
}

void Ball::PlayDropPS(engine::Transform& piece) {
    const float now = time().time;
    if (now - lastDropEffectTime < MinDropEffectInterval) return;
    lastDropEffectTime = now;
    // The theme's own mark, else the colour set's.
    const auto& paths = ConstantVar::ResourcePath_Particle_DropEffectArr;
    const int index = std::clamp(dropEffectIndex, 0, static_cast<int>(paths.size()) - 1);
    const std::string& themed = ConstantVar::ResourcePath_Particle_DropEffect;
    engine::Transform* effect = SpawnEffect(themed.empty() ? paths[static_cast<size_t>(index)] : themed);
    if (!effect) return;

    const float height = piece.position().y;
    engine::Vector3 position{0.0f, height + dropEffectOffsetY, dropEffectPosZ};
    engine::Vector3 euler = dropEffectEuler;
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    const ThemeType type = theme ? theme->themeType : ThemeType::Glow01;
    // Themes with their own decal placement, at the track of their own ball.
    auto fixed = [&](float offsetY, bool rotated) {
        position = {0.0f, height + offsetY, -11.0f};
        euler = rotated ? engine::Vector3(-90.0f, 0.0f, 0.0f) : engine::Vector3(0.0f);
    };
    if (type == ThemeType::Horse01) fixed(1.6f, true);
    if (type == ThemeType::Glow02) fixed(2.0f, true);
    if (type == ThemeType::BasketBall01) fixed(0.8f, false);
    if (type == ThemeType::BasketBall02) fixed(1.3f, false);

    effect->SetPosition(position);
    effect->SetEulerAngles(euler);
    effect->SetParent(&piece, true);
    if (PlatformManager* tower = PlatformManager::InstanceOrNull()) tower->SpawnDropEffect(effect);
    effect->gameObject()->SetActive(false);
    effect->gameObject()->SetActive(true);
}

void Ball::PlayRipple(engine::Transform& piece) {
    ThemeManager* theme = ThemeManager::InstanceOrNull();
    if (!theme || !theme->IsShowPlatformEffect()) return;
    engine::Transform* ripple = SpawnEffect(ConstantVar::ResourcePath_Particle_PlatformEffect);
    if (!ripple) return;
    ripple->SetPosition(piece.position());
    ripple->SetRotation(engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    engine::Ref<engine::Transform> handle = ripple;
    bool waited = false;
    StartRoutine([handle, waited]() mutable {
        if (!waited) {
            waited = true;
            return engine::Wait::Seconds(RippleSeconds);
        }
        SpawnPool* pool = PoolManager::Get(ConstantVar::Pool_Particle);
        if (pool && handle) pool->Despawn(handle.get());
        return engine::Wait::Done();
    });
}

void Ball::SetFace(const std::shared_ptr<engine::Texture>& face) {
    if (faceMat && face) faceMat->SetTexture("_MainTex", face);
}
