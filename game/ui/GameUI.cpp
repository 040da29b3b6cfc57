/*
 * Keeps the score, level bar and start-of-run widgets of the HUD in step with the run. Init either
 * begins a fresh run or, when isPassUI is set, carries the score over; after that Messenger events
 * drive everything. Each platform pass goes through Pass or PassPlatform_Shock, both of which
 * score through ScorePass and then advance the shared `index`. Fail saves the score and continue
 * count, and ReviveInit puts them back. SetInitUI switches between the start layout and the in-run
 * layout, and SetCurrScore relies on that state to decide whether the number may be drawn.
 */
#include "game/ui/GameUI.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/PlayerPrefsManger.h"
#include "game/core/Prefs.h"
#include "game/services/FlurryManager.h"
#include "game/ui/BlackMaskTransit.h"
#include "game/ui/GoalLabel.h"
#include "game/ui/RunLinks.h"
#include "game/ui/ScoreCon.h"
#include "game/ui/ShockEffect.h"
#include "game/ui/ToastLabel.h"
#include "game/ui/UIPool.h"
#include "game/ui/UISprites.h"
#include "game/ui/UITrace.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

engine::Vector3 WorldPosition(const engine::Ref<engine::Label>& label) {
    return label ? label->transform()->position() : engine::Vector3(0.0f);
}

}  // namespace

int GameUI::PassEventsPerRing(GameType type) {
    // A story ring comes with its four trigger rings, each a pass of its own; an endless ring has none.
    return type == GameType::Endless ? 1 : TriggerPlatformCount() + 1;
}

// The streak is counted in passes and turned into whole rings by integer division. In story mode,
// with five passes a ring, a count of 10 at level 3 gives (10 / 5 + 1) * 3 = 9; in endless mode a
// count of 2 gives 3.
int GameUI::RingScore(int continuousCount, GameType type, int level) {
    const int perRing = PassEventsPerRing(type);
    const int base = continuousCount / perRing + 1;
    return type == GameType::Endless ? base : base * level;
}

void GameUI::SetCurrScore(int value) {
    const bool changed = value != currScore;
    currScore = value;
    // While the best score title is up the display belongs to the best score, so the new value is
    // stored but not drawn.
    if (scoreCon && !(bestScoreTittle && bestScoreTittle->activeSelf())) scoreCon->ShowScore(value);
    if (changed) TraceScore(scene(), value);
}

void GameUI::Subscribe(bool on) {
    // Repeated calls with the same state do nothing, so a second Init without a Hide cannot double
    // the listeners and score each pass twice.
    if (on == subscribed_) return;
    subscribed_ = on;
    // One list serves both adding and removing, so a message added below is also removed.
    // Messenger_TurnCylinder is kept apart under turnSubscribed_, since it ends when the start
    // layout does.
    auto apply = [on](const char* name, auto* receiver, auto method) {
        if (on) {
            Messenger::AddListener(name, receiver, method);
        } else {
            Messenger::RemoveListener(name, receiver, method);
        }
    };
    apply(ConstantVar::Messenger_PassPlatform, this, &GameUI::Pass);
    apply(ConstantVar::Messenger_PassPlatform_Shock, this, &GameUI::PassPlatform_Shock);
    apply(ConstantVar::Messenger_GameFail, this, &GameUI::Fail);
    apply(ConstantVar::Messenger_ShowContinueTip, this, &GameUI::ShowContinueTip);
    apply(ConstantVar::Messenger_ShowMotivateTip, this, &GameUI::ShowMotivateTip);
    apply(ConstantVar::Messenger_ChangeMusic, this, &GameUI::ChangeMusic);
}

