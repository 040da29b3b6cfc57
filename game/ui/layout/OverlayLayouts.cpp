// What lies over every screen: the curtains between runs, the black and white veils, the dev host's
// simulated ads and the mark of a paused game.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/AdMaskTransit.h"
#include "game/ui/AdOverlayUI.h"
#include "game/ui/BlackMaskTransit.h"
#include "game/ui/PauseMark.h"
#include "game/ui/TransitionUI.h"
#include "game/ui/TransitionUI1.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISprites.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "game/ui/layout/ScreenLayouts.h"
#include "game/ui/layout/UIPalette.h"

namespace {

// Each builder here hangs a panel under the UI root, fills it through the UI helpers and stores
// pointers to the pieces in the component that drives them. Panel depth decides what covers what:
// curtains at 60 and 61, the black mask at 70, the ads at 90 and the pause mark at 100. Nothing
// but the black mask is left showing: the other parts end up switched off or, for the two veils,
// fully transparent. Where a child is switched off instead of the panel, the component beside it
// stays on an active object and can show the child later.
constexpr float kCurtainSeconds = 0.35f;
// Wide enough for any screen shape; tall enough that the two halves overlap in the middle.
constexpr engine::Vector2 kHalfSize{1600.0f, 440.0f};

// Two halves that slide in from the top and the bottom edges, and the eight loading dots.
CurtainPanels CurtainParts(engine::GameObject* curtain) {
    // On the 800-unit canvas, which reaches 400 up and down from the centre, a half 440 tall
    // centred at 640 spans 420 to 860, just out of sight. Closed at 200 it spans -20 to 420, and
    // the bottom half mirrors it, so they overlap by 40 units. Changing the height or either end
    // of the slide can open a gap or leave an edge showing.
    CurtainPanels parts;
    engine::Sprite* top =
        UISprite(curtain, "Top", UISprites::Solid, {0.0f, 640.0f}, kHalfSize, 1, UIPalette::Night());
    engine::Sprite* bottom =
        UISprite(curtain, "Bottom", UISprites::Solid, {0.0f, -640.0f}, kHalfSize, 1, UIPalette::Night());
    parts.bg01Tween = UITweenPosition(top->gameObject(), {0.0f, 640.0f}, {0.0f, 200.0f}, kCurtainSeconds);
    parts.bg02Tween =
        UITweenPosition(bottom->gameObject(), {0.0f, -640.0f}, {0.0f, -200.0f}, kCurtainSeconds);
    // Both halves get the same curve and duration, so they meet in step; the easing starts and
    // ends the slide at rest.
    for (engine::TweenPosition* t : {parts.bg01Tween.get(), parts.bg02Tween.get()})
        t->curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::GameObject* loading = UIObject(curtain, "Loading");
    for (int i = 0; i < CurtainPanels::LoadingElementCount; ++i) {
        // Sine goes to x and cosine to y, so dot 0 sits at the top and the rest follow clockwise:
        // i = 2 gives a quarter turn and lands at (36, 0). The order in loadingElements is
        // therefore the order round the circle.
        const float angle = static_cast<float>(i) * 6.2831853f / CurtainPanels::LoadingElementCount;
        engine::Vector2 at{std::sin(angle) * 36.0f, std::cos(angle) * 36.0f};
        parts.loadingElements.emplace_back(UISprite(loading, "Dot" + std::to_string(i), UISprites::Dot, at,
                                                    {14.0f, 14.0f}, 2, UIPalette::Text()));
    }
    parts.loadSingleColor = UIPalette::Gold();
    parts.loadOtherColor = Rgb(255, 255, 255, 0.3f);
    parts.loading = loading;
    // Switching off the parent hides the eight dots together, so the curtain can close without
    // them.
    loading->SetActive(false);
    return parts;
}

}  // namespace

void BuildCurtains(engine::GameObject& root, UIManager& manager) {
    engine::GameObject* holder = UIPanel(&root, "TransitionUI1", 60)->gameObject();
    auto* curtain = holder->AddComponent<TransitionUI1>();
    engine::GameObject* body = UIObject(holder, "Curtain");
    // With alpha 0 the blocker draws nothing visible. As a child of the body it comes and goes
    // with the curtain.
    engine::Widget* blocker = UIMask(body, "Blocker", Rgb(0, 0, 0, 0.0f), 0);
    curtain->touchBlocker = blocker->gameObject();
    curtain->panels = CurtainParts(body);
    curtain->curtain = body;
    body->SetActive(false);
    manager.transitionUI1 = curtain;

    // This curtain has its own set of parts, one depth above the first. Unlike that one, its
    // component sits on the very object that is switched off, and the manager keeps the object,
    // not the component.
    engine::GameObject* screen = UIPanel(&root, "TransitionUI", 61)->gameObject();
    auto* managed = screen->AddComponent<TransitionUI>();
    managed->state = {UIForm::TransitionUI, UIType::Queue, UIBgMaskType::Transparent};
    managed->bgMask = UIMask(screen, "BgMask", Rgb(0, 0, 0, 0.0f), 0)->gameObject();
    managed->panels = CurtainParts(screen);
    screen->SetActive(false);
    manager.transitionUI = screen;
}

