// The tips over play: the first death's tip mask (a tap before 2 s does nothing, then it continues the
// run), its highlighted hazard, the smash label and the toast.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/Camera.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"
#include "engine/ui/widgets/Label.h"
#include "engine/ui/widgets/Sprite.h"
#include "game/ui/ShockEffect.h"
#include "game/ui/TipMask.h"
#include "game/ui/ToastLabel.h"
#include "ui_screens_scene.h"

namespace {

using screens_test::MessageLog;
using screens_test::ScreensScene;

// Must differ from TipMask::TipLayer, or the move to the tip layer and back could not be told from
// no move at all.
constexpr int kPieceLayer = 8;

// A hazard piece of the tower: its own layer and the hazards' shared material.
engine::GameObject* HazardPiece(ScreensScene& s, const std::shared_ptr<engine::Material>& material) {
    engine::GameObject* piece = s.scene.CreateGameObject("piece");
    piece->SetLayer(kPieceLayer);
    // The material is shared, not copied for the piece, so a test can follow the blink through the
    // pointer it kept.
    piece->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(material);
    return piece;
}

// The store holds no first-death flag, so this fail opens the tip mask. The tests that want an
// ordinary run store the flag first.
TEST(TipMask, ATapContinuesTheRunOnlyAfterTwoSeconds) {
    engine::MemorySettingsStore store;
    MessageLog log;
    ScreensScene s(store);
    s.Frame();
    // The index runs 0 to 4 twice, which is two whole rings and so 2 points at level 1. The score
    // check after the revive relies on it.
    for (int i = 0; i < 10; ++i) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, i % 5);
    s.Broadcast(ConstantVar::Messenger_GameFail);
    TipMask* tip = TipMask::Instance();
    ASSERT_TRUE(tip->GetIsOpen());
    EXPECT_FALSE(s.Active("UIRoot/TipMask/ContinueTip"));
    // The three early taps fall at about 0, 1.0 and 1.8 s. The 0.3 s wait after them passes the 2
    // s mark, where the hint appears and a tap counts.
    s.Tap("TipMask/Mask");
    s.Wait(1.0f);
    s.Tap("TipMask/Mask");
    s.Wait(0.8f);
    s.Tap("TipMask/Mask");
    EXPECT_EQ(log.Count(ConstantVar::Messenger_Revive), 0) << "taps in the first 2 s";
    EXPECT_TRUE(tip->GetIsOpen());
    s.Wait(0.3f);
    EXPECT_TRUE(s.Active("UIRoot/TipMask/ContinueTip"));
    s.Tap("TipMask/Mask");
    EXPECT_EQ(log.Count(ConstantVar::Messenger_Revive), 1);
    EXPECT_FALSE(tip->GetIsOpen());
    EXPECT_FALSE(s.Active("UIRoot/TipMask/Mask")) << "the mask no longer takes touches";
    EXPECT_EQ(GameUI::CurrScore(), 2) << "the run goes on with its score";
    EXPECT_TRUE(GameController::IsGameActive());
    EXPECT_TRUE(GameController::GetIsHasSurvive());
    // One opening and one closing in the trace show that the ignored taps did not close and reopen
    // the mask in between.
    const auto events = s.ScreenEvents();
    EXPECT_EQ(screens_test::CountOf(events, "TipMask+"), 1);
    EXPECT_EQ(screens_test::CountOf(events, "TipMask-"), 1);
}

