#pragma once
// The layouts of the skin gallery and of the skin detail screen: each makes the screen's objects and
// widgets under the UI root (480 x 800 canvas units) and hands the screen and the manager their references.
namespace engine {
class GameObject;
}
class UIManager;

void BuildBallUI(engine::GameObject& root, UIManager& manager);
void BuildBallStateUI(engine::GameObject& root, UIManager& manager);