void GameUI::Init() {
    // The score and smash labels of the passes of a run, at most this many alive at once, are made now.
    ReserveInUIPool(ConstantVar::ResourcePath_UI_GoalLabel, MaxScoreLabels);
    ReserveInUIPool(ConstantVar::ResourcePath_UI_ShockEffect, MaxSmashLabels);
    if (topUITrans) topUITrans->ReserveChildren(topUITrans->childCount() + MaxScoreLabels + MaxSmashLabels);
    // The pass count starts at 0 so that the first pass of the run falls on a ring boundary in
    // ScorePass.
    index = 0;
    BaseUI::Init();
    UpdateTestLabel(0);
    UpdateProcess();
    SetLevelUI();
    SetInitUI(true);
    if (!turnSubscribed_) {
        Messenger::AddListener(ConstantVar::Messenger_TurnCylinder, this, &GameUI::TurnCylinder);
        turnSubscribed_ = true;
    }
    // After a passed level the run goes on: the score is kept, the start widgets are hidden again
    // and the turn listener is dropped. Otherwise everything that belongs to one run is reset.
    if (isPassUI) {
        SuccessRestartInit();
    } else {
        SetCurrScore(0);
        ShowBestOfGameType();
        const bool offerSwitch = PlayerPrefsManger::CURRLEVEL() > 4 && ABTest::IsEndlessEnable();
        // This has to follow SetInitUI(true), which shows the button regardless. The switch is
        // offered from level 5 on, and only if the test group has endless mode.
        Show(changeTypeBtn, offerSwitch);
        ShowChangeTypeCaption();
        // The ball button moves to x = -122 to make room for the switch, and sits at 0 when it is
        // alone.
        if (ballBtn) ballBtn->transform()->SetLocalPosition({offerSwitch ? -122.0f : 0.0f, -7.0f, 0.0f});
        bestScore = GameController::CurrGameType() == GameType::Endless
                        ? PlayerPrefsManger::BESTSCORE_Endless()
                        : PlayerPrefsManger::BESTSCORE_STORY();
        // A player without a best score yet is not told about beating it.
        isShowNewBestTip = bestScore == 0;
        isShowBestEffect = false;
        GameController::continueTimesAGame = 0;
    }
    // The flag counts for one Init only; unless it is set again, the next one starts from a score
    // of 0.
    isPassUI = false;
    if (scoreCon) scoreCon->ShowScore(currScore);
    RefreshSoundIcon();
    Subscribe(true);
    isDisplaySliderGuide = true;
    Show(slideGuide, true);
    Prefs::SetInt(PlayerPrefs_Guide_IsFirstEnterGame, 0);
    if (level) level->text = Lang::Get(Captions::Level, PlayerPrefsManger::CURRLEVEL());
}

void GameUI::SuccessRestartInit() {
    if (turnSubscribed_) {
        Messenger::RemoveListener(ConstantVar::Messenger_TurnCylinder, this, &GameUI::TurnCylinder);
        turnSubscribed_ = false;
    }
    SetInitUI(false);
}

void GameUI::Hide() {
    BaseUI::Hide();
    Subscribe(false);
}

void GameUI::OnDestroy() {
    Subscribe(false);
    if (turnSubscribed_)
        Messenger::RemoveListener(ConstantVar::Messenger_TurnCylinder, this, &GameUI::TurnCylinder);
    turnSubscribed_ = false;
}

void GameUI::Freeze() {
    if (scoreCon) scoreCon->gameObject()->SetActive(false);
    // The flag remembers whether the guide is still due, so UnFreeze does not bring back one that
    // Pass has dismissed.
    if (isDisplaySliderGuide) Show(slideGuide, false);
}

void GameUI::UnFreeze() {
    if (scoreCon) scoreCon->gameObject()->SetActive(true);
    if (isDisplaySliderGuide) Show(slideGuide, true);
}

void GameUI::ReviveInit() {
    // The start layout goes first, because SetCurrScore does not draw while the best score title
    // is up.
    SuccessRestartInit();
    SetCurrScore(scoreBeforeDead);
    scoreBeforeDead = 0;
    // The continue being used now is added to the count saved by Fail: 1 becomes 2, up to
    // MaxContinueTimes.
    GameController::continueTimesAGame = std::min(continueTimesBeforeDead + 1, MaxContinueTimes);
}

std::string GameUI::TestLine(int count) const {
    return ABTest::GetCurrABTypeStr() + DifficultyNumbers() + " " + std::to_string(count);
}

void GameUI::UpdateTestLabel(int count) {
    if (testTypeAorB) testTypeAorB->text = TestLine(count);
}

void GameUI::SetLevelUI() {
    const int current = PlayerPrefsManger::CURRLEVEL();
    if (currLevelLabel) currLevelLabel->text = std::to_string(current);
    if (nextLevelLabel) nextLevelLabel->text = std::to_string(current + 1);
}

