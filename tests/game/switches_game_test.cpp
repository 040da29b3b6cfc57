// Each feature switch set to its other value in the whole game scene, and what that value changes there;
// and the game-type switch of the HUD taking the game into endless mode and back, named for where it goes.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/app/AppFrame.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/io/Resources.h"
#include "engine/render/material/Material.h"
#include "engine/ui/widgets/Label.h"
#include "game/audio/StaveController.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/core/SwitchSettings.h"
#include "game/data/DataManager.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/pool/PoolManager.h"
#include "game/scene/GameInstance.h"
#include "game/theme/SceneColorController.h"
#include "game/tower/PlatformControl.h"
#include "game/tower/PlatformManager.h"
#include "game/tower/PlatformProp_Acc.h"
#include "game/ui/GameUI.h"
#include "game/ui/ScoreCon.h"

namespace {

// The whole game on an in-memory store, with the switches of the case.
struct Game {
    // The stored level must be written before GameInstance is built, because the first run begins
    // during construction and the two frames that follow it. A level set later would not shape
    // that run.
    explicit Game(const SwitchSettings& switches, int level = 1) {
        store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, level);
        GameServices services;
        services.resources = &resources;
        services.settings = &store;
        services.input = &input;
        services.switches = switches;
        services.language = Language::Chinese;  // the best label's two spellings are the game's own
        game = std::make_unique<GameInstance>(services);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::AppFrame::Run(game->scene(), 1.0f / 60.0f);
    }
    engine::Scene& scene() { return game->scene(); }
    PlatformManager& tower() { return *PlatformManager::Instance(); }

    // The services hold plain pointers to the store, resources and input, so these are declared
    // before the game. Members are destroyed in reverse order, which takes the game down while
    // they still exist.
    engine::MemorySettingsStore store;
    engine::Resources resources{std::string(RINGFALL_SOURCE_DIR) + "/assets"};
    engine::Input input;
    std::unique_ptr<GameInstance> game;
};

// Names a single switch and leaves the others out of the settings, so a difference between two
// games comes from that one switch.
SwitchSettings Set(ABTest::Switch which, bool value) {
    return {{which, value}};
}

// The asset names of the ordinary rings placed at the run start.
std::vector<std::string> OrdinaryRings() {
    std::vector<std::string> names;
    // The list also holds trigger rings and the first ring. Both are left out by name, since
    // piano_start contains "piano_" and would keep a tower of newer pieces from reading as
    // uniform.
    for (const auto& entry : PlatformManager::currPlatforms) {
        const std::string& n = entry->name();
        if (n.find("trigger") == std::string::npos && n.find("piano_start") == std::string::npos)
            names.push_back(n);
    }
    return names;
}

bool AllContain(const std::vector<std::string>& names, const std::string& part) {
    for (const std::string& n : names) {
        if (n.find(part) == std::string::npos) return false;
    }
    // An empty list counts as a failure. Otherwise a tower that placed no rings would pass as made
    // of whichever piece set is asked about first.
    return !names.empty();
}

using Reading = std::function<std::string(Game&)>;