TEST(TipMask, TheHazardGoesToTheTipCamerasLayerBlinksAndIsGivenBack) {
    engine::MemorySettingsStore store;
    ScreensScene s(store);
    s.Frame();
    const engine::Color hazard{0.2f, 0.1f, 0.15f, 1.0f};
    auto material = std::make_shared<engine::Material>("RingGradient", "Piano_Black_Fail");
    // Set before the fail, so that this is the colour the mask has to give back when it closes.
    material->SetColor(TipMask::TopColor, hazard);
    engine::GameObject* piece = HazardPiece(s, material);
    s.Broadcast(ConstantVar::Messenger_GameFail);
    // The test hands over the piece itself, after the fail has opened the mask.
    TipMask::Instance()->SetMaskPos(piece);
    EXPECT_EQ(piece->layer(), TipMask::TipLayer);
    engine::GameObject* tipCamera = s.Find("TipCamera");
    ASSERT_NE(tipCamera, nullptr) << "the tip camera is on";
    EXPECT_TRUE(tipCamera->GetComponent<engine::Camera>()->SeesLayer(TipMask::TipLayer));
    EXPECT_FALSE(tipCamera->GetComponent<engine::Camera>()->SeesLayer(kPieceLayer));
    s.Wait(0.25f);
    EXPECT_NE(material->GetColor(TipMask::TopColor), hazard) << "blinking";
    // With the 0.25 s before it, this passes the 2 s during which the mask ignores taps.
    s.Wait(2.0f);
    s.Tap("TipMask/Mask");
    EXPECT_EQ(material->GetColor(TipMask::TopColor), hazard);
    EXPECT_EQ(piece->layer(), kPieceLayer) << "back on its own layer";
    // Find returning null is the sign that the camera is off again, just as a non-null result
    // above meant it was on.
    EXPECT_EQ(s.Find("TipCamera"), nullptr);
}

// The arrow points up at the piece from 170 units below it, centred; "Tap to continue" lies under the
// arrow's caption, or above the piece where the screen ends first.
TEST(TipMask, TheArrowSitsUnderThePieceAndTheHintClearOfItsCaption) {
    struct Case {
        float pieceY;    // world height of the piece, seen by the tip camera from 10 units away
        bool hintBelow;  // the hint under the caption
    } cases[] = {{0.0f, true}, {2.0f, true}, {-2.5f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pieceY);
        // A new store for each case makes each fail a first death again; otherwise the mask would
        // not open for the later cases.
        engine::MemorySettingsStore store;
        ScreensScene s(store);
        s.Frame();
        auto material = std::make_shared<engine::Material>("RingGradient", "Piano_Black_Fail");
        engine::GameObject* piece = HazardPiece(s, material);
        // Placed before SetMaskPos, which lays out the arrow. The x of 1.5 is off centre on
        // purpose: the arrow must stay at x = 0 and follow the piece in height only.
        piece->transform()->SetPosition({1.5f, c.pieceY, 10.0f});
        s.Broadcast(ConstantVar::Messenger_GameFail);
        TipMask* tip = TipMask::Instance();
        tip->SetMaskPos(piece);
        engine::UiRoot* canvas = s.Find("UIRoot")->GetComponent<engine::UiRoot>();
        // The expected height takes two steps, from the world to screen pixels through the main
        // camera, then from pixels to canvas units through the canvas's fit. The constants of
        // TipMask are in canvas units.
        const engine::Vector3 screen = tip->mainCamera->WorldToScreenPoint(piece->transform()->position());
        const float pieceCanvasY = canvas->fit().ScreenToCanvas({screen.x, screen.y}).y;
        const engine::Vector3 arrow = tip->tipUI->transform()->localPosition();
        EXPECT_EQ(arrow.x, 0.0f);
        EXPECT_NEAR(arrow.y, pieceCanvasY - TipMask::TipBelowPiece, 0.01f);
        ASSERT_TRUE(tip->continueTip);
        const float hintY = tip->continueTip->transform()->localPosition().y;
        if (c.hintBelow) {
            EXPECT_NEAR(hintY, arrow.y - TipMask::HintBelowTip, 0.01f);
        } else {
            EXPECT_NEAR(hintY, pieceCanvasY + TipMask::HintAbovePiece, 0.01f);
        }
        // Canvas y is measured from the centre, so the lower edge of the screen is minus half the
        // visible height. This is the limit that sends the hint above the piece in the -2.5 case.
        EXPECT_GT(hintY, -canvas->fit().VisibleSize().y * 0.5f) << "on the screen";
    }
}