void BuildBlackMasks(engine::GameObject& root) {
    engine::GameObject* black = UIPanel(&root, "BlackMaskTransit", 70)->gameObject();
    engine::Sprite* mask = UIFullScreen(black, "BlackMask", Rgb(0, 0, 0), 0, false);
    // The panel is off while the component is added, so the component wakes at the second
    // SetActive with blackMask already set.
    black->SetActive(false);
    black->AddComponent<BlackMaskTransit>()->blackMask = mask;
    black->SetActive(true);

    engine::Panel* panel = UIPanel(&root, "AdMaskTransit", AdMaskTransit::BlackDepth);
    engine::GameObject* veils = panel->gameObject();
    // Both veils start at alpha 0 and this panel stays active, so they are present but invisible
    // until a tween or the component raises their alpha.
    engine::Sprite* white = UIFullScreen(veils, "WhiteMask", Rgb(255, 255, 255, 0.0f), 0, false);
    engine::Sprite* dark = UIFullScreen(veils, "BlackMask", Rgb(0, 0, 0, 0.0f), 0, false);
    auto* veil = veils->AddComponent<AdMaskTransit>();
    veil->uiPanel = panel;
    veil->whiteMask = white;
    veil->blackMask = dark;
    // The fades start from 0.01, not from the 0 the sprites are built with, and reach full cover
    // in 0.3 s.
    veil->whiteMaskTween = UITweenAlpha(white->gameObject(), 0.01f, 1.0f, 0.3f);
    veil->blackMaskTween = UITweenAlpha(dark->gameObject(), 0.01f, 1.0f, 0.3f);
}

void BuildAdOverlay(engine::GameObject& root) {
    engine::GameObject* holder = UIPanel(&root, "AdOverlay", 90)->gameObject();
    auto* ads = holder->AddComponent<AdOverlayUI>();
    engine::GameObject* overlay = UIObject(holder, "Overlay");
    UIMask(overlay, "Shade", Rgb(6, 8, 18, 0.94f), 0);
    engine::Sprite* card = UISprite(overlay, "Card", UISprites::Panel, {}, {380.0f, 300.0f}, 1);
    card->type = engine::SpriteType::Sliced;
    ads->title =
        UILabel(overlay, "Title", Lang::Get(Captions::AdTitle), {0.0f, 90.0f}, 34.0f, 2, UIPalette::Night());
    UILabel(overlay, "Note", Lang::Get(Captions::AdNote), {0.0f, 48.0f}, 20.0f, 2, UIPalette::Ink());
    ads->countdown = UILabel(overlay, "Countdown", "", {0.0f, -6.0f}, 48.0f, 2, UIPalette::Night());
    // The click goes to the component on the holder, which stays active when the overlay is
    // hidden.
    engine::Button* skip = UIButton(overlay, "AdSkipBtn", UISprites::Blue, Lang::Get(Captions::AdSkip),
                                    {0.0f, -96.0f}, {160.0f, 64.0f}, 2, UICall(ads, &AdOverlayUI::ClickSkip));
    ads->skipBtn = skip->gameObject();
    ads->overlay = overlay;
    // The card, labels and button vanish together with the overlay, while the component on the
    // holder keeps running.
    overlay->SetActive(false);
}

void BuildPauseMark(engine::GameObject& root) {
    engine::GameObject* holder = UIPanel(&root, "PauseMark", 100)->gameObject();
    auto* pause = holder->AddComponent<PauseMark>();
    // The mark is a child of its own so that hiding it leaves PauseMark on an active object.
    engine::GameObject* mark = UIObject(holder, "Mark");
    UIMask(mark, "Shade", UIPalette::Night(0.7f), 0);
    engine::Label* title =
        UILabel(mark, "Title", Lang::Get(Captions::PausedTitle), {0.0f, 40.0f}, 56.0f, 2, UIPalette::Text());
    title->effect = engine::LabelEffect::Outline;
    title->effectColor = UIPalette::Night(0.9f);
    UILabel(mark, "Hint", Lang::Get(Captions::PausedHint), {0.0f, -24.0f}, 26.0f, 2, UIPalette::Gold());
    pause->mark = mark;
    mark->SetActive(false);
}