void GameUI::SetInitUI(bool isActive) {
    Show(bestScoreTittle, isActive);
    if (scoreCon) {
        if (isActive) {
            scoreCon->ShowBestScore();
        } else {
            scoreCon->ShowGameScore();
        }
    }
    Show(slideGuide, isActive);
    Show(soundHoldBtn, isActive);
    Show(changeTypeBtn, isActive);
    Show(ballBtn, isActive);
    // Endless mode has no level display. This only ever hides it; ClickChangeType shows it again
    // on the way back to story mode.
    if (GameController::CurrGameType() == GameType::Endless) Show(levelDataObj, false);
}

void GameUI::ShowBestOfGameType() {
    if (scoreCon) scoreCon->ShowBestScore(PlayerPrefsManger::GetCurrBestScore());
}

void GameUI::TurnCylinder() {
    // A turn that comes while a HUD button is pressed must not end the start layout.
    if (isPressGameUIBtn) return;
    SetInitUI(false);
    if (scoreCon) scoreCon->ShowScore(currScore);
}

void GameUI::UpdateProcess() {
    // The old routine is stopped first, or two of them would move the same bar towards different
    // targets.
    if (barRoutine_) StopRoutine(barRoutine_);
    barRoutine_ = {};
    const float target = LevelProgress();
    if (engine::Slider* bar = precessUISlider.get()) {
        // The bar moves up at most one whole bar per second, never past 0.99; a lower target shows at once.
        const float shown = std::min(target, MaxBarValue);
        barRoutine_ = StartRoutine([this, bar, shown]() {
            // Moving by the frame time gives one bar length per second, so going from 0.2 to 0.5
            // takes about 0.3 s.
            if (bar->value() < shown) {
                const float step = time().deltaTime;
                bar->SetValue(std::min(std::min(bar->value() + step, shown), MaxBarValue));
                return engine::Wait::NextFrame();
            }
            bar->SetValue(shown);
            barRoutine_ = {};
            return engine::Wait::Done();
        });
    }
    // Listeners get the uncapped target at once, not the moving value of the bar: at 1.0 the bar
    // stops at 0.99 while the message carries 1.0.
    Messenger::Broadcast(ConstantVar::Messenger_OnValueChanged, target, WorldPosition(currLevelLabel),
                         WorldPosition(nextLevelLabel));
}

void GameUI::ScorePass(int continuousCount) {
    const int perRing = PassEventsPerRing(GameController::CurrGameType());
    // Only the first pass of each ring scores. With five passes a ring those are index 0, 5 and
    // 10; in endless mode the divisor is 1 and each pass scores. Callers must therefore advance
    // `index` after this call, not before.
    if (index % perRing != 0) return;
    const int score =
        RingScore(continuousCount, GameController::CurrGameType(), PlayerPrefsManger::CURRLEVEL());
    // The label of the last ring goes back early if it is still up, so that two score labels do
    // not overlap.
    if (GoalLabel* previous = lastGoal_.get(); previous && previous->gameObject()->activeSelf())
        previous->Despawn();
    if (engine::GameObject* label =
            SpawnFromUIPool(ConstantVar::ResourcePath_UI_GoalLabel, topUITrans.get())) {
        if (auto* goal = label->GetComponent<GoalLabel>()) {
            goal->Init(score);
            lastGoal_ = goal;
        }
    }
    // The points are added even when the pool gave no label.
    SetCurrScore(currScore + score);
}

void GameUI::Pass(int continuousCount) {
    if (isDisplaySliderGuide) {
        isDisplaySliderGuide = false;
        Show(slideGuide, false);
    }
    // The title has to go before ScorePass below, or SetCurrScore would hold back the new score.
    if (bestScoreTittle && bestScoreTittle->activeSelf()) {
        bestScoreTittle->SetActive(false);
        if (scoreCon) scoreCon->ShowGameScore();
    }
    UpdateProcess();
    ScorePass(continuousCount);
    index += 1;
    // The best is the one read in Init, and the flag limits the toast to once a run. A tie is not
    // enough: with a best of 40, a score of 40 stays quiet and 41 shows it.
    if (!isShowNewBestTip && bestScore < currScore) {
        if (ToastLabel* toast = ToastLabel::InstanceOrNull())
            toast->ShowLabel(ToastLabel::ToastType::NewBest);
        isShowNewBestTip = true;
        isShowBestEffect = true;
    }
}