TEST(TipMask, TheBlinkPulsesOncePerSecond) {
    const engine::Color ori{0, 0, 0, 1}, to{1, 1, 1, 1}, last{0.3f, 0.3f, 0.3f, 1};
    struct Case {
        float timer;
        // With a half period of 0.5 s the colour climbs from ori to to and returns: 0.25 / 0.5
        // gives 0.5, and 0.75 is halfway back. At exactly 1.0 the result is last (0.3), and at 1.1
        // it is ori again, not 0.2 of a new climb. The colours are greys, so checking r is enough.
        float grey;
    } cases[] = {{0.0f, 0.0f}, {0.25f, 0.5f}, {0.5f, 1.0f}, {0.75f, 0.5f}, {1.0f, 0.3f}, {1.1f, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(TipMask::BlinkColor(c.timer, 0.5f, ori, to, last).r, c.grey, 1e-5f) << c.timer;
}

TEST(ShockEffect, TheTextGrowsWithTheStreakAndStopsAtTheLast) {
    ShockEffect fx;
    fx.uiSpriteNameArr = {"a", "b", "c"};
    fx.uiLabelTextArr = {"smash.2", "smash.3", "smash.4"};
    struct Case {
        int rings;
        const char* text;
    } cases[] = {{0, "Double!"}, {2, "Double!"}, {3, "Triple!"}, {4, "Wonderful!"}, {40, "Wonderful!"}};
    // The results match an index of rings - 2 held within the list: 0 gives -2, held at 0; 3 gives
    // 1; 40 gives 38, held at the last entry, 2.
    for (const Case& c : cases) EXPECT_EQ(fx.TextFor(c.rings), c.text) << c.rings;
    {
        // The inner block ends the Chinese texts here, since the checks after it expect English
        // again.
        screens_test::InLanguage chinese(Language::Chinese);
        EXPECT_EQ(fx.TextFor(3), "三连击！");
    }
    // There are still three sprite names, so the text must be limited by its own list: 4 rings
    // would ask for entry 2 but get entry 0. An empty list gives an empty text.
    fx.uiLabelTextArr = {"smash.2"};
    EXPECT_EQ(fx.TextFor(4), "Double!") << "a shorter text list is never read past its end";
    fx.uiLabelTextArr.clear();
    EXPECT_EQ(fx.TextFor(4), "");
}

TEST(ShockEffect, ASmashScoresAndShowsItsLabel) {
    engine::MemorySettingsStore store;
    store.SetInt(GameController::GameController_FirstDead, 1);
    store.SetInt(ConstantVar::PlayerPrefs_CurrLevel, 2);
    ScreensScene s(store);
    s.Frame();
    // The 15 counts pass events, five to a ring, so this is three rings: a score of (3 + 1) x 2 =
    // 8, and "Triple!" on the label.
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform_Shock, 15, true);
    EXPECT_EQ(GameUI::CurrScore(), 8) << "(15 / 5 + 1) x level 2";
    auto labels = s.Find("UIRoot/GameUI/TopUI")->GetComponentsInChildren<ShockEffect>();
    // An assertion that ends the test, because labels[0] is read next.
    ASSERT_EQ(labels.size(), 1u);
    EXPECT_EQ(labels[0]->mUILabel->text, "Triple!");
    s.Wait(3.1f);
    EXPECT_TRUE(s.Find("UIRoot/GameUI/TopUI")->GetComponentsInChildren<ShockEffect>().empty());
}

TEST(Toast, ASecondToastWithinThreeSecondsRestartsIt) {
    engine::MemorySettingsStore store;
    ScreensScene s(store);
    s.Frame();
    ToastLabel* toast = ToastLabel::Instance();
    engine::Widget* root = s.Find("UIRoot/Toast/ToastRoot")->GetComponent<engine::Widget>();
    engine::Label* text = s.Find("UIRoot/Toast/ToastRoot/Text")->GetComponent<engine::Label>();
    toast->ShowLabel(ToastLabel::ToastType::Normal);
    EXPECT_EQ(text->text, "Normal");
    EXPECT_EQ(text->color, ToastLabel::typeColor[0]);
    // The second toast comes while the first still has a second to run. If the first one's timer
    // went on, the toast would be gone at 3.5 s; instead it fades 3 s after the second, which the
    // last wait passes at 3.1 s.
    s.Wait(2.0f);
    toast->ShowLabel(ToastLabel::ToastType::Endless);
    EXPECT_EQ(text->text, "Endless");
    s.Wait(1.5f);
    EXPECT_GT(root->alpha(), 0.9f) << "3.5 s after the first, 1.5 s after the second";
    s.Wait(1.6f);
    EXPECT_EQ(root->alpha(), 0.0f);
}

}  // namespace
