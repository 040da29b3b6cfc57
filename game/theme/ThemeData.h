#pragma once
// ThemeData: one theme's record in the catalogue: where its ring pieces and particle effects are, the
// light, ball model, trail and light point shown with it, its column height and the switches other parts
// of the game consult.
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "game/theme/ThemeType.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

struct ThemeData {
    ThemeType themeType = ThemeType::piano;  // informative: the catalogue is looked up by position
    std::string platformsPath;
    std::string breakEffectPath;
    std::string superBreakEffectPath;
    std::string dropEffectPath;
    std::string deadEffectPath;
    std::string platformEffectPath;
    std::string shockEffectPath;
    engine::Ref<engine::GameObject> light;
    engine::Ref<engine::GameObject> ball;
    engine::Ref<engine::GameObject> trail;
    engine::Ref<engine::GameObject> lightPoint;
    std::shared_ptr<engine::Texture> bg;  // no part of the game draws it
    float cylinderHeight = 16.0f;
    bool isShowPlatformEffect = false;
    bool isShowProcessEffect = false;
    bool isShowBreakEffect = false;
    bool isCylinderRotate = true;
    bool isExitCylinder = true;
    bool isShowDropEffect = false;
    bool isShowFireEffect = false;
    bool isFixedHeightCylinder = false;
};
