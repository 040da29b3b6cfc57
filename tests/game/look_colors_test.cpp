// The theme catalogue and the colour controllers of the piano look, headless: every theme has its record
// in enum order with piece roots that follow the asset layout; every material name the pieces use exists;
// each level gets its colour set (with the green-background exceptions for ball and trigger rings); the
// sprite name follows a second later; the streak tint and the stages run only behind their switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/render/material/MaterialLibrary.h"
#include "engine/render/material/ShaderCatalogue.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/theme/ColorController.h"
#include "game/theme/ColorSets.h"
#include "game/theme/GameMaterials.h"
#include "game/theme/SceneColorController.h"
#include "game/theme/ThemeCatalogue.h"
#include "game/theme/ThemeLook.h"

using namespace engine;

namespace {

namespace fs = std::filesystem;
// RINGFALL_SOURCE_DIR must be defined as a path string when this is compiled. The two LookTheme
// tests read the real piece directories and JSON files under it, so they need the asset tree on
// disk.
const fs::path kAssets = fs::path(RINGFALL_SOURCE_DIR) / "assets";

// Compares channel by channel, alpha included, and each difference must be strictly below the
// tolerance. One channel that is off fails the whole colour, however close the other three are.
bool Near(const Color& a, const Color& b, float tolerance = 1e-4f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance &&
           std::abs(a.b - b.b) < tolerance && std::abs(a.a - b.a) < tolerance;
}

TEST(LookTheme, TheCatalogueHoldsEveryThemeInEnumOrderWithThePianoPiecesShipped) {
    std::vector<ThemeData> catalogue = MakeThemeCatalogue();
    // Stops the test on a wrong size, because the loop and the piano lookup below index the
    // catalogue by enum value without a bounds check.
    ASSERT_EQ(catalogue.size(), static_cast<size_t>(kThemeCount));
    for (int i = 0; i < kThemeCount; ++i) {
        EXPECT_EQ(static_cast<int>(catalogue[static_cast<size_t>(i)].themeType), i);
        // With a start position of 0, rfind can match only at the very beginning, so it returns 0
        // for a path with this prefix and npos for one without.
        EXPECT_EQ(catalogue[static_cast<size_t>(i)].platformsPath.rfind("Platforms/", 0), 0u);
        EXPECT_EQ(catalogue[static_cast<size_t>(i)].platformsPath.back(), '/');
    }
    EXPECT_STREQ(ThemeTypeName(ThemeType::Glow01), "Glow01");
    const ThemeData& piano = catalogue[static_cast<size_t>(ThemeType::piano)];
    EXPECT_EQ(piano.platformsPath, "Platforms/_17Platform_Piano_new_new/");
    // Checks only that each directory is there, not what it holds. The band's name is printed on a
    // failure, since the loop shares one line between all of them.
    for (const char* band :
         {"1begin", "2easy", "3normal", "4hard", "5veryhard", "zStart", "zSuccess", "zCylinder"})
        EXPECT_TRUE(fs::is_directory(kAssets / piano.platformsPath / band)) << band;
    EXPECT_EQ(piano.breakEffectPath, "PoolManager/5 Effect_Piano/BreakEffect");
    EXPECT_TRUE(piano.isExitCylinder);
    EXPECT_TRUE(piano.isFixedHeightCylinder);
    EXPECT_TRUE(piano.isCylinderRotate);
    EXPECT_FALSE(piano.isShowBreakEffect) << "piano rings fly apart instead";
}

TEST(LookTheme, EveryMaterialThePiecesNameIsDefinedWithAKnownShader) {
    MaterialLibrary library;
    DefineGameMaterials(library);
    DefineThemeLookMaterials(library);
    // A set, so that a material used by many pieces is looked up once.
    std::set<std::string> named;
    for (const auto& entry : fs::recursive_directory_iterator(kAssets / "Platforms")) {
        if (entry.path().extension() != ".json") continue;
        // Reads the whole file into one string. The names are then found by a plain text search,
        // which reaches a "material" key at any depth without knowing how the piece files are
        // nested.
        std::string text = (std::ostringstream() << std::ifstream(entry.path()).rdbuf()).str();
        // The closing quote is part of the search, so a longer key such as "materials" does not
        // match. Going on from at + 1 keeps the loop from finding the same key again.
        for (size_t at = text.find("\"material\""); at != std::string::npos;
             at = text.find("\"material\"", at + 1)) {
            // Skips from the key to its colon, then to the quote that opens the value. For
            // "material": "abc", open lands on the a, the next quote is 3 further on, and abc is
            // inserted. This relies on the value being a plain string without escaped quotes.
            size_t open = text.find('"', text.find(':', at)) + 1;
            named.insert(text.substr(open, text.find('"', open) - open));
        }
    }
    // Without a minimum the loop below would pass with nothing checked if the scan found no names.
    ASSERT_GE(named.size(), 9u);
    for (const std::string& name : named) {
        auto material = library.Find(name);
        ASSERT_NE(material, nullptr) << name;
        EXPECT_NE(FindShader(material->Shader()), nullptr) << name << " uses " << material->Shader();
    }
    for (int i = 0; i < kColorSetCount; ++i) {
        EXPECT_NE(library.Find(ColorSetMaterialName(color_set_kind::kBackground, i)), nullptr);
        for (ThemeType theme : {ThemeType::Glow01, ThemeType::neonLight})
            EXPECT_NE(library.Find(ThemeBackgroundMaterialName(theme, i)), nullptr) << ThemeTypeName(theme);
    }
}

// Wires a ColorController by hand, with its material slots filled from the library, and records
// what it sends to its two callbacks. Tests start a level and then read the materials, the
// background renderer and the recorded calls.
class LookColors : public testing::Test {
protected:
    void SetUp() override {
        // Prefs is bound to a store in memory, so the tests set the level without touching stored
        // settings. The binding is global and must be undone before settings_ is destroyed, which
        // TearDown does.
        Prefs::Bind(&settings_);
        // GameController's static fields outlive a test, and tests in this file change isGreenBg
        // and currGameType.
        GameController::ResetStaticState();
        DefineGameMaterials(library_);
        GameObject* holder = scene_.CreateGameObject("ColorController");
        background_ = holder->AddComponent<MeshRenderer>();
        colors_ = holder->AddComponent<ColorController>();
        colors_->simpleBgRenderer = background_;
        // The lists are indexed by set number, so each pass adds one entry to every one of them.
        // Skipping an entry in one list would shift its later sets against the others.
        for (int i = 0; i < kColorSetCount; ++i) {
            colors_->simpleBgMats.push_back(
                library_.Find(ColorSetMaterialName(color_set_kind::kBackground, i)));
            colors_->triggerMatss.push_back(library_.Find(ColorSetMaterialName(color_set_kind::kTrigger, i)));
            colors_->ballMatArr.push_back(library_.Find(ColorSetMaterialName(color_set_kind::kBall, i)));
            colors_->platformShadowMatArr.push_back(
                library_.Find(ColorSetMaterialName(color_set_kind::kPlatformShadow, i)));
            colors_->spriteNameArr.push_back("bg_anim_" + std::to_string(i));
        }
        colors_->triggerMat = library_.Find(game_materials::kTriggerInvisible);
        colors_->ballMat = library_.Find(game_materials::kBall);
        colors_->beShockPlatformMat = library_.Find(game_materials::kBeShockPlatform);
        colors_->platformShadowMat = library_.Find(game_materials::kPillarShadow);
        colors_->setBallEffects = [this](int b) { ballEffects_.push_back(b); };
        colors_->animaSpriteArr.push_back([this](const std::string& name) { sprites_.push_back(name); });
    }
    void TearDown() override { Prefs::Bind(nullptr); }

