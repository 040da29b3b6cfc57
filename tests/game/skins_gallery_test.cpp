// The skin gallery in the whole game scene: opened from the HUD's ball button behind the black fade, its
// cells from the pool, choosing, locked cells, unlocks while it is open, scrolling and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/UiCamera.h"
#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Slider.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/data/BallSkin.h"
#include "game/services/Platform.h"
#include "game/skins/BallSkinItem.h"
#include "game/skins/BallStateUI.h"
#include "game/skins/BallUI.h"
#include "game/ui/UIManager.h"
#include "ui_screens_game.h"

namespace {

// Runs the whole game for each test and drives it by input alone: taps, keys and wheel turns are
// queued on game.input and take effect in the frame run right after. What comes back is read from
// the scene, from `analytics`, and from `selects`, which counts the broadcasts of a newly chosen
// skin.
struct Gallery : ::testing::Test {
    screens_test::WholeGame game;
    std::vector<std::string> analytics;  // "name value"
    int selects = 0;

    Gallery() {
        // The views are copied into strings because they need not outlive the call. The first
        // argument is dropped, so Count() matches on name and value alone.
        Platform::SetAnalyticsObserver(
            [this](std::string_view, std::string_view name, std::string_view value) {
                analytics.push_back(std::string(name) + " " + std::string(value));
            });
        Messenger::AddListener(ConstantVar::Messenger_ChangeSelectBall, this, &Gallery::OnSelect);
        game.Wait(0.5f);
        selects = 0;  // the launch's announcement of the chosen skin
    }
    // Both registrations hold `this` in static services, so they must go before the members do.
    // `analytics` is destroyed before `game`, and an event reported while the game shuts down
    // would otherwise be pushed into a dead vector.
    ~Gallery() override {
        Messenger::RemoveListener(ConstantVar::Messenger_ChangeSelectBall, this, &Gallery::OnSelect);
        Platform::SetAnalyticsObserver(nullptr);
    }
    void OnSelect(int) { ++selects; }

