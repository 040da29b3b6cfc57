// The screen manager: one full screen, one window, queue screens stacked above with everything below the
// top frozen; the run's messages and the back key.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Panel.h"
#include "game/ui/BaseUI.h"
#include "game/ui/QuitUI.h"
#include "game/ui/RateUI.h"
#include "game/ui/TipMask.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::CountOf;
using screens_test::ScreensScene;

// A stand-in for the skin gallery: a window screen with a mask.
class TestWindow : public BaseUI {
    // Adds no behaviour of its own, so what the tests see of this window comes from BaseUI and the
    // manager.
    ENGINE_COMPONENT(TestWindow)
};

// Builds the window under UIRoot and hands it to the manager as the screen that
// Messenger_OpenBallSkins opens. The tests call it before the first frame. The scene owns the
// window, so the returned pointer is good only while the scene lives.
TestWindow* AddWindow(ScreensScene& s) {
    engine::GameObject* root = s.Find("UIRoot");
    engine::GameObject* o = s.scene.CreateGameObject("TestWindow", root->transform());
    auto* window = o->AddComponent<TestWindow>();
    // The Window type is what lets the HUD stay open beneath it; a full screen would close the HUD
    // instead.
    window->state = {UIForm::BallUI, UIType::Window, UIBgMaskType::Opacity};
    window->bgMask = s.scene.CreateGameObject("Mask", o->transform());
    // Switched off once it is complete, so the window starts closed and the open message is what
    // shows it.
    o->SetActive(false);
    s.manager->ballUI = o;
    return window;
}

// A missing screen or mask counts as off. Because the whole parent chain must be active, false can
// mean frozen, closed or absent; tests that need to tell these apart also check IsOpen or the
// stack.
bool MaskOn(const BaseUI* screen) {
    return screen && screen->bgMask && screen->bgMask->activeInHierarchy();
}

struct ManagerTest : testing::Test {
    engine::MemorySettingsStore store;
    ManagerTest() { store.SetInt(GameController::GameController_FirstDead, 1); }  // not the first death
};

// The event list notes an opening as the name with "+" and a closing with "-". A second start
// message finds the HUD open and must add neither.
TEST_F(ManagerTest, TheFirstRunOpensTheHudAndAnotherStartDoesNotInitItAgain) {
    ScreensScene s(store);
    s.Frame();
    EXPECT_EQ(s.manager->currFullScreenUI.get(), s.Screen<GameUI>("GameUI"));
    s.Broadcast(ConstantVar::Messenger_StartGame);
    s.Frame();
    EXPECT_EQ(CountOf(s.ScreenEvents(), "GameUI+"), 1);
    EXPECT_EQ(CountOf(s.ScreenEvents(), "GameUI-"), 0);
}

TEST_F(ManagerTest, QuitAboveRateFreezesItAndClosingQuitUnfreezesIt) {
    ScreensScene s(store);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_OpenRateUI);
    auto* rate = s.Screen<RateUI>("RateUI");
    auto* quit = s.Screen<QuitUI>("QuitUI");
    EXPECT_TRUE(MaskOn(rate));
    EXPECT_FALSE(s.Active("UIRoot/GameUI/ScoreCon")) << "the HUD under the prompt is frozen";
    s.Back();
    // An ASSERT, because back() on an empty stack is undefined.
    ASSERT_EQ(s.manager->currStackUI.size(), 2u);
    EXPECT_EQ(s.manager->currStackUI.back().get(), quit);
    EXPECT_FALSE(MaskOn(rate)) << "frozen under the quit prompt";
    // The prompt opened later must have the greater panel depth, or it would be drawn under the
    // one it covers.
    EXPECT_GT(quit->gameObject()->GetComponent<engine::Panel>()->depth,
              rate->gameObject()->GetComponent<engine::Panel>()->depth);
    // Closes just the top prompt. The one below gets its mask back at once, while the quit prompt
    // is still playing its closing animation.
    s.Broadcast(ConstantVar::Messenger_HideQueue);
    EXPECT_TRUE(MaskOn(rate));
    EXPECT_TRUE(quit->IsPlayHideTween());
    // Long enough for the closing animation to end; only then is the prompt's object switched off.
    s.Wait(0.4f);
    EXPECT_FALSE(quit->gameObject()->activeSelf());
    EXPECT_EQ(s.manager->currStackUI.size(), 1u);
    EXPECT_TRUE(rate->IsOpen());
}

