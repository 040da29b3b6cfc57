// The toast over the HUD and the tip mask of the first death.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/Camera.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/tween/TweenAlpha.h"
#include "engine/ui/tween/TweenPosition.h"
#include "engine/ui/tween/TweenScale.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Panel.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/TipMask.h"
#include "game/ui/ToastLabel.h"
#include "game/ui/UISprites.h"
#include "game/ui/lang/Captions.h"
#include "game/ui/lang/Lang.h"
#include "game/ui/layout/ScreenLayouts.h"
#include "game/ui/layout/UIPalette.h"

void BuildToast(engine::GameObject& root) {
    engine::GameObject* holder = UIPanel(&root, "Toast", 5)->gameObject();
    engine::GameObject* toastRoot = UIObject(holder, "ToastRoot", {0.0f, -14.0f});
    auto* rootWidget = toastRoot->AddComponent<engine::Widget>();
    rootWidget->SetAlpha(0.0f);
    engine::Label* text = UILabel(toastRoot, "Text", "", {}, 46.0f, 6, UIPalette::Text());
    text->effect = engine::LabelEffect::Outline;

    engine::GameObject* best = UIObject(holder, "NewBest", {0.0f, -150.0f});
    auto* bestWidget = best->AddComponent<engine::Widget>();
    bestWidget->SetAlpha(0.0f);
    engine::Label* bestText =
        UILabel(best, "Text", Lang::Get(ToastLabel::typeText[2]), {}, 44.0f, 6, ToastLabel::typeColor[2]);
    bestText->effect = engine::LabelEffect::Outline;
    bestText->effectColor = ToastLabel::typeEffectColor[2];

    // Its fields are set before it wakes up: it collects its tweens then.
    holder->SetActive(false);
    auto* toast = holder->AddComponent<ToastLabel>();
    toast->mUIWidget = rootWidget;
    toast->uiLabelArr = {text};
    // The game-type toast pops up and fades out before its 3 s are over.
    toast->tsArr = {UITweenScale(toastRoot, 0.6f, 1.0f, 0.25f)};
    toast->taArr = {UITweenAlpha(toastRoot, 1.0f, 0.0f, 0.5f, 2.3f)};
    toast->newBestUIWidget = bestWidget;
    // The new best lands under the smash text, clear of the score and the "+N" band above it.
    toast->newBestTP = UITweenPosition(best, {0.0f, -200.0f}, {0.0f, -150.0f}, 0.4f);
    toast->newBestTS = UITweenScale(best, 0.5f, 1.0f, 0.4f);
    toast->newBestTA = UITweenAlpha(best, 1.0f, 0.0f, 0.6f, 1.6f);
    holder->SetActive(true);
}

void BuildTipMask(engine::GameObject& root, std::shared_ptr<engine::Material> hazards) {
    engine::GameObject* holder = UIPanel(&root, "TipMask", 50)->gameObject();
    engine::Widget* mask = UIMask(holder, "Mask", Rgb(0, 0, 0, 0.72f), 0);
    // The arrow's chevrons point right in the atlas: turned a quarter, they point up at the piece above.
    // Its caption turns back and sits under it.
    engine::Sprite* tip = UISprite(holder, "TipUI", UISprites::Arrow, {}, {64.0f, 48.0f}, 2);
    tip->transform()->SetLocalEulerAngles({0.0f, 0.0f, 90.0f});
    engine::Label* caption = UILabel(tip->gameObject(), "Text", Lang::Get(Captions::TipCaption),
                                     {-56.0f, 0.0f}, 28.0f, 3, UIPalette::Text());
    caption->transform()->SetLocalEulerAngles({0.0f, 0.0f, -90.0f});
    engine::Label* hint = UILabel(holder, "ContinueTip", Lang::Get(Captions::TapToContinue), {0.0f, -300.0f},
                                  30.0f, 3, UIPalette::Gold());
    auto* pulse = UITweenAlpha(hint->gameObject(), 1.0f, 0.35f, 0.7f);
    pulse->style = engine::Tweener::Style::PingPong;
    pulse->SetEnabled(true);

    // The tip camera draws the piece that killed the ball above the dark mask (its depth is above the UI
    // canvas's); it sees the tip layer only.
    engine::GameObject* cameraObject = root.scene().CreateGameObject("TipCamera");
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->cullingMask = 1 << TipMask::TipLayer;
    camera->clearFlags = engine::CameraClearFlags::Depth;
    camera->depth = 10.0f;

    holder->SetActive(false);
    auto* tipMask = holder->AddComponent<TipMask>();
    tipMask->tipMask = mask;
    tipMask->failAreaMat = std::move(hazards);
    tipMask->tipUI = tip;
    tipMask->ta = UITweenAlpha(tip->gameObject(), 0.0f, 1.0f, 0.3f);
    tipMask->mainCamera = camera;
    tipMask->uiCamera = root.GetComponent<engine::UiRoot>();
    tipMask->continueTip = hint->gameObject();
    auto* button = mask->gameObject()->AddComponent<engine::Button>();
    button->onClick.Add(UICall(tipMask, &TipMask::ClickMask));
    holder->SetActive(true);
}