    // The level has to be stored before the broadcast, because the controller picks its set while
    // it handles the message. Tests can therefore check colours straight after this call, without
    // running a frame.
    void StartLevel(int level) {
        settings_.SetInt(ConstantVar::PlayerPrefs_CurrLevel, level);
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    }
    // Runs whole steps of 0.05 s, so 0.5 s is ten frames. The small margin keeps rounding in the
    // summed t from adding an eleventh.
    void Wait(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.05f) scene_.RunFrame(0.05f);
    }

    MemorySettingsStore settings_;
    MaterialLibrary library_;
    Scene scene_;
    MeshRenderer* background_ = nullptr;
    ColorController* colors_ = nullptr;
    std::vector<int> ballEffects_;
    std::vector<std::string> sprites_;
};

TEST_F(LookColors, EachLevelGetsItsColourSet) {
    struct Case {
        int level;
        int set, ballSet, triggerSet;  // with the green background, as the game ships
    };
    // In these rows the set equals (level + 2) % 5: level 8 gives 10 % 5 = 0. The green exceptions
    // show where a column departs from it: set 4 takes ball 3, set 1 takes ball 2, and set 2 takes
    // trigger 1.
    const Case cases[] = {
        {1, 3, 3, 3}, {2, 4, 3, 4}, {3, 0, 0, 0}, {4, 1, 2, 1},
        {5, 2, 2, 1}, {8, 0, 0, 0}, {0, 3, 3, 3},  // a damaged stored level of 0 reads as level 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        // One controller runs through all the cases, so calls from the previous level must go
        // before the exact comparison at the end.
        ballEffects_.clear();
        StartLevel(c.level);
        const auto& sets = ColorSets();
        EXPECT_EQ(colors_->CurrentSet(), c.set);
        // Compared by name, as the background changes by getting another material, while the ball
        // and trigger materials below stay the same and have their colours rewritten.
        EXPECT_EQ(background_->sharedMaterial()->name,
                  ColorSetMaterialName(color_set_kind::kBackground, c.set));
        EXPECT_TRUE(
            Near(colors_->ballMat->GetColor("_TopColor"), sets[static_cast<size_t>(c.ballSet)].ballTop));
        EXPECT_TRUE(Near(colors_->triggerMat->GetColor("_BottomColor"),
                         sets[static_cast<size_t>(c.triggerSet)].triggerBottom));
        EXPECT_TRUE(Near(colors_->beShockPlatformMat->GetColor("_TopColor"),
                         sets[static_cast<size_t>(c.set)].ballTop))
            << "smashed pieces follow the run's set, not the ball's";
        EXPECT_TRUE(Near(colors_->platformShadowMat->GetColor("_MainColor"),
                         sets[static_cast<size_t>(c.set)].platformShadow));
        // Comparing with a one-element list also proves that the callback ran just once for the
        // start.
        EXPECT_EQ(ballEffects_, std::vector<int>{c.ballSet});
    }
}