// The manager's records change at once and the pictures follow. The stack is empty and the fail
// screen current right after the message, though both prompts still play their closing animation.
TEST_F(ManagerTest, AFullScreenClosesTheQueueAndTheOldFullScreen) {
    ScreensScene s(store);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_OpenRateUI);
    s.Back();
    ASSERT_EQ(s.manager->currStackUI.size(), 2u);
    s.Broadcast(ConstantVar::Messenger_GameFail);
    EXPECT_TRUE(s.manager->currStackUI.empty());
    EXPECT_TRUE(s.Screen<RateUI>("RateUI")->IsPlayHideTween());
    EXPECT_TRUE(s.Screen<QuitUI>("QuitUI")->IsPlayHideTween());
    EXPECT_FALSE(s.Screen<GameUI>("GameUI")->IsOpen());
    EXPECT_EQ(s.manager->currFullScreenUI.get(), s.Screen<BaseUI>("DeadUI"));
    s.Wait(0.4f);
    const auto events = s.ScreenEvents();
    EXPECT_EQ(CountOf(events, "RateUI-"), 1);
    EXPECT_EQ(CountOf(events, "QuitUI-"), 1);
    // The quit prompt had set the time scale to 0. Closing it through the fail message, without
    // its own button, must bring back 1 as well.
    EXPECT_EQ(s.scene.time().timeScale, 1.0f) << "no prompt is left to pause the game";
}

TEST_F(ManagerTest, AWindowFreezesTheHudAndClosingItUnfreezesIt) {
    ScreensScene s(store);
    TestWindow* window = AddWindow(s);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_OpenBallSkins);
    EXPECT_TRUE(window->IsOpen());
    EXPECT_TRUE(s.Screen<GameUI>("GameUI")->IsOpen()) << "the HUD stays open under a window";
    // Frozen is not closed: the HUD still reports itself open, but its contents are inactive.
    EXPECT_FALSE(s.Active("UIRoot/GameUI/ScoreCon"));
    // Puts a queue screen above the window, so the freeze moves up one layer. Closing the queue
    // gives the window back, and closing the window gives the HUD back.
    s.Back();
    EXPECT_FALSE(MaskOn(window)) << "the quit prompt freezes the window";
    s.Broadcast(ConstantVar::Messenger_HideQueue);
    EXPECT_TRUE(MaskOn(window));
    s.Broadcast(ConstantVar::Messenger_HideWindow);
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(s.Active("UIRoot/GameUI/ScoreCon"));
    s.Broadcast(ConstantVar::Messenger_HideWindow);  // nothing open: nothing happens
    EXPECT_TRUE(s.Screen<GameUI>("GameUI")->IsOpen());
}

// One call closes one layer: the first takes the window and leaves the HUD, the second takes the
// HUD and leaves no current full screen.
TEST_F(ManagerTest, HideAllClosesTheWindowBeforeTheFullScreen) {
    ScreensScene s(store);
    TestWindow* window = AddWindow(s);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_OpenBallSkins);
    s.manager->HideAll();
    EXPECT_FALSE(window->IsOpen());
    EXPECT_TRUE(s.Screen<GameUI>("GameUI")->IsOpen());
    s.manager->HideAll();
    EXPECT_FALSE(s.Screen<GameUI>("GameUI")->IsOpen());
    EXPECT_FALSE(s.manager->currFullScreenUI);
}

