// The quit and rate prompts: a card in the middle of a dimmed screen, a line of text and two buttons.
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/LayoutFit.h"
#include "game/ui/QuitUI.h"
#include "game/ui/RateUI.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISprites.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "game/ui/layout/ScreenLayouts.h"
#include "game/ui/layout/UIPalette.h"

namespace {

// Builds two modal prompts on one shared frame: a builder makes the panel and its component,
// PromptBody adds the dimmed mask and the card, and the builder then puts labels and buttons on
// the returned body. Buttons call back into the prompt's component. Both prompts use the same
// queue depth and the same kind of state, and both are handed to the manager switched off, so they
// show once something activates them.
constexpr engine::Vector2 kButtonSize{150.0f, 64.0f};

// The dimmed mask and the animated card of a prompt.
engine::GameObject* PromptBody(engine::GameObject* screen, PromptUI& ui, const char* name,
                               engine::Vector2 size) {
    // The mask hangs on the screen and not on the body, so moving or scaling the body leaves the
    // dimming in place.
    ui.bgMask = UIMask(screen, "BgMask", Rgb(0, 0, 0, 0.55f), 0)->gameObject();
    engine::GameObject* body = UIObject(screen, name);
    // The body carries a widget of the card's own size, which gives the whole group one size and
    // one alpha to work with.
    body->AddComponent<engine::Widget>()->SetSize(size);
    engine::Sprite* card = UISprite(body, "Card", UISprites::Panel, {}, size, 1);
    // Slicing keeps the card's corners undistorted while the middle stretches to the size each
    // prompt passes in.
    card->type = engine::SpriteType::Sliced;
    ui.body = body;
    ui.fitScale_Windows = body->AddComponent<FitScale_Windows>();
    return body;
}

}  // namespace

void BuildQuitUI(engine::GameObject& root, UIManager& manager) {
    engine::GameObject* screen = UIPanel(&root, "QuitUI", UIManager::QueueBaseDepth)->gameObject();
    auto* ui = screen->AddComponent<QuitUI>();
    ui->state = {UIForm::QuitUI, UIType::Queue, UIBgMaskType::Transparent};
    engine::GameObject* body = PromptBody(screen, *ui, "QuitUIBg", {360.0f, 240.0f});
    UILabel(body, "Title", Lang::Get(Captions::QuitTitle), {0.0f, 50.0f}, 34.0f, 2, UIPalette::Night());
    // The two buttons are 150 wide and centred at -86 and 86, so they span -161 to -11 and 11 to
    // 161. That leaves 22 units between them and 19 to the edges of the 360-wide card; longer
    // captions or wider buttons have to fit in that.
    UIButton(body, "QuitBtn", UISprites::Yellow, Lang::Get(Captions::Quit), {-86.0f, -50.0f}, kButtonSize, 2,
             UICall(ui, &QuitUI::ClickQuitBtn));
    UIButton(body, "QuitCloseBtn", UISprites::Green, Lang::Get(Captions::PlayOn), {86.0f, -50.0f},
             kButtonSize, 2, UICall(ui, &QuitUI::ClickCloseBtn));
    // Switched off once everything below it is built. The manager knows this prompt as closeUI.
    screen->SetActive(false);
    manager.closeUI = screen;
}

void BuildRateUI(engine::GameObject& root, UIManager& manager) {
    engine::GameObject* screen = UIPanel(&root, "RateUI", UIManager::QueueBaseDepth)->gameObject();
    auto* ui = screen->AddComponent<RateUI>();
    ui->state = {UIForm::RateUI, UIType::Queue, UIBgMaskType::Transparent};
    engine::GameObject* body = PromptBody(screen, *ui, "RateUIBg", {380.0f, 270.0f});

    // The two pages share one body, so they use the same card and mask, and going from one to the
    // other is a matter of switching obj1 and obj2.
    engine::GameObject* first = UIObject(body, "Page1");
    UILabel(first, "Title", Lang::Get(Captions::RateTitle), {0.0f, 60.0f}, 34.0f, 2, UIPalette::Night());
    UIButton(first, "RateYesBtn", UISprites::Green, Lang::Get(Captions::RateYes), {-88.0f, -60.0f},
             kButtonSize, 2, UICall(ui, &RateUI::ClickYesBtn));
    UIButton(first, "RateCloseBtn", UISprites::Blue, Lang::Get(Captions::RateNo), {88.0f, -60.0f},
             kButtonSize, 2, UICall(ui, &RateUI::ClickCloseBtn));
    ui->obj1 = first;

    engine::GameObject* second = UIObject(body, "Page2");
    UILabel(second, "Title", Lang::Get(Captions::RateThanks), {0.0f, 78.0f}, 34.0f, 2, UIPalette::Night());
    UILabel(second, "Ask", Lang::Get(Captions::RateAsk), {0.0f, 34.0f}, 28.0f, 2, UIPalette::Ink());
    UIButton(second, "RateBtn", UISprites::Green, Lang::Get(Captions::RateNow), {-88.0f, -60.0f}, kButtonSize,
             2, UICall(ui, &RateUI::ClickRateBtn));
    // Later on this page and No on the first page run the same handler, so a change to
    // ClickCloseBtn affects both.
    UIButton(second, "RateLaterBtn", UISprites::Blue, Lang::Get(Captions::RateLater), {88.0f, -60.0f},
             kButtonSize, 2, UICall(ui, &RateUI::ClickCloseBtn));
    ui->obj2 = second;
    // The page's own flag is separate from the screen's: when the screen is activated, page one
    // shows and page two stays hidden.
    second->SetActive(false);
    screen->SetActive(false);
    manager.rateUI = screen;
}