TEST_F(LookColors, WithoutTheGreenBackgroundBallAndTriggerFollowTheSet) {
    // Levels 5 and 4 are the ones where the exceptions would show: with green on, level 5 has
    // trigger set 1 instead of 2, and level 4 has ball set 2 instead of 1.
    GameController::isGreenBg = false;
    StartLevel(5);  // set 2
    EXPECT_TRUE(Near(colors_->triggerMat->GetColor("_TopColor"), ColorSets()[2].triggerTop));
    StartLevel(4);  // set 1
    EXPECT_TRUE(Near(colors_->ballMat->GetColor("_TopColor"), ColorSets()[1].ballTop));
}

TEST_F(LookColors, TheSpriteNameFollowsASecondAfterTheNewestRunStart) {
    StartLevel(1);
    Wait(0.5f);
    StartLevel(2);  // within the second: only this run's name is applied
    // Now 1.4 s in: the first start's second ended at 1.0 s, yet nothing may have been applied.
    // The second start's name is due at 1.5 s, which the next wait passes.
    Wait(0.9f);
    EXPECT_TRUE(sprites_.empty());
    Wait(0.2f);
    EXPECT_EQ(sprites_, std::vector<std::string>{"bg_anim_4"});
}

// Drives a SceneColorController through messages. Its progress and its switch are callbacks that
// read process_ and switchOn_, so a test changes either one by assigning the field.
class LookSceneColors : public testing::Test {
protected:
    void SetUp() override {
        GameController::ResetStaticState();
        bg_ = std::make_shared<Material>("BackgroundGradient", "bg");
        column_ = std::make_shared<Material>("RimColumn", "column");
        GameObject* holder = scene_.CreateGameObject("SceneColorController");
        overlay_ = scene_.CreateGameObject("overlay")->AddComponent<MeshRenderer>();
        overlay_->SetSharedMaterial(std::make_shared<Material>("BackgroundGradient", "overlay"));
        stage2_ = scene_.CreateGameObject("effect02");
        stage3_ = scene_.CreateGameObject("effect03");
        // The fields are set before the controller wakes, as the scene does.
        SceneColorController prototype;
        prototype.pianoBgMat = bg_;
        prototype.pianoCylinderMat = column_;
        prototype.pianoBgOriColor = {0.2f, 0.2f, 0.2f, 1};
        prototype.pianoGrowColor = {0.8f, 0.2f, 0.2f, 1};
        prototype.pianoCylinderOriColor = {1, 1, 1, 1};
        prototype.pianoCylinderGrowColor = {1, 0, 0, 1};
        prototype.effect02 = stage2_;
        prototype.effect03 = stage3_;
        prototype.effect02BgRenderer = overlay_;
        prototype.bgRedColor = {1, 0, 0, 1};
        prototype.getProcess = [this] { return process_; };
        prototype.isChangeColorOn = [this] { return switchOn_; };
        holder->AddComponent<SceneColorController>(prototype);
        // Fetches the scene's own component, since the prototype is a local that ends with SetUp.
        colors_ = holder->GetComponent<SceneColorController>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene_.RunFrame(1.0f / 60.0f);
    }