    void Tap(const std::string& name) {
        game.input.Queue(engine::InputEvent::MakeTap(name));
        game.Frame();
    }
    // Press and release are queued together, so one frame sees the full key stroke and no key
    // stays held for the next step.
    void Back() {
        game.input.QueueKey(engine::KeyCode::Escape, true);
        game.input.QueueKey(engine::KeyCode::Escape, false);
        game.Frame();
    }
    // The pointer is put over the list before the wheel turns. Negative notches move on down the
    // list, which raises ContentY(); positive ones go back towards the top.
    void Wheel(float notches) {
        game.input.QueueMouseMove({540.0f, 900.0f});
        game.input.QueueWheel(notches);
        game.Frame();
    }
    // Open: the ball button, then the fade to black and back.
    void Open() {
        Tap("BallBtn");
        game.Wait(0.8f);
    }
    void Close() {
        Tap("BallUIBackBtn");
        game.Wait(0.8f);
    }
    // Also works while the gallery is closed, since the object and its component stay; only
    // IsOpen() and the cells change. It needs a live UIManager.
    BallUI* Ui() { return UIManager::InstanceOrNull()->ballUI->GetComponent<BallUI>(); }
    BallSkinItem* Cell(int id) {
        engine::GameObject* o =
            game.scene.Find("UIRoot/BallUI/Body/ScrollView/Grid/Skin" + std::to_string(id));
        // An inactive cell counts as absent, so a null result means that no cell for this skin is
        // on show, not just that no such object exists.
        return o && o->activeInHierarchy() ? o->GetComponent<BallSkinItem>() : nullptr;
    }
    bool CanTap(const std::string& name) {
        return game.scene.FindObjectOfType<engine::UiCamera>()->CanTap(name);
    }
    // Counts exact matches of the whole "name value" line, so "Button_SelectBall 3" does not count
    // a choice of skin 30.
    int Count(const std::string& line) {
        return static_cast<int>(std::count(analytics.begin(), analytics.end(), line));
    }
    float ContentY() {
        return game.scene.Find("UIRoot/BallUI/Body/ScrollView/Grid")->transform()->localPosition().y;
    }
};

TEST_F(Gallery, OpensBehindTheFadeWithACellPerSkinAndTheUnlockedCount) {
    Open();
    ASSERT_TRUE(Ui()->IsOpen());
    EXPECT_EQ(Ui()->ballSkinItemsDic.size(), 47u);
    // The label keeps its colour markup in `text`, so the tags are part of the expected string: 15
    // unlocked out of 47.
    EXPECT_EQ(Ui()->process->text, "[fff3c3]15[-]/47");
    EXPECT_EQ(Count("Button_Clicks Balls"), 1);
    ASSERT_TRUE(Cell(1) && Cell(16));
    EXPECT_TRUE(Cell(1)->IsSelect());
    EXPECT_TRUE(Cell(1)->equipIcon->activeSelf());
    EXPECT_TRUE(Cell(15)->IsGet());
    EXPECT_FALSE(Cell(16)->IsGet());
    // The progress bar belongs to locked cells only: 16 is the first locked skin and shows it, 15
    // is the last free one and hides it.
    EXPECT_TRUE(Cell(16)->processSlider->gameObject()->activeSelf());
    EXPECT_FALSE(Cell(15)->processSlider->gameObject()->activeSelf());
    EXPECT_EQ(Cell(16)->introLabel_Type->text, "Level");
    EXPECT_EQ(Cell(16)->introLabel_Condition->color, BallSkinItem::conditionColor()[0]);
    EXPECT_EQ(Cell(18)->introLabel_Condition->color, BallSkinItem::conditionColor()[2]);
}

TEST_F(Gallery, ChoosingMarksOneCellAndRecordsOneEventHoweverOftenItOpened) {
    // Three rounds through the pool come first. If a reused cell kept its tap handler from an
    // earlier opening, the single tap on Skin3 below would count more than once.
    for (int i = 0; i < 3; ++i) {
        Open();
        Close();
    }
    Open();
    Tap("Skin3");
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(PlayerPrefsManger::GetBallID(), 3);
    EXPECT_EQ(Count("Button_SelectBall 3"), 1);
    EXPECT_TRUE(Cell(3)->IsSelect());
    EXPECT_FALSE(Cell(1)->IsSelect());
    EXPECT_FALSE(Cell(1)->equipIcon->activeSelf());
    Tap("Skin3");  // the chosen cell again: nothing
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(Count("Button_SelectBall 3"), 1);

    Close();
    EXPECT_FALSE(Ui()->IsOpen());
    EXPECT_TRUE(Ui()->ballSkinItemsDic.empty());
    // Three closings in the loop and this one make four.
    EXPECT_EQ(Count("Button_Clicks BallUIBack"), 4);
    Open();  // the choice is kept
    EXPECT_TRUE(Cell(3)->IsSelect());
    EXPECT_FALSE(Cell(1)->IsSelect());
}

TEST_F(Gallery, ALockedCellIgnoresTapsAndTurnsUnlockedWhenItsSkinIsWonWhileOpen) {
    Open();
    Wheel(-8.0f);  // down to the first locked row
    game.Wait(1.0f);
    // Skin13 is free and shows that taps reach this part of the list, so the refusal for Skin16
    // comes from its lock. Nothing scrolls before Skin16 is accepted further down.
    ASSERT_TRUE(CanTap("Skin13"));
    EXPECT_FALSE(CanTap("Skin16"));
    Tap("Skin16");
    EXPECT_EQ(selects, 0);
    EXPECT_EQ(PlayerPrefsManger::GetBallID(), 1);

    // Skin 16 needs level 3: a report of 2 only moves its progress, and 3 unlocks it. No frame
    // runs between broadcast and check, so the cell and the counter must update inside the
    // broadcast itself.
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::PassLevel, 2);
    EXPECT_FALSE(Cell(16)->IsGet()) << "partial progress leaves the cell locked";
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::PassLevel, 3);
    EXPECT_TRUE(Cell(16)->IsGet());
    EXPECT_EQ(Ui()->process->text, "[fff3c3]16[-]/47");
    EXPECT_TRUE(CanTap("Skin16"));
    Tap("Skin16");
    EXPECT_EQ(selects, 1);
    EXPECT_EQ(PlayerPrefsManger::GetBallID(), 16);
}

