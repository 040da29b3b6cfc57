#pragma once
// The layouts of the game's screens, one builder per screen: each makes the screen's objects and widgets
// under the UI root (480 x 800 canvas units, portrait) and hands the screen component its references.
#include <memory>

namespace engine {
class GameObject;
class Material;
}  // namespace engine
class UIManager;

void BuildGameUI(engine::GameObject& root, UIManager& manager);
void BuildToast(engine::GameObject& root);
// `hazards`: the material the hazard pieces share, whose colour the tip blinks.
void BuildTipMask(engine::GameObject& root, std::shared_ptr<engine::Material> hazards);
void BuildDeadUI(engine::GameObject& root, UIManager& manager);
void BuildSuccessUI(engine::GameObject& root, UIManager& manager);
void BuildQuitUI(engine::GameObject& root, UIManager& manager);
void BuildRateUI(engine::GameObject& root, UIManager& manager);
void BuildCurtains(engine::GameObject& root, UIManager& manager);
void BuildBlackMasks(engine::GameObject& root);
void BuildAdOverlay(engine::GameObject& root);
void BuildPauseMark(engine::GameObject& root);