// Each case plays two games at the same level, one with default switches and one with a single
// switch changed, and takes the same reading from both. The reading is a short text, so a failure
// shows what was found instead.
TEST(SwitchesInTheGame, EachOtherValueChangesWhatItIsFor) {
    using S = ABTest::Switch;
    struct Case {
        const char* what;
        S which;
        bool value;
        int level;
        Reading read;  // what the switch changes, read after the run has started
        std::string shipped, other;
    };
    // A missing HUD reads as "hidden" too, so the case that expects "shown" is the one that proves
    // the button exists.
    const Reading typeButton = [](Game& g) {
        auto* hud = g.scene().FindObjectOfType<GameUI>(true);
        return std::string(hud && hud->changeTypeBtn->activeSelf() ? "shown" : "hidden");
    };
    // The first two cases hold the level limit from both sides: with the switch on, level 5 shows
    // the button and level 4 does not.
    const Case cases[] = {
        {"the game-type button from level 5", S::IsEndlessEnable, true, 5, typeButton, "hidden", "shown"},
        {"no game-type button below level 5", S::IsEndlessEnable, true, 4, typeButton, "hidden", "hidden"},
        {"the stave runs down the column", S::IsShowStave, true, 1,
         [](Game& g) {
             // 120 frames of 1/60 second are two seconds of play. Without them the reading would
             // come before the bounces that lay the stave, and both games would show no segments.
             g.Frames(120);  // a few bounces on the first ring, each a note
             return std::to_string(StaveController::Instance()->cylinders.size()) + " segments";
         },
         "0 segments", "2 segments"},
        {"the story rows from the older table", S::IsReadNewStoryData, false, 3,
         [](Game& g) {
             // Rows are compared by address, not by content, so the reading tells which table the
             // row came from even if both tables hold equal values for level 3.
             const StageStory* row = g.tower().story.currStageStory;
             return std::string(row == DataManager::GetStageStoryNewByID(3) ? "newer"
                                : row == DataManager::GetStageStoryByID(3)  ? "older"
                                                                            : "other");
         },
         "newer", "older"},
        {"the older pieces of the piece root", S::IsNewPathPlatform, false, 1,
         [](Game&) {
             // "mixed" covers a tower that draws from both sets as well as one without ordinary
             // rings, because AllContain refuses an empty list.
             const auto rings = OrdinaryRings();
             return std::string(AllContain(rings, "neon_")    ? "newer pieces"
                                : AllContain(rings, "piano_") ? "older pieces"
                                                              : "mixed");
         },
         "newer pieces", "older pieces"},
        {"the difficulty segment's row in group A", S::IsUseDifficultyLevelLogic, true, 1,
         [](Game& g) {
             // The segment number is read from the controller at the time of the reading, so the
             // case does not depend on which segment a new player starts in. The row must be the
             // very one the segment table returns.
             const int segment = DifficultyLevelController::Instance()->CurrDifficultyLevel();
             return std::string(g.tower().story.currStageStory == DataManager::GetSegmentByID(segment)
                                    ? "segment"
                                    : "level");
         },
         "level", "segment"},
        {"the best score's other wording", S::IsBestHasEmpty, true, 1,
         [](Game& g) { return g.scene().FindObjectOfType<ScoreCon>(true)->bestLabel->text; }, "最大:0",
         "最高 : 0"},
        {"the column's streak tint", S::IsBgCylinderChangeColor, true, 1,
         [](Game& g) {
             auto* colors = g.scene().FindObjectOfType<SceneColorController>(true);
             // The colour is copied before the pass is announced. A reference into the material
             // would follow the change, and the two readings would then always be equal.
             const engine::Color before = colors->pianoCylinderMat->GetColor("_RimColor");
             Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 10);
             g.Frames(10);
             const engine::Color after = colors->pianoCylinderMat->GetColor("_RimColor");
             return std::string(before == after ? "still" : "tinted");
         },
         "still", "tinted"},
    };
    // The default game lives in its own block so that it is destroyed before the second one is
    // built. The managers are reached through static instances and static ring lists, so two games
    // alive at once would share them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            Game shipped({}, c.level);
            EXPECT_EQ(c.read(shipped), c.shipped);
        }
        Game other(Set(c.which, c.value), c.level);
        EXPECT_EQ(c.read(other), c.other);
    }
}

// Covers a pick-up from placing to taking: where it sits, that it turns with its ring, that the
// ball's touch removes it and starts the speed-up, and that a new run clears what is left.
TEST(SwitchesInTheGame, SpeedUpPickUpsArePlacedOverSafeKeysAndTheBallTakesThem) {
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "switch on" : "shipped");
        Game g(on ? Set(ABTest::Switch::IsBornSpeedUpProp, true) : SwitchSettings{});
        auto* props = PlatformProp_Acc::Instance();
        // The constructor has already started a run with the normal chance, so the chance is
        // raised first and a second start places the pick-ups anew. With the switch off even a
        // chance of 100 must place none.
        props->chancePercent = 100;
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);  // a run with the sure chance
        g.Frames(1);
        if (!on) {
            EXPECT_TRUE(props->placed.empty());
            continue;
        }
        // Rings 4 and 5 of the six placed ahead (the first three rings never carry one).
        ASSERT_EQ(props->placed.size(), 2u);
        const PlatformProp_Acc::Placed& p = props->placed.front();
        EXPECT_TRUE(p.key->gameObject()->CompareTag(ConstantVar::Tag_Normal));
        EXPECT_EQ(p.key->parent(), p.ring.get());
        EXPECT_EQ(p.prop->gameObject()->tag(), ConstantVar::Tag_AccProp);
        // It turns with its ring.
        const engine::Vector3 before = p.prop->position();
        // A turn of 40 degrees moves a point at radius r by 2 * r * sin(20), about 0.68 * r. The
        // pick-up therefore has to sit more than about 1.5 units from the axis to pass the check
        // below.
        g.scene().FindObjectOfType<PlatformControl>()->currentAngle += 40.0f;
        g.Frames(1);
        EXPECT_GT(glm::length(p.prop->position() - before), 1.0f);
        // The ball put on it takes it and starts its speed-up.
        engine::Transform* prop = p.prop.get();
        Ball* ball = Ball::Instance();
        // Looks the pick-up up by its own address. The reference p points into the placed list and
        // must not be used once the ball has removed that element.
        auto isPlaced = [&] {
            for (const auto& q : props->placed) {
                if (q.prop.get() == prop) return true;
            }
            return false;
        };
        // The ball moves by itself during a frame and may leave the spot before the touch is
        // noticed, so it is put back up to three times. The loop ends as soon as the pick-up is
        // gone.
        for (int i = 0; i < 3 && isPlaced(); ++i) {
            ball->transform()->SetPosition(prop->position());
            g.Frames(1);
        }
        EXPECT_TRUE(ball->IsAcc());
        EXPECT_FALSE(isPlaced());
        EXPECT_FALSE(prop->gameObject()->activeSelf()) << "back in its pool";
        // A new run takes the rest back.
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        // The start before this one ran with a chance of 100 and placed pick-ups again. With the
        // chance at 0 the next start adds none, so an empty list means the old ones were removed.
        props->chancePercent = 0;
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        EXPECT_TRUE(props->placed.empty());
    }
}

