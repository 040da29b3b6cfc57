#pragma once
// BuildSkins: puts the skins' controllers into the game scene: the unlock rules, the day counter, the
// window framework's manager under the UI root and the daily bonus's opener.
namespace engine {
class Scene;
}

// Before the game controller, so the unlock rules hear the first win and the chosen skin is announced
// on the first frame.
void BuildSkinRules(engine::Scene& scene);
// After the screens: the UI root exists and the HUD hears a run start before the bonus opener.
void BuildSkinWindows(engine::Scene& scene);
