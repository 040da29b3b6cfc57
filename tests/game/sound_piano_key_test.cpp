// Piano keys, headless: which contacts a key reacts to, the note it asks for, the dip and the pressed
// material for the length of the press, the light line's rise and fade, the hazard's light line alone,
// and the reset when the ring goes back to its pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/RingSectorCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/material/Material.h"
#include "engine/render/scene/MeshRenderer.h"
#include "game/audio/PianoKey.h"
#include "game/audio/SoundController.h"
#include "game/core/GameController.h"

using namespace engine;

namespace {

// Drives piano keys by calling their trigger handler directly, without moving a ball into them,
// then steps the scene at 60 frames a second and looks at the outcome: voices on the device, the
// melody index, the key's tilt and material, and the light line. The fixture prepares the static
// game state, the sound controller and two colliders, and each test builds its own keys on top.
// The press and the light line last for different times, so the frame counts choose the moment at
// which each is checked. Colours count as equal within 1e-4 per channel.
bool Near(const Color& a, const Color& b) {
    return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
           std::abs(a.a - b.a) < 1e-4f;
}

class PianoKeyTest : public testing::Test {
protected:
    void SetUp() override {
        // The game state is static and carries over from one test to the next, so it is reset
        // first. The active flag is set after the reset so that the reset cannot undo it.
        GameController::ResetStaticState();
        GameController::isGameActive = true;
        scene_.services().audio = &device_;
        sound_ = scene_.CreateGameObject("SoundController")->AddComponent<SoundController>();
        sound_->currMusic = {3, 5};
        ball_ = MakeCollider("Ball", "Ball");
        other_ = MakeCollider("Prop", "AccProp");
    }

    // The ball and the other trigger come out alike but for name and tag, so a different reaction
    // can only come from those.
    Collider* MakeCollider(const std::string& name, const std::string& tag) {
        GameObject* object = scene_.CreateGameObject(name);
        object->SetTag(tag);
        auto* collider = object->AddComponent<SphereCollider>();
        collider->isTrigger = true;
        return collider;
    }

    // A key at a yaw with its light line, as the piece assets build them.
    PianoKey* MakeKey(const std::string& tag, float yaw = 120.0f) {
        GameObject* key = scene_.CreateGameObject("key");
        key->SetTag(tag);
        key->transform()->SetLocalEulerAngles({0, yaw, 0});
        key->AddComponent<MeshRenderer>()->SetSharedMaterial(rest_);
        key->AddComponent<RingSectorCollider>()->isTrigger = true;
        GameObject* line = scene_.CreateGameObject("lightLine", key->transform());
        // Height 0 keeps the line flat until the key raises it; the pool reset must bring it back
        // to this.
        line->transform()->SetLocalScale({1, 0, 1});
        auto* lineRenderer = line->AddComponent<MeshRenderer>();
        // Each line gets a material of its own, while the rest and pressed materials are shared by
        // all keys of a test.
        lineRenderer->SetSharedMaterial(std::make_shared<Material>("Additive", "line"));
        lineRenderer->SetEnabled(false);
        auto* piano = key->AddComponent<PianoKey>();
        piano->lightLine = line;
        piano->lightLineMeshRenderer = lineRenderer;
        piano->oriMat = rest_;
        piano->beMat = pressed_;
        piano->lightLineColorArr = {{1, 0, 0, 1}};
        return piano;
    }

