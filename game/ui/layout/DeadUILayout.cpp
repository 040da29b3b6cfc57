// The fail screen: the level and how far it got at the top, the score and the best in the middle, the
// continue button with its countdown ring below, and the restart button near the bottom.
#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/UiAnchor.h"
#include "game/ui/DeadUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISprites.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "game/ui/layout/ScreenLayouts.h"
#include "game/ui/layout/UIPalette.h"

namespace {

// The track and the fill both take this length, so a full bar ends where its track does.
constexpr float kBarLength = 300.0f;

engine::Slider* ProgressBar(engine::GameObject* parent, engine::Vector2 at) {
    engine::GameObject* bar = UIObject(parent, "ProcessBar", at);
    UISprite(bar, "Track", UISprites::BarBack, {}, {kBarLength, 20.0f}, 2)->type = engine::SpriteType::Sliced;
    return UIProgressFill(bar, kBarLength, 3);
}

// Builds the texts under one CenterUI object, so they can be moved or hidden as a group, and
// stores in ui the parts that DeadUI works with. The captions are looked up here, as the screen is
// built, so Lang::Use has to run before this for them to come out in the chosen language.
void BuildCenter(engine::GameObject* screen, DeadUI& ui) {
    engine::GameObject* center = UIObject(screen, "CenterUI");
    ui.centerUI = center;
    ui.level =
        UILabel(center, "Level", Lang::Get(Captions::Level, 1), {0.0f, 262.0f}, 40.0f, 2, UIPalette::Text());
    ui.levelProcessUISlider = ProgressBar(center, {0.0f, 206.0f});
    ui.processUILabel = UILabel(center, "Process", Lang::Get(Captions::Progress, 0), {0.0f, 172.0f}, 24.0f, 2,
                                UIPalette::Dim());

    engine::GameObject* newBest = UIObject(center, "NewBest", {0.0f, 116.0f});
    ui.newBestObj = newBest;
    // The scale tween sits on the parent and so carries both the banner text and its glow, while
    // each of these two has an alpha tween of its own.
    ui.ts01 = UITweenScale(newBest, 0.0f, 1.0f, 0.35f);
    engine::Label* banner =
        UILabel(newBest, "Text", Lang::Get(Captions::NewBest), {}, 36.0f, 4, UIPalette::Gold());
    banner->effect = engine::LabelEffect::Outline;
    banner->effectColor = Rgb(88, 35, 0);
    ui.ta01 = UITweenAlpha(banner->gameObject(), 0.0f, 1.0f, 0.3f);
    engine::Sprite* glow =
        UISprite(newBest, "Glow", UISprites::Glow, {}, {280.0f, 90.0f}, 3, Rgb(255, 214, 92, 0.6f));
    ui.ta02 = UITweenAlpha(glow->gameObject(), 0.0f, 1.0f, 0.5f, 0.2f);

    ui.currScoreUILabel = UILabel(center, "Score", "0", {0.0f, 44.0f}, 84.0f, 2, UIPalette::Text());
    ui.bestScoreUILabel =
        UILabel(center, "Best", Lang::Get(Captions::Best, 0), {14.0f, -24.0f}, 28.0f, 2, UIPalette::Dim());
    // The crown is a sibling of the best label, not its parent as in the HUD, so hiding one leaves
    // the other on the screen.
    ui.bestUISprite =
        UISprite(center, "BestIcon", UISprites::Crown, {-70.0f, -24.0f}, {32.0f, 32.0f}, 2)->gameObject();
}

void BuildButtons(engine::GameObject* screen, DeadUI& ui) {
    // The button's own caption is left empty because the text goes below it, as a separate label.
    // The click calls ClickReviveBtn, although the button is named for continuing.
    engine::Button* cont = UIButton(screen, "ContinueBtn", UISprites::Round, "", {0.0f, -130.0f},
                                    {132.0f, 132.0f}, 4, UICall(&ui, &DeadUI::ClickReviveBtn));
    // Simple draws the round picture whole at the button's size, where slicing would stretch its
    // middle and distort the disc.
    cont->gameObject()->GetComponent<engine::Sprite>()->type = engine::SpriteType::Simple;
    // At 156 units against the button's 132, the ring stands out by 12 on each side. Filled with
    // Radial360 makes it an arc that opens or closes around the centre, which is what lets DeadUI
    // show the countdown on it.
    engine::Sprite* ring =
        UISprite(cont->gameObject(), "Timer", UISprites::Ring, {}, {156.0f, 156.0f}, 5, UIPalette::Gold());
    ring->type = engine::SpriteType::Filled;
    ring->fillDirection = engine::FillDirection::Radial360;
    ui.continueTimerSprite = ring;
    UISprite(cont->gameObject(), "Icon", UISprites::Video, {}, {64.0f, 64.0f}, 6);
    // Placed relative to the button: -130 - 98 puts it at -228 on the screen. That is below the
    // ring, whose lower edge is at -208, and above the restart button, whose top is at -296 + 38 =
    // -258.
    UILabel(cont->gameObject(), "Caption", Lang::Get(Captions::Continue), {0.0f, -98.0f}, 28.0f, 5,
            UIPalette::Text());
    // The ring, icon and caption are children of the button, so switching this object off hides
    // them with it.
    ui.ContinueBtn = cont->gameObject();

    engine::Button* restart =
        UIButton(screen, "RestartBtn", UISprites::Blue, Lang::Get(Captions::Restart), {0.0f, -296.0f},
                 {230.0f, 76.0f}, 4, UICall(&ui, &DeadUI::ClickRestartBtn));
    ui.restartBtn = restart->gameObject();

    // The strip the banner ad lies over.
    engine::Sprite* down =
        UISprite(screen, "DownBg", UISprites::Solid, {}, {1600.0f, 70.0f}, 1, UIPalette::Night(0.9f));
    auto* bottom = down->gameObject()->AddComponent<engine::UiAnchor>();
    bottom->side = engine::Pivot::Bottom;
    // Half of the strip's height of 70, so its lower edge lies on the bottom edge of the screen at
    // any aspect ratio.
    bottom->offset = {0.0f, 35.0f};
    ui.downBg = down->gameObject();
}

}  // namespace

// The DeadUI component is added before the builders run, since they fill its fields and bind the
// button clicks to it.
void BuildDeadUI(engine::GameObject& root, UIManager& manager) {
    engine::GameObject* screen = UIPanel(&root, "DeadUI", 10)->gameObject();
    auto* ui = screen->AddComponent<DeadUI>();
    // The values follow the field order of UIState: form, type, mask. With Lucency the mask keeps
    // the 0.86 alpha it is given below; Opacity would make it fully opaque on opening.
    ui->state = {UIForm::DeadUI, UIType::FullScreen, UIBgMaskType::Lucency};
    ui->bgMask = UIMask(screen, "BgMask", UIPalette::Night(0.86f), 0)->gameObject();
    BuildCenter(screen, *ui);
    BuildButtons(screen, *ui);
    // The finished screen starts hidden and has to be activated to show.
    screen->SetActive(false);
    // The manager holds this screen under the name failUI.
    manager.failUI = screen;
}
