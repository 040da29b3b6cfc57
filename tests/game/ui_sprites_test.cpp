// Every sprite the screens draw is in the UI atlas: the sprites and button looks of every screen's layout
// as the game builds it, the sprites its code switches to, and those of the UI prefabs.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/ui/Atlas.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/UISprites.h"
#include "ui_screens_scene.h"

namespace {

namespace fs = std::filesystem;

// The sprite names a prefab file sets, anywhere in its objects.
void PrefabSprites(const nlohmann::json& j, std::set<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (value.is_string() && (key == "spriteName" || key == "normalSprite" ||
                                      key == "pressedSprite" || key == "disabledSprite"))
                out.insert(value.get<std::string>());
            PrefabSprites(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& item : j) PrefabSprites(item, out);
    }
}

TEST(UiSprites, EverySpriteTheScreensUseIsInTheAtlas) {
    engine::MemorySettingsStore store;
    screens_test::ScreensScene s(store);
    s.Frame();
    const engine::UiRoot* root = s.Find("UIRoot")->GetComponent<engine::UiRoot>();
    ASSERT_TRUE(root && root->atlas);
    std::map<std::string, std::string> used;  // name -> where
    for (engine::Sprite* sprite : s.Find("UIRoot")->GetComponentsInChildren<engine::Sprite>(true))
        used.emplace(sprite->spriteName, sprite->gameObject()->name());
    for (engine::Button* button : s.Find("UIRoot")->GetComponentsInChildren<engine::Button>(true)) {
        for (const std::string* name :
             {&button->normalSprite, &button->pressedSprite, &button->disabledSprite})
            if (!name->empty()) used.emplace(*name, button->gameObject()->name());
    }
    used.emplace(UISprites::SoundOff, "the sound button, sound off");
    const fs::path prefabs = fs::path(RINGFALL_SOURCE_DIR) / "assets/PoolManager";
    for (const auto& entry : fs::recursive_directory_iterator(prefabs)) {
        if (entry.path().extension() != ".json") continue;
        std::set<std::string> names;
        PrefabSprites(nlohmann::json::parse(std::ifstream(entry.path())), names);
        for (const std::string& name : names) used.emplace(name, entry.path().filename().string());
    }
    ASSERT_GT(used.size(), 20u);
    for (const auto& [name, where] : used)
        EXPECT_NE(root->atlas->Find(name), nullptr) << name << " (" << where << ")";
}

}  // namespace
