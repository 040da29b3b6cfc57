/*
 * Builds the theme pick scene in one pass: the camera and the canvas, then both backgrounds, the
 * controller that switches them, and last the title and the buttons. The controller has to exist
 * before the buttons, because their click callbacks are bound to the pointer its creation returns.
 */
#include "game/scene/ChangeSceneBuild.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/scene/ChangeScene.h"
#include "game/ui/BuildScreens.h"
#include "game/ui/UIBuild.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"

namespace {

// A theme's background: the whole screen in its colour, with a ball of its sport large and faint in the
// middle.
engine::GameObject* Background(engine::GameObject* root, const char* name, engine::Color top,
                               engine::Color ball, const char* icon) {
    engine::GameObject* bg = UIObject(root, name);
    UIFullScreen(bg, "Colour", top, 0, false);
    UISprite(bg, "Ball", icon, {0, 60}, {360, 360}, 1, ball);
    return bg;
}

// A theme button: a ball of its sport beside its name.
void ThemeButton(engine::GameObject* root, const char* name, ButtonLook look, std::string_view caption,
                 const char* icon, float y, std::function<void()> onClick) {
    engine::Button* button =
        UIButton(root, name, look, Lang::Get(caption), {40, y}, {300, 96}, 10, std::move(onClick));
    // The icon is a child of the button, so its x counts from the button's: 40 - 190 = -150.
    // Measured from their centres, the icon spans -192 to -108 and the button -110 to 190, which
    // leaves the pair about centred on the screen.
    UISprite(button->gameObject(), "Icon", icon, {-190, 0}, {84, 84}, 12);
}

}  // namespace

void BuildChangeScene(engine::Scene& scene) {
    engine::GameObject* eye = scene.CreateGameObject("Main Camera");
    eye->AddComponent<engine::Camera>()->backgroundColor = Rgb(18, 16, 32);

    engine::GameObject* root = BuildUiCanvas(scene, 1.0f);
    ChangeScene prototype;
    prototype.basketballBg =
        Background(root, "basketballBg", Rgb(214, 104, 36), {1, 1, 1, 0.22f}, "ball_icon_02");
    prototype.footballBg = Background(root, "footballBg", Rgb(38, 140, 72), {1, 1, 1, 0.22f}, "ball_icon_26");
    // The basketball background stays on, matching the controller's default theme, so a play click
    // without a pick leads to the theme on show.
    prototype.footballBg->SetActive(false);
    // Passing the filled prototype gives the controller both backgrounds from its creation.
    auto* pick = scene.CreateGameObject("ChangeScene")->AddComponent<ChangeScene>(prototype);

    UILabel(root, "Title", Lang::Get(Captions::PickTitle), {0, 300}, 44, 20, engine::colors::white);
    ThemeButton(root, "Basketball", UISprites::Yellow, Captions::PickBasketball, "ball_icon_02", -60,
                UICall(pick, &ChangeScene::ClickBasketball));
    // At 120 below the first button, and with both 96 high, a gap of 24 is left.
    ThemeButton(root, "FootBall", UISprites::Green, Captions::PickFootball, "ball_icon_26", -180,
                UICall(pick, &ChangeScene::ClickFootBall));
    UIButton(root, "Play", UISprites::Blue, Lang::Get(Captions::PickPlay), {0, -320}, {260, 100}, 10,
             UICall(pick, &ChangeScene::ClickPlay));
}