void GameUI::PassPlatform_Shock(int continuousCount, bool /*ignored*/) {
    ScorePass(continuousCount);
    const int perRing = PassEventsPerRing(GameController::CurrGameType());
    if (engine::GameObject* fx =
            SpawnFromUIPool(ConstantVar::ResourcePath_UI_ShockEffect, topUITrans.get())) {
        // The label gets the streak in rings, so 10 passes in story mode arrive as 2.
        if (auto* shock = fx->GetComponent<ShockEffect>()) shock->Init(continuousCount / perRing);
    }
    index += 1;
}

void GameUI::Fail() {
    // Both values are saved because Init zeroes them for a fresh run, and ReviveInit needs them
    // afterwards.
    continueTimesBeforeDead = GameController::continueTimesAGame;
    scoreBeforeDead = currScore;
    if (GameController::CurrGameType() == GameType::Endless) {
        PlayerPrefsManger::SetBestScore_Endless(currScore);
    } else {
        PlayerPrefsManger::SetBestScore_story(currScore);
    }
}

// The streak counter under the score stays silent: nothing is shown for a streak.
void GameUI::ShowContinueTip(int /*continuousCount*/) {}
void GameUI::ShowMotivateTip(int /*count*/) {}
void GameUI::ChangeMusic(std::string /*name*/) {}

void GameUI::ClickChangeType() {
    PlayButtonSound();
    // The mode is read once, before the broadcasts that change it, so the branch follows the mode
    // being left. The type change goes out before the start message, so that the new run begins in
    // the new mode.
    const GameType type = GameController::CurrGameType();
    if (type == GameType::Endless) {
        Messenger::Broadcast(ConstantVar::Messenger_ChangeGameType, GameType::Story);
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        Show(levelDataObj, true);
        if (ToastLabel* toast = ToastLabel::InstanceOrNull()) toast->ShowLabel(ToastLabel::ToastType::Normal);
        FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Endless");
    } else if (type == GameType::Story) {
        Messenger::Broadcast(ConstantVar::Messenger_ChangeGameType, GameType::Endless);
        Messenger::Broadcast(ConstantVar::Messenger_StartGame);
        Show(levelDataObj, false);
        if (ToastLabel* toast = ToastLabel::InstanceOrNull())
            toast->ShowLabel(ToastLabel::ToastType::Endless);
        FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Normal");
    }
    // Both calls read the game type again, so they have to come after the broadcasts to show the
    // new mode's best and caption.
    ShowBestOfGameType();
    ShowChangeTypeCaption();
}

// The switch names where it goes, as its toast names where it went: "Endless" in story mode, "Normal" in
// endless mode.
void GameUI::ShowChangeTypeCaption() {
    if (!changeTypeCaption) return;
    const bool endless = GameController::CurrGameType() == GameType::Endless;
    changeTypeCaption->text = Lang::Get(endless ? Captions::ModeNormal : Captions::ModeEndless);
}

void GameUI::ClickBallBtn() {
    PlayButtonSound();
    // The message waits for full black, so the switch to the skins is not seen. The callback
    // captures nothing and so does not depend on this object's lifetime.
    if (BlackMaskTransit* fade = BlackMaskTransit::InstanceOrNull())
        fade->StartCor([] { Messenger::Broadcast(ConstantVar::Messenger_OpenBallSkins); });
    FlurryManager::RecordFlurry(FlurryManager::Event_UI::Button_Clicks, "Balls");
}

void GameUI::ClickSoundOnOffBtn() {
    // The click is requested before the toggle, so it is handled under the old sound setting.
    PlayButtonSound();
    ToggleSound();
    RefreshSoundIcon();
}

void GameUI::RefreshSoundIcon() {
    if (!soundBtn) return;
    soundBtn->SetNormalSprite(IsSoundOn() ? UISprites::SoundOn : UISprites::SoundOff);
}

void GameUI::SoundHoldBtn() {
    engine::Log::Info("sound hold hold hold");
}

void GameUI::ChangeBall() {
    // The ids go 1, 2, 3 and back to 1: from 3, the next value 4 is over the limit.
    ballID = ballID + 1 > 3 ? 1 : ballID + 1;
    Messenger::Broadcast(ConstantVar::Messenger_ChangeSelectBall, ballID);
}