TEST_F(Gallery, TheBackKeyClosesItInsteadOfAskingToQuit) {
    Open();
    Back();
    game.Wait(0.8f);
    EXPECT_FALSE(Ui()->IsOpen());
    // The quit prompt staying hidden shows that the gallery used up the key press. The same
    // analytics line as for the back button shows that both ways of closing report alike.
    EXPECT_FALSE(UIManager::InstanceOrNull()->closeUI->activeSelf());
    EXPECT_EQ(Count("Button_Clicks BallUIBack"), 1);
    Back();  // on the HUD the back key asks to quit again
    EXPECT_TRUE(UIManager::InstanceOrNull()->closeUI->activeSelf());
}

TEST_F(Gallery, ScrollsByWheelAndGlidesOnAfterADrag) {
    Open();
    const float top = ContentY();
    Wheel(-2.0f);
    game.Wait(1.0f);
    const float afterWheel = ContentY();
    EXPECT_GT(afterWheel, top + 100.0f) << "two notches down move the list up";
    // Far more notches than the two scrolled down, so the list is pushed hard against its upper
    // end; the wait lets it settle before the position is compared.
    Wheel(50.0f);
    game.Wait(2.0f);
    EXPECT_NEAR(ContentY(), top, 0.5f) << "never past the top";

    // A quick drag up the screen: the list moves with the finger, then glides on after the release.
    game.input.QueueMouseDown({540.0f, 700.0f});
    game.Frame();
    // Four moves of 60, one per frame, take the finger from 700 to 940, where it is released.
    // Spreading them over frames gives the drag a speed; a single jump would not test the same
    // gesture.
    for (int i = 1; i <= 4; ++i) {
        game.input.QueueMouseMove({540.0f, 700.0f + 60.0f * i});
        game.Frame();
    }
    game.input.QueueMouseUp({540.0f, 940.0f});
    game.Frame();
    const float atRelease = ContentY();
    EXPECT_GT(atRelease, top + 50.0f);
    // No input is queued after the release, so whatever the list still travels in this second
    // comes from the drag's speed.
    game.Wait(1.0f);
    EXPECT_GT(ContentY(), atRelease + 20.0f) << "momentum";
    EXPECT_EQ(selects, 0) << "a drag that starts on a cell chooses nothing";
}

// The skin detail: nothing opens it in the game, but over the gallery it shows a skin and follows it.
TEST_F(Gallery, TheSkinDetailShowsOneSkinsProgressUntilOK) {
    Open();
    Messenger::Broadcast(ConstantVar::Messenger_OpenBallState);
    // The detail is opened first and then told which skin to show; skin 17 asks for level 5, hence
    // "0/5".
    Messenger::Broadcast(ConstantVar::Messenger_InitBallState, 17);
    game.Frame();
    auto* detail = UIManager::InstanceOrNull()->ballStateUI->GetComponent<BallStateUI>();
    ASSERT_TRUE(detail->IsOpen());
    EXPECT_EQ(detail->process->text, "0/5");
    EXPECT_EQ(detail->desc->text, "Level|Pass level 5");
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::PassLevel, 4);
    EXPECT_EQ(detail->process->text, "4/5");
    Tap("BallStateOKBtn");
    EXPECT_FALSE(detail->IsOpen());
    EXPECT_TRUE(Ui()->IsOpen()) << "back to the gallery";
    // Level 5 would complete skin 17, so a detail still listening would change its text here. The
    // pointer stays usable because closing does not destroy the component.
    Messenger::Broadcast(ConstantVar::Messenger_CheckBallSkin, BallSkin::Enum_Condition::PassLevel, 5);
    EXPECT_EQ(detail->process->text, "4/5") << "closed, it no longer follows";
}

}  // namespace
