// The skin gallery: a title and the unlocked count along the top, the back button in the top-left corner,
// and below them the scrolling grid of skin cells, three to a row, over the dark night mask.
#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Grid.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/ScrollView.h"
#include "engine/ui/widgets/Sprite.h"
#include "engine/ui/widgets/UiAnchor.h"
#include "game/skins/BallStateUI.h"
#include "game/skins/BallUI.h"
#include "game/skins/SkinLayouts.h"
#include "game/ui/LayoutFit.h"
#include "game/ui/UIBuild.h"
#include "game/ui/UIManager.h"
#include "game/ui/UISprites.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "game/ui/layout/UIPalette.h"

namespace {

constexpr int kGalleryDepth = 20;
constexpr engine::Vector2 kListSize{450.0f, 640.0f};
// The list's top edge in the body's coordinates. With a height of 640 it reaches from 270 down to
// -370.
constexpr float kListTop = 270.0f;
// Three cells take 438 of the list's 450 units of width, and three rows take 630 of its 640 units
// of height. A wider cell needs a wider list or fewer columns.
constexpr float kCellWidth = 146.0f, kCellHeight = 210.0f;

// Builds the scrolling list and stores its scroll view and grid in the BallUI. SpawnItems returns
// at once without a grid, so the gallery would stay empty if that reference were not set.
void BuildList(engine::GameObject* body, BallUI& ui) {
    // Larger than the list by 12 each way, 462 by 652 around the same centre, which leaves a
    // border of 6 on every side.
    UISprite(body, "ListBg", UISprites::PanelDark, {0.0f, kListTop - kListSize.y * 0.5f},
             {kListSize.x + 12.0f, kListSize.y + 12.0f}, 1)
        ->type = engine::SpriteType::Sliced;
    engine::Panel* window = UIPanel(body, "ScrollView", kGalleryDepth + 1);
    // Elements are placed by their centre, so the window sits half its height below the top edge:
    // 270 - 320 = -50.
    window->transform()->SetLocalPosition({0.0f, kListTop - kListSize.y * 0.5f, 0.0f});
    window->SetSize(kListSize);
    // Cuts off rows outside the window, which would otherwise draw over the title and the count
    // while scrolling.
    window->clipping = true;
    // Under the cells: drags between them scroll too.
    engine::GameObject* dragArea = UIObject(window->gameObject(), "DragArea");
    auto* area = dragArea->AddComponent<engine::Widget>();
    area->SetSize(kListSize);
    area->colliderEnabled = true;
    auto* scroll = window->gameObject()->AddComponent<engine::ScrollView>();
    // Puts the grid's origin half a cell below the window's top edge, at 320 - 105 = 215, so that
    // a first row centred on it touches the edge.
    engine::GameObject* content =
        UIObject(window->gameObject(), "Grid", {0.0f, kListSize.y * 0.5f - kCellHeight * 0.5f});
    auto* grid = content->AddComponent<engine::Grid>();
    grid->maxPerLine = 3;
    grid->cellWidth = kCellWidth;
    grid->cellHeight = kCellHeight;
    grid->pivot = engine::Pivot::Top;
    // The scroll view moves this child, while the window and its drag area stay in place.
    scroll->content = content->transform();
    ui.uiScrollView = scroll;
    ui.uiGrid = grid;
}

}  // namespace

// Builds the gallery without any cells; BallUI::Init spawns those on opening, when the player's
// data is read.
void BuildBallUI(engine::GameObject& root, UIManager& manager) {
    engine::GameObject* screen = UIPanel(&root, "BallUI", kGalleryDepth)->gameObject();
    auto* ui = screen->AddComponent<BallUI>();
    ui->state = {UIForm::BallUI, UIType::Window, UIBgMaskType::Opacity};
    // Depth 0 keeps the mask below the labels at 2 and the back button at 3.
    ui->bgMask = UIMask(screen, "BgMask", UIPalette::Night(), 0)->gameObject();

    engine::GameObject* body = UIObject(screen, "Body");
    // Only the body is fitted to the window. The mask and the back corner hang from the screen
    // itself and so do not take on its scale.
    body->AddComponent<FitScale_Windows>();
    UILabel(body, "Title", Lang::Get(Captions::GalleryTitle), {0.0f, 348.0f}, 40.0f, 2, UIPalette::Gold());
    // Uses the same markup as UpdateProcessLabel, which replaces this text once the cells exist.
    ui->process = UILabel(body, "Process", "[fff3c3]0[-]/0", {0.0f, 306.0f}, 28.0f, 2, UIPalette::Dim());
    BuildList(body, *ui);

    engine::GameObject* corner = UIObject(screen, "BackCorner");
    auto* anchor = corner->AddComponent<engine::UiAnchor>();
    anchor->side = engine::Pivot::TopLeft;
    // Moves the corner 50 units in from the left and 50 down. Half the 72 unit button is 36, so 14
    // units remain to each edge.
    anchor->offset = {50.0f, -50.0f};
    engine::Button* back = UIButton(corner, "BallUIBackBtn", UISprites::Round, "", {}, {72.0f, 72.0f}, 3,
                                    UICall(ui, &BallUI::ClickHideBtn));
    // Draws the round picture whole, not in slices as the stretched panels are.
    back->gameObject()->GetComponent<engine::Sprite>()->type = engine::SpriteType::Simple;
    UISprite(back->gameObject(), "Icon", UISprites::Back, {}, {44.0f, 44.0f}, 4);

    // Switched off only after everything is attached; the manager keeps the inactive screen so
    // that it can be opened later.
    screen->SetActive(false);
    manager.ballUI = screen;
}

// The skin detail: a card with the skin's picture, its description and progress, and an OK button.
void BuildBallStateUI(engine::GameObject& root, UIManager& manager) {
    engine::GameObject* screen = UIPanel(&root, "BallStateUI", UIManager::QueueBaseDepth)->gameObject();
    auto* ui = screen->AddComponent<BallStateUI>();
    ui->state = {UIForm::BallStateUI, UIType::Queue, UIBgMaskType::Transparent};
    ui->bgMask = UIMask(screen, "BgMask", Rgb(0, 0, 0, 0.55f), 0)->gameObject();
    engine::GameObject* body = UIObject(screen, "Body");
    body->AddComponent<FitScale_Windows>();
    UISprite(body, "Card", UISprites::Panel, {}, {360.0f, 380.0f}, 1)->type = engine::SpriteType::Sliced;
    // The icon, the empty description and "0/0" are only starting values; BallStateUI::InitUI
    // writes over them through these three references.
    ui->ballUISprite = UISprite(body, "Icon", "ball_icon_01", {0.0f, 80.0f}, {120.0f, 120.0f}, 2);
    ui->desc = UILabel(body, "Desc", "", {0.0f, -20.0f}, 24.0f, 2, UIPalette::Night());
    ui->process = UILabel(body, "Process", "0/0", {0.0f, -62.0f}, 28.0f, 2, UIPalette::Ink());
    // The button's lower edge lies at -136 - 32 = -168, inside the card, which ends at -190.
    // Moving it or shrinking the card has to keep that margin.
    UIButton(body, "BallStateOKBtn", UISprites::Green, "OK", {0.0f, -136.0f}, {150.0f, 64.0f}, 2,
             UICall(ui, &BallStateUI::ClickOKBtn));
    screen->SetActive(false);
    manager.ballStateUI = screen;
}
