// The success screen: the "LEVEL N" banner at the top, the score and the best in the middle, the
// next-level button near the bottom.
#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/SuccessUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISprites.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "game/ui/layout/ScreenLayouts.h"
#include "game/ui/layout/UIPalette.h"

namespace {

void BuildBanner(engine::GameObject* screen, SuccessUI& ui) {
    engine::GameObject* banner = UIObject(screen, "PassBanner", {0.0f, 250.0f});
    banner->AddComponent<engine::Widget>();
    ui.passTA = UITweenAlpha(banner, 0.0f, 1.0f, 0.3f);
    ui.passTP = UITweenPosition(banner, {0.0f, 310.0f}, {0.0f, 250.0f}, 0.35f);
    ui.passTS = UITweenScale(banner, 0.5f, 1.0f, 0.35f);
    engine::Sprite* bg = UISprite(banner, "SucessLabelBg", UISprites::Ribbon, {}, {400.0f, 128.0f}, 1);
    bg->type = engine::SpriteType::Sliced;
    ui.sucessLabelBg = bg;
    engine::Label* title = UILabel(banner, "PassLevel01", Lang::Get(Captions::Level, 1), {0.0f, 14.0f}, 56.0f,
                                   3, UIPalette::Gold());
    title->effect = engine::LabelEffect::Outline;
    title->effectColor = Rgb(88, 35, 0);
    ui.passLevelLabel01 = title;
    ui.levelPassTween = UITweenScale(title->gameObject(), 1.3f, 1.0f, 0.3f);
    // The glow is the title's own letters, exactly under it (it scales with the title), with a wide soft
    // gold rim that breathes: a halo round the title, never a second, shifted copy of it.
    engine::Label* glow = UILabel(title->gameObject(), "PassLevel02", Lang::Get(Captions::Level, 1), {},
                                  56.0f, 2, UIPalette::Gold());
    glow->effect = engine::LabelEffect::Outline;
    glow->effectColor = Rgb(255, 214, 92, 0.45f);
    glow->effectDistance = {7.0f, 7.0f};
    auto* pulse = UITweenAlpha(glow->gameObject(), 1.0f, 0.3f, 0.6f);
    pulse->style = engine::Tweener::Style::PingPong;
    ui.passLevelLabel02 = glow;
    ui.passLevelLabel02Tweeners = {pulse};
    UILabel(banner, "Complete", Lang::Get(Captions::Complete), {0.0f, -40.0f}, 28.0f, 3, UIPalette::Text());
    ui.level =
        UILabel(screen, "Level", Lang::Get(Captions::Level, 1), {0.0f, 160.0f}, 28.0f, 2, UIPalette::Dim());
    // The banner names the level already, in the same words: a second line would read it twice.
    ui.level->gameObject()->SetActive(false);
}

void BuildScores(engine::GameObject* screen, SuccessUI& ui) {
    ui.currScore = UILabel(screen, "Score", "0", {0.0f, 70.0f}, 84.0f, 2, UIPalette::Text());
    engine::GameObject* bestGroup = UIObject(screen, "BestGroup");
    UISprite(bestGroup, "BestIcon", UISprites::Crown, {-46.0f, 0.0f}, {32.0f, 32.0f}, 2);
    ui.bestScore = UILabel(bestGroup, "BestScore", "0", {16.0f, 0.0f}, 32.0f, 2, UIPalette::Gold());
    ui.bestScoreLabel = UILabel(screen, "BestScoreLabel", Lang::Get(Captions::Best, 0), {0.0f, -100.0f},
                                24.0f, 2, UIPalette::Dim());
    // The best shows once: the crown with its number, or the new-best banner with it. The line in words
    // would say the same a third time, so it stays out of sight.
    ui.bestScoreLabel->gameObject()->SetActive(false);

    engine::GameObject* newBest = UIObject(screen, "NewBest", {0.0f, -20.0f});
    ui.newBestObj = newBest;
    ui.ts01 = UITweenScale(newBest, 0.0f, 1.0f, 0.35f);
    engine::Label* heading =
        UILabel(newBest, "Heading", Lang::Get(Captions::NewBest), {0.0f, 20.0f}, 30.0f, 4, UIPalette::Gold());
    ui.ta01 = UITweenAlpha(heading->gameObject(), 0.0f, 1.0f, 0.3f);
    // The number's glow: the same digits exactly under it, with a wide gold rim.
    engine::Label* glow =
        UILabel(newBest, "NewBestLabel02", "0", {0.0f, -18.0f}, 34.0f, 3, UIPalette::Gold());
    glow->effect = engine::LabelEffect::Outline;
    glow->effectColor = Rgb(255, 214, 92, 0.4f);
    glow->effectDistance = {6.0f, 6.0f};
    ui.newBestLabel02 = glow;
    ui.ta02 = UITweenAlpha(glow->gameObject(), 0.0f, 1.0f, 0.5f, 0.2f);
    ui.newBestLabel01 = UILabel(newBest, "NewBestLabel01", "0", {0.0f, -18.0f}, 34.0f, 4, UIPalette::Text());
}

}  // namespace

void BuildSuccessUI(engine::GameObject& root, UIManager& manager) {
    engine::GameObject* screen = UIPanel(&root, "SuccessUI", 10)->gameObject();
    auto* ui = screen->AddComponent<SuccessUI>();
    ui->state = {UIForm::SuccessUI, UIType::FullScreen, UIBgMaskType::Lucency};
    ui->bgMask = UIMask(screen, "BgMask", UIPalette::Night(0.86f), 0)->gameObject();
    BuildBanner(screen, *ui);
    BuildScores(screen, *ui);
    engine::Button* next =
        UIButton(screen, "NextLevelBtn", UISprites::Green, Lang::Get(Captions::NextLevel), {0.0f, -250.0f},
                 {250.0f, 80.0f}, 4, UICall(ui, &SuccessUI::ClickNextLevel));
    ui->nextLevelBtn = next->gameObject();
    ui->nextLevelTA = UITweenAlpha(next->gameObject(), 0.0f, 1.0f, 0.5f);
    next->gameObject()->SetActive(false);
    screen->SetActive(false);
    manager.successUI = screen;
}