TEST(SwitchesInTheGame, TheGameTypeButtonGoesToEndlessAndBackKeepingTheStoryLevel) {
    // Level 7 is above the limit of 5 for the button, and differs from level 1, so a level lost on
    // the way to endless mode and back would be noticed.
    Game g(Set(ABTest::Switch::IsEndlessEnable, true), 7);
    auto* hud = g.scene().FindObjectOfType<GameUI>(true);
    ASSERT_TRUE(hud->changeTypeBtn->activeSelf());
    // The button names the game type it goes to, as the toast names the one it went to.
    EXPECT_EQ(hud->changeTypeCaption->text, "无尽模式");
    hud->ClickChangeType();
    g.Frames(2);
    EXPECT_EQ(GameController::CurrGameType(), GameType::Endless);
    EXPECT_TRUE(hud->changeTypeBtn->activeSelf());
    EXPECT_EQ(hud->changeTypeCaption->text, "普通模式");
    // The default of -1 is neither game type, so a value that was never stored cannot pass for
    // one. This matters most on the way back, where story mode is stored as 0.
    EXPECT_EQ(g.store.GetInt(ConstantVar::PlayerPrefs_CurrGameType, -1), 1);
    // Endless mode keeps its rings in platformsQueue and story mode in currPlatforms. A change of
    // type has to empty the list of the mode it leaves, which is checked in both directions.
    EXPECT_FALSE(PlatformManager::platformsQueue.empty());
    EXPECT_TRUE(PlatformManager::currPlatforms.empty());
    EXPECT_EQ(PlayerPrefsManger::CURRLEVEL(), 7);
    hud->ClickChangeType();
    g.Frames(2);
    EXPECT_EQ(GameController::CurrGameType(), GameType::Story);
    EXPECT_EQ(hud->changeTypeCaption->text, "无尽模式");
    EXPECT_EQ(g.store.GetInt(ConstantVar::PlayerPrefs_CurrGameType, -1), 0);
    EXPECT_TRUE(PlatformManager::platformsQueue.empty());
    EXPECT_EQ(PlayerPrefsManger::CURRLEVEL(), 7);
    EXPECT_EQ(g.tower().story.currStageStory, DataManager::GetStageStoryNewByID(7));
}

TEST(SwitchesInTheGame, UnknownNamesAndUnplayableValuesAreRefusedByName) {
    struct Case {
        // The last row names the same three switches that are refused above it, with their
        // playable values. It shows that the value is refused and not the name.
        const char* text;
        const char* error;  // empty: accepted
    } cases[] = {
        {"IsShowStave:true,IsEndlessEnable:false", ""},
        {"", ""},
        {"IsShowStave:yes", "'IsShowStave:yes' is not NAME:true or NAME:false"},
        {"IsShowStav:true", "unknown switch 'IsShowStav' (the switches are IsEndlessEnable, "},
        {"IsFixedLevel:true", "IsFixedLevel=true cannot be played"},
        {"IsArtTestScene:true", "IsArtTestScene=true cannot be played"},
        {"IsUseNewStoryLogic:false", "IsUseNewStoryLogic=false cannot be played"},
        {"IsFixedLevel:false,IsArtTestScene:false,IsUseNewStoryLogic:true", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SwitchSettings out;
        std::string error;
        const bool ok = ParseSwitchList(c.text, out, error);
        EXPECT_EQ(ok, std::string(c.error).empty());
        // The expected text is compared as a prefix, so the message for an unknown switch may go
        // on to list more names. For an accepted row the prefix is empty and the return value
        // decides.
        EXPECT_EQ(error.substr(0, std::string(c.error).size()), c.error);
    }
}

}  // namespace
