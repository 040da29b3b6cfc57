// The melody's name on the HUD: shown under the level label at each run start, gone 3.5 s later.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/Label.h"
#include "game/core/ConstantVar.h"
#include "game/core/Messenger.h"
#include "ui_screens_game.h"

TEST(MelodyName, ShowsTheRunsMelodyForThreeSecondsThenFades) {
    screens_test::WholeGame g;
    g.Frame();
    engine::GameObject* object = g.scene.Find("MelodyName");
    ASSERT_NE(object, nullptr);
    auto* label = object->GetComponent<engine::Label>();
    // Level 1 plays the first melody of the table.
    EXPECT_EQ(label->text, "Twinkle, Twinkle, Little Star");
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    g.Wait(2.9f);
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
    g.Wait(0.35f);
    EXPECT_GT(label->alpha(), 0.0f);
    EXPECT_LT(label->alpha(), 1.0f);
    g.Wait(0.3f);
    EXPECT_FLOAT_EQ(label->alpha(), 0.0f);
    // The next run start shows it again.
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    g.Frame();
    EXPECT_FLOAT_EQ(label->alpha(), 1.0f);
}