    Scene scene_;
    std::shared_ptr<Material> bg_, column_;
    MeshRenderer* overlay_ = nullptr;
    GameObject* stage2_ = nullptr;
    GameObject* stage3_ = nullptr;
    SceneColorController* colors_ = nullptr;
    float process_ = 0.0f;
    bool switchOn_ = true;
};

TEST_F(LookSceneColors, StartColoursAreSetWhenTheControllerWakes) {
    EXPECT_TRUE(Near(bg_->GetColor("_MainColor"), {0.2f, 0.2f, 0.2f, 1}));
    EXPECT_TRUE(Near(column_->GetColor("_RimColor"), {1, 1, 1, 1}));
    EXPECT_EQ(bg_->RenderQueue(), 2000);
}

TEST_F(LookSceneColors, AStreakTintsTowardsTheGrowColourUntilTheNextContact) {
    struct Case {
        int streak;
        float f;
    };
    // The expected share is (streak + 1) / 6, held at 1: streak 2 gives 3 / 6 = 0.5, and streak 9
    // would give 10 / 6 but stays at 1.
    for (const Case c : {Case{0, 1.0f / 6.0f}, Case{2, 0.5f}, Case{5, 1.0f}, Case{9, 1.0f}}) {
        SCOPED_TRACE("streak " + std::to_string(c.streak));
        // Streaks 5 and 9 expect the same colour, so without this the last case could pass on what
        // the one before it left behind.
        bg_->SetColor("_MainColor", {0.2f, 0.2f, 0.2f, 1});
        Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, c.streak);
        Frames(60);  // the blend has arrived
        // Red goes from 0.2 to 0.8, so streak 2 ends at 0.2 + 0.6 * 0.5 = 0.5. The column goes
        // from white to red, so its green falls from 1 to 0.5.
        EXPECT_NEAR(bg_->GetColor("_MainColor").r, 0.2f + 0.6f * c.f, 1e-3f);
        EXPECT_NEAR(column_->GetColor("_RimColor").g, 1.0f - c.f, 1e-3f);
    }
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    // A colour set by hand that a blend still running would overwrite in the following frames.
    bg_->SetColor("_MainColor", {0.3f, 0.3f, 0.3f, 1});
    Frames(10);
    EXPECT_NEAR(bg_->GetColor("_MainColor").r, 0.3f, 1e-6f) << "a contact stops the blend where it is";
}

TEST_F(LookSceneColors, TheLevelPassesThroughThreeStagesInStoryModeOnly) {
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_FALSE(stage2_->activeSelf());
    // Progress is set before each broadcast because the stage is worked out when a pass arrives.
    // Here 0.2 stays in stage 1, 0.4 gives stage 2 and 0.7 gives stage 3.
    process_ = 0.2f;
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    EXPECT_EQ(colors_->currProcess, 1);
    process_ = 0.4f;
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    EXPECT_EQ(colors_->currProcess, 2);
    EXPECT_TRUE(stage2_->activeSelf());
    // Thirty frames are half a second, by which time the alpha should be about half way.
    Frames(30);
    EXPECT_NEAR(overlay_->material()->GetColor("_MainColor").a, 0.5f, 0.05f) << "the overlay fades in";
    process_ = 0.7f;
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    EXPECT_EQ(colors_->currProcess, 3);
    EXPECT_TRUE(stage3_->activeSelf());
    Frames(70);
    EXPECT_TRUE(Near(overlay_->material()->GetColor("_MainColor"), {1, 0, 0, 1}, 1e-3f));

    Messenger::Broadcast(ConstantVar::Messenger_StartGame);  // a new run starts over
    EXPECT_EQ(colors_->currProcess, 1);
    EXPECT_FALSE(stage3_->activeSelf());
    GameController::currGameType = GameType::Endless;
    // Beyond the 0.7 that gave stage 3 above, so only the game type can be holding the stage at 1.
    process_ = 0.9f;
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 0);
    EXPECT_EQ(colors_->currProcess, 1) << "endless mode never leaves stage 1";
}

TEST_F(LookSceneColors, WithTheSwitchOffAPassChangesNothing) {
    switchOn_ = false;
    // With the switch on, this progress and a streak of 5 would bring stage 3 and the full tint,
    // so staying unchanged is down to the switch.
    process_ = 0.9f;
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 5);
    Frames(30);
    EXPECT_EQ(colors_->currProcess, 1);
    EXPECT_FALSE(colors_->isChange);
    EXPECT_TRUE(Near(bg_->GetColor("_MainColor"), {0.2f, 0.2f, 0.2f, 1}));
    // A fresh component without the fixture's callbacks, to read the default of the switch itself.
    SceneColorController shipped;
    EXPECT_FALSE(shipped.isChangeColorOn()) << "the game ships with the tint off";
}

}  // namespace