// Follows the back key through a whole cycle: it opens the prompt, does nothing while the prompt
// is open or closing, and opens it again once it is gone. The event count of 2 at the end shows
// that the presses in between opened nothing.
TEST_F(ManagerTest, TheBackKeyOpensTheQuitPromptOnceAndPausesTheGame) {
    ScreensScene s(store);
    s.Frame();
    s.Back();
    auto* quit = s.Screen<QuitUI>("QuitUI");
    EXPECT_TRUE(quit->IsOpen());
    EXPECT_EQ(s.scene.time().timeScale, 0.0f);
    EXPECT_TRUE(GameController::isPauseUI);
    EXPECT_TRUE(s.Screen<GameUI>("GameUI")->IsOpen()) << "the prompt opens above the HUD";
    s.Back();
    EXPECT_EQ(CountOf(s.ScreenEvents(), "QuitUI+"), 1);

    s.Tap("QuitCloseBtn");
    EXPECT_TRUE(quit->IsPlayHideTween());
    // The game resumes as soon as the close button is tapped and does not wait for the prompt's
    // animation.
    EXPECT_EQ(s.scene.time().timeScale, 1.0f);
    EXPECT_FALSE(GameController::isPauseUI);
    s.Back();  // during the closing animation: ignored
    EXPECT_TRUE(s.manager->currStackUI.empty());
    // Until this wait is over the prompt still counts as closing, and the next press would be
    // ignored too.
    s.Wait(0.4f);
    EXPECT_FALSE(quit->IsOpen());
    s.Back();
    EXPECT_TRUE(quit->IsOpen());
    EXPECT_EQ(CountOf(s.ScreenEvents(), "QuitUI+"), 2);
}

// The button asks the scene to quit and sets one reminder through the host. The scene itself is
// still alive afterwards, so the request can be read from it.
TEST_F(ManagerTest, TheQuitButtonSetsTheReminderAndEndsTheGame) {
    screens_test::TestHost host;
    ScreensScene s(store, &host);
    s.Frame();
    s.Back();
    EXPECT_FALSE(s.scene.quitRequested());
    s.Tap("QuitBtn");
    EXPECT_TRUE(s.scene.quitRequested());
    EXPECT_EQ(host.alarms, 1);
}

// Two scenes share one store, as two launches of the game would. No fixture sets the first-death
// flag here: the first scene writes it, and the second finds it and goes to the fail screen. The
// inner block ends the first scene before the next is built, since both use the same messenger and
// TipMask instance.
TEST(ScreenManager, TheFirstDeathOpensTheTipMaskAndLaterDeathsTheFailScreen) {
    engine::MemorySettingsStore store;
    {
        ScreensScene s(store);
        s.Frame();
        s.Broadcast(ConstantVar::Messenger_GameFail);
        EXPECT_TRUE(TipMask::Instance()->GetIsOpen());
        EXPECT_EQ(s.manager->currFullScreenUI.get(), s.Screen<BaseUI>("GameUI")) << "no fail screen";
        EXPECT_EQ(store.GetInt(GameController::GameController_FirstDead), 1);
        s.Back();
        EXPECT_TRUE(s.manager->currStackUI.empty()) << "the back key waits while the tip mask is open";
    }
    ScreensScene next(store);
    next.Frame();
    next.Broadcast(ConstantVar::Messenger_GameFail);
    EXPECT_FALSE(TipMask::Instance()->GetIsOpen());
    EXPECT_EQ(next.manager->currFullScreenUI.get(), next.Screen<BaseUI>("DeadUI"));
}

// The revive comes right after the fail message with no frame between, so the manager has to swap
// the two full screens while handling the message.
TEST_F(ManagerTest, AReviveBringsTheHudBackFromTheFailScreen) {
    ScreensScene s(store);
    s.Frame();
    s.Broadcast(ConstantVar::Messenger_GameFail);
    s.Broadcast(ConstantVar::Messenger_Revive);
    EXPECT_EQ(s.manager->currFullScreenUI.get(), s.Screen<BaseUI>("GameUI"));
    EXPECT_FALSE(s.Screen<BaseUI>("DeadUI")->IsOpen());
    EXPECT_FALSE(s.Active("UIRoot/GameUI/BestTittle")) << "a revived run shows no start state";
}

}  // namespace