    int VoicesPlaying() const { return device_.PlayingVoiceCount(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene_.RunFrame(1.0f / 60.0f);
    }
    static MeshRenderer* Line(PianoKey* key) { return key->lightLineMeshRenderer.get(); }
    // Returns the address of the material in use, because the tests tell rest_ and pressed_ apart
    // by identity.
    static const Material* Drawn(PianoKey* key) {
        return key->gameObject()->GetComponent<MeshRenderer>()->sharedMaterial().get();
    }

    // Declared before the scene so that it is destroyed after it: the scene's services point at
    // this device.
    NullAudioDevice device_;
    Scene scene_;
    SoundController* sound_ = nullptr;
    Collider* ball_ = nullptr;
    Collider* other_ = nullptr;
    std::shared_ptr<Material> rest_ = std::make_shared<Material>("RimColumn", "rest");
    std::shared_ptr<Material> pressed_ = std::make_shared<Material>("RimColumn", "pressed");
};

TEST_F(PianoKeyTest, OnlyTheBallOnASafeLiveKeyInAnActiveGameSoundsAndPresses) {
    // The defaults describe the one contact that reacts. Each other row changes one condition and
    // expects no reaction, so a failure points at that condition.
    struct Case {
        const char* what;
        std::string tag = "Normal";
        bool ball = true;
        bool colliderOn = true;
        bool active = true;
        bool paused = false;
        bool reacts = true;
    };
    const Case cases[] = {
        {"the ball on a key"},
        {"another trigger", "Normal", false, true, true, false, false},
        {"a hazard key", "Fail", true, true, true, false, false},
        {"a key whose collider is off", "Normal", true, false, true, false, false},
        {"after the run ended", "Normal", true, true, false, false, false},
        {"while a screen pauses the game", "Normal", true, true, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Old voices are stopped and 0.2 s (12 frames) pass, so that neither a leftover voice nor
        // the time of the last note affects this row.
        device_.StopAll();
        Frames(12);  // past the 0.1 s key rule
        GameController::isGameActive = c.active;
        GameController::isPauseUI = c.paused;
        PianoKey* key = MakeKey(c.tag);
        key->gameObject()->GetComponent<RingSectorCollider>()->SetEnabled(c.colliderOn);
        // The melody index carries over between rows, so it is compared with its value just before
        // the contact, not with a fixed number.
        int index = sound_->currIndex;
        key->OnTriggerEnter(c.ball ? *ball_ : *other_);
        EXPECT_EQ(VoicesPlaying(), c.reacts ? 1 : 0);
        EXPECT_EQ(sound_->currIndex != index, c.reacts);
        EXPECT_EQ(key->IsPressing(), c.reacts);
        EXPECT_EQ(Line(key)->enabled(), c.reacts);
        EXPECT_EQ(Drawn(key), c.reacts ? pressed_.get() : rest_.get());
        // Both flags go back before the next row, which runs its waiting frames before it sets its
        // own.
        GameController::isGameActive = true;
        GameController::isPauseUI = false;
    }
}

TEST_F(PianoKeyTest, TheKeyDipsAndGlowsForThePressThenItsLightLineRisesAndFades) {
    PianoKey* key = MakeKey("Normal", 120.0f);
    key->OnTriggerEnter(*ball_);
    Frames(3);  // 0.05 s: on the way down
    Vector3 tilt = key->transform()->localEulerAngles();
    EXPECT_GT(tilt.x, 1.0f);
    EXPECT_LE(tilt.x, PianoKey::PressAngle + 1e-3f);
    EXPECT_NEAR(tilt.y, 120.0f, 1e-3f) << "the key keeps its yaw";
    EXPECT_EQ(Drawn(key), pressed_.get());
    // 10 frames since the contact make about 0.167 s, just after the press ends.
    Frames(7);  // past 0.15 s
    EXPECT_FALSE(key->IsPressing());
    EXPECT_NEAR(key->transform()->localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_EQ(Drawn(key), rest_.get());

    Transform* line = key->lightLine->transform();
    EXPECT_GT(line->localScale().y, 0.0f);
    EXPECT_TRUE(Near(Line(key)->material()->GetColor("_TintColor"), {1, 0, 0, 1}));
    // 80 frames in all, 1.33 s: the line is tall but still showing. The 15 frames after the height
    // checks bring it to 1.58 s.
    Frames(70);  // about 1.3 s in
    EXPECT_GT(line->localScale().y, 0.6f);
    EXPECT_LE(line->localScale().y, PianoKey::LightLineHeight + 1e-4f);
    Frames(15);  // past 1.5 s
    EXPECT_FALSE(Line(key)->enabled());
}

TEST_F(PianoKeyTest, TwoKeysWithinATenthOfASecondBothPressButOneNoteSounds) {
    PianoKey* a = MakeKey("Normal");
    PianoKey* b = MakeKey("Normal");
    Frames(12);
    a->OnTriggerEnter(*ball_);
    // The second contact comes 0.05 s after the first, half the interval the sound needs between
    // notes.
    Frames(3);
    b->OnTriggerEnter(*ball_);
    EXPECT_TRUE(a->IsPressing());
    EXPECT_TRUE(b->IsPressing());
    // The index moves on once per note sounded, so 1 means that the second key pressed without
    // using up a note of the melody.
    EXPECT_EQ(sound_->currIndex, 1);
}

TEST_F(PianoKeyTest, AHazardShowsItsLightLineOnlyAndEveryKeyResetsForItsPool) {
    PianoKey* hazard = MakeKey("Fail");
    hazard->PlayEffect();
    EXPECT_FALSE(hazard->IsPressing());
    EXPECT_TRUE(Line(hazard)->enabled());
    EXPECT_EQ(VoicesPlaying(), 0) << "the death effect is silent";

    PianoKey* key = MakeKey("Normal", 45.0f);
    key->PlayEffect();
    EXPECT_TRUE(key->IsPressing());
    EXPECT_EQ(Drawn(key), rest_.get()) << "PlayEffect keeps the material";
    // Four frames are 0.067 s, so the contact arrives while the first press is still running. No
    // frame runs between the contact and the reset, so the reset itself must put back tilt, line
    // and material at once.
    Frames(4);
    key->OnTriggerEnter(*ball_);
    key->DestroyPlatform();
    EXPECT_FALSE(key->IsPressing());
    EXPECT_FALSE(key->IsLineShowing());
    EXPECT_FALSE(Line(key)->enabled());
    EXPECT_EQ(key->lightLine->transform()->localScale().y, 0.0f);
    EXPECT_NEAR(key->transform()->localEulerAngles().x, 0.0f, 1e-3f);
    EXPECT_NEAR(key->transform()->localEulerAngles().y, 45.0f, 1e-3f);
    EXPECT_EQ(Drawn(key), rest_.get());
}

}  // namespace
