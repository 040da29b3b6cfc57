// The HUD: level progress along the top, the score under it, the drag guide and the start-of-run buttons
// at the bottom, the sound button in the bottom-left corner.
#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/UiAnchor.h"
#include "game/ui/GameUI.h"
#include "game/ui/LayoutFit.h"
#include "game/ui/MelodyName.h"
#include "game/ui/ScoreCon.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISinglePress.h"
#include "game/ui/UISprites.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "game/ui/layout/ScreenLayouts.h"
#include "game/ui/layout/UIPalette.h"

namespace {

constexpr float kBarLength = 250.0f;

// A level number in a disc at one end of the progress bar.
engine::Label* LevelBadge(engine::GameObject* parent, const char* name, float x, engine::Color disc) {
    engine::Sprite* badge = UISprite(parent, name, UISprites::Badge, {x, 0.0f}, {56.0f, 56.0f}, 2, disc);
    return UILabel(badge->gameObject(), "Number", "1", {}, 26.0f, 3, UIPalette::Night());
}

void BuildProgress(engine::GameObject* hud, GameUI& ui) {
    engine::GameObject* data = UIObject(hud, "LevelData", {0.0f, 356.0f});
    // The bar and its badges are 378 units wide: on a screen narrower than 9:16 (a 20:9 phone shows 360
    // units) the group shrinks with the screen, badges and all.
    data->AddComponent<FitToVisibleWidth>()->width = kBarLength + 2.0f * (36.0f + 28.0f);
    ui.levelDataObj = data;
    UISprite(data, "Track", UISprites::BarBack, {}, {kBarLength, 20.0f}, 1)->type =
        engine::SpriteType::Sliced;
    ui.precessUISlider = UIProgressFill(UIObject(data, "ProcessBar"), kBarLength, 2);
    ui.currLevelLabel = LevelBadge(data, "CurrLevel", -kBarLength * 0.5f - 36.0f, UIPalette::Text());
    ui.nextLevelLabel = LevelBadge(data, "NextLevel", kBarLength * 0.5f + 36.0f, UIPalette::Dim());
    ui.level =
        UILabel(hud, "Level", Lang::Get(Captions::Level, 1), {0.0f, 318.0f}, 24.0f, 1, UIPalette::Dim());
    // The run's melody, for a few seconds at its start.
    engine::Label* melody = UILabel(hud, "MelodyName", "", {0.0f, 297.0f}, 18.0f, 1, UIPalette::Gold());
    melody->gameObject()->AddComponent<MelodyName>();
}

// From the top: the level and the melody, the score, the best-score heading (before the first move
// only) over the best line, the smash text under the score, below it the band where the "+N" of each ring
// rises and fades, just over the ball; the new-best toast lies lower still (BuildToast). No two of them
// meet, whatever the run does. The smash text reads clear of the ball: under it the smash burst flares.
void BuildScore(engine::GameObject* hud, GameUI& ui) {
    engine::Label* heading = UILabel(hud, "BestTittle", Lang::Get(Captions::BestTitle), {0.0f, 170.0f}, 24.0f,
                                     1, UIPalette::Gold());
    ui.bestScoreTittle = heading->gameObject();
    engine::GameObject* group = UIObject(hud, "ScoreCon", {0.0f, 226.0f});
    auto* score = group->AddComponent<ScoreCon>();
    score->scoreLabel = UILabel(group, "Score", "0", {}, 80.0f, 2, UIPalette::Text());
    // The best score reads on from the crown: its left end stays beside the icon as the number grows. It
    // is the crown's, so that it goes with it once play starts: in play the HUD shows the run's score only
    // (the stored best lags behind a run that carries its score on from level to level).
    score->bestUISprite =
        UISprite(group, "BestIcon", UISprites::Crown, {-46.0f, -82.0f}, {30.0f, 30.0f}, 2)->gameObject();
    score->bestLabel = UILabel(score->bestUISprite.get(), "Best", Lang::Get(Captions::Best, 0), {20.0f, 0.0f},
                               24.0f, 2, UIPalette::Dim());
    score->bestLabel->pivot = engine::Pivot::Left;
    score->bestLabel->alignment = engine::LabelAlignment::Left;
    ui.scoreCon = score;
    ui.topUITrans = UIObject(hud, "TopUI", {0.0f, 40.0f})->transform();
}

void BuildGuide(engine::GameObject* hud, GameUI& ui) {
    engine::GameObject* guide = UIObject(hud, "SlideGuide", {0.0f, -170.0f});
    engine::Sprite* hand = UISprite(guide, "Hand", UISprites::Hand, {}, {64.0f, 64.0f}, 3);
    auto* swing = UITweenPosition(hand->gameObject(), {-90.0f, 0.0f}, {90.0f, 0.0f}, 1.1f);
    swing->style = engine::Tweener::Style::PingPong;
    swing->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    swing->SetEnabled(true);
    // The hint lies over the white keys below the ball: a dark outline keeps it readable there.
    engine::Label* hint =
        UILabel(guide, "Hint", Lang::Get(Captions::DragHint), {0.0f, -58.0f}, 24.0f, 3, UIPalette::Text());
    hint->effect = engine::LabelEffect::Outline;
    hint->effectColor = UIPalette::Night(0.85f);
    hint->effectDistance = {2.0f, 2.0f};
    // On a keyboard: the keys, in two small lines over the hand (the ball button sits under the hint).
    for (int line = 0; line < 2; ++line) {
        engine::Label* keys =
            UILabel(guide, line == 0 ? "KeysHint" : "KeysHint2", Lang::Get(Captions::KeysHint[line]),
                    {0.0f, 62.0f - 18.0f * static_cast<float>(line)}, 16.0f, 3, UIPalette::Text());
        keys->effect = engine::LabelEffect::Outline;
        keys->effectColor = UIPalette::Night(0.85f);
        keys->effectDistance = {1.5f, 1.5f};
    }
    ui.slideGuide = guide;
}

// A round HUD button: it holds the tower still while pressed.
engine::Button* HudButton(engine::GameObject* parent, const char* name, ButtonLook look, const char* icon,
                          engine::Vector2 at, float size, GameUI& ui, std::function<void()> onClick) {
    engine::Button* b = UIButton(parent, name, look, "", at, {size, size}, 4, std::move(onClick));
    if (icon) UISprite(b->gameObject(), "Icon", icon, {}, {size * 0.62f, size * 0.62f}, 5);
    b->gameObject()->GetComponent<engine::Sprite>()->type = engine::SpriteType::Simple;
    auto* press = b->gameObject()->AddComponent<UISinglePress>();
    press->onPress = [hud = engine::Ref<GameUI>(&ui)](bool pressed) {
        if (!hud) return;
        if (pressed) {
            hud->ClickGameUIBtn();
        } else {
            hud->ReleaseGameUIBtn();
        }
    };
    return b;
}

void BuildButtons(engine::GameObject* hud, GameUI& ui) {
    engine::GameObject* bottom = UIObject(hud, "BottomButtons", {0.0f, -300.0f});
    ui.ballBtn = HudButton(bottom, "BallBtn", UISprites::Round, UISprites::Ball, {0.0f, -7.0f}, 88.0f, ui,
                           UICall(&ui, &GameUI::ClickBallBtn))
                     ->gameObject();
    engine::Button* change =
        UIButton(bottom, "ChangeTypeBtn", UISprites::Blue, Lang::Get(Captions::ModeEndless), {122.0f, -7.0f},
                 {150.0f, 64.0f}, 4, UICall(&ui, &GameUI::ClickChangeType));
    ui.changeTypeBtn = change->gameObject();
    ui.changeTypeCaption = change->transform()->Find("Caption")->gameObject()->GetComponent<engine::Label>();
    ui.changeTypeBtn->SetActive(false);

    engine::GameObject* hold = UIObject(hud, "SoundHold");
    auto* corner = hold->AddComponent<engine::UiAnchor>();
    corner->side = engine::Pivot::BottomLeft;
    corner->offset = {52.0f, 56.0f};
    ui.soundHoldBtn = hold;
    // The sound button is its icon; a press keeps the icon of the current state.
    ui.soundBtn = HudButton(hold, "SoundBtn", {UISprites::SoundOn, ""}, nullptr, {}, 64.0f, ui,
                            UICall(&ui, &GameUI::ClickSoundOnOffBtn));
}

}  // namespace

void BuildGameUI(engine::GameObject& root, UIManager& manager) {
    engine::Panel* panel = UIPanel(&root, "GameUI", 0);
    engine::GameObject* hud = panel->gameObject();
    auto* ui = hud->AddComponent<GameUI>();
    ui->state = {UIForm::GameUI, UIType::FullScreen, UIBgMaskType::Transparent};
    BuildProgress(hud, *ui);
    BuildScore(hud, *ui);
    BuildGuide(hud, *ui);
    BuildButtons(hud, *ui);
    engine::Label* test = UILabel(hud, "TestTypeAorB", "", {}, 16.0f, 1, UIPalette::Dim());
    auto* testCorner = test->gameObject()->AddComponent<engine::UiAnchor>();
    testCorner->side = engine::Pivot::Bottom;
    testCorner->offset = {0.0f, 14.0f};
    test->gameObject()->SetActive(false);  // a diagnostic line, off in play
    ui->testTypeAorB = test;
    hud->SetActive(false);
    manager.gameUI = hud;
}
