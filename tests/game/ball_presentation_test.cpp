// The ball's presentation as the game scene assembles it, driven through the bus: the streak fire tiers and
// the hot looks at their thresholds for 4, 0 and 1 trigger rings per ring, the particle trail's rates, the
// swing (and none in the football theme), the squash (and none for a model without it), the trail's first
// selection and its re-show half a second after a run start or a continue, light points never shown, and
// the look lines of the trace.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ball_fixture.h"
#include "engine/app/Trace.h"
#include "engine/io/Resources.h"
#include "engine/render/scene/MeshRenderer.h"
#include "engine/render/scene/ParticleRenderer.h"
#include "engine/render/scene/TrailRenderer.h"
#include "game/ball/BallEntity.h"
#include "game/ball/BallLightPoint.h"
#include "game/ball/BallParticle.h"
#include "game/ball/BallRotate.h"
#include "game/ball/BallScale.h"
#include "game/ball/BallTrail.h"
#include "game/scene/BallPresentation.h"
#include "game/scene/GameAssets.h"
#include "game/theme/BallChangeColor.h"
#include "game/theme/BallLightPointChangeColor.h"
#include "game/theme/BallLookMaterials.h"
#include "game/theme/GameMaterials.h"
#include "game/theme/ThemeManager.h"
#include "game/theme/TrailChangeColor.h"
#include "game/theme/TrailChangeColor1.h"
#include "game/theme/TrialChangeColor2.h"

namespace {

using ball_test::BallScene;
using engine::GameObject;

// The ball of the game scene with its presentation and a default model wearing every look, the model
// handed to the presentation as the ball model selection does. The trace goes to a file of its own.
class LookedBall : public BallScene {
public:
    explicit LookedBall(BallTrail::TrailType trail = BallTrail::TrailType::Blue, bool squash = true) {
        std::string error;
        tracePath = std::filesystem::temp_directory_path() /
                    ("ringfall_look_" + std::to_string(reinterpret_cast<uintptr_t>(this)) + ".jsonl");
        trace = engine::Trace::Open(tracePath, error);
        trace->SetClock(&scene.time());
        scene.services().trace = trace.get();

        parts = BuildBallPresentation(*ball->gameObject(), assets);
        model = scene.CreateGameObject("Model", parts.modelsParent->transform());
        model->SetActive(false);
        auto* look = model->AddComponent<engine::MeshRenderer>();
        look->SetSharedMaterial(assets.materials().Find(game_materials::kBall));
        entity = model->AddComponent<BallEntity>();
        colour = model->AddComponent<BallChangeColor>();
        colour->mMat = assets.materials().Find(game_materials::kBall);
        colour->redMat = assets.materials().Find(ball_materials::kBallRed);
        model->SetActive(true);
        entity->isPlayScaleAnima = squash;
        entity->isPlayRotateAnima = true;
        entity->trailType = trail;
        entity->speedUp01Type = BallParticle::SpeedUp01Type::Fire;
        entity->speedUp02Type = BallParticle::SpeedUp02Type::FireSmoke;
        entity->speedUp03Type = BallParticle::SpeedUp03Type::LargeFireSmoke;
        entity->speedUp04Type = BallParticle::SpeedUp04Type::LargeFireSmokeLight;
        entity->isRabbitPoint = true;
        entity->ballChangeColor = colour;
        entity->Init();
    }
    ~LookedBall() {
        scene.services().trace = nullptr;
        trace.reset();
        std::filesystem::remove(tracePath);
    }

    void SetTriggerRings(int t) {
        BallParticle::Instance()->triggerPlatformCount = t;
        colour->triggerPlatformCount = t;
        for (auto* c : Components<TrailChangeColor1>()) c->triggerPlatformCount = t;
        for (auto* c : Components<TrialChangeColor2>()) c->triggerPlatformCount = t;
    }
    template <class T>
    std::vector<T*> Components() {
        return ball->gameObject()->GetComponentsInChildren<T>(true);
    }
    GameObject* Trail(BallTrail::TrailType type) {
        return BallTrail::Instance()->trailRenderers[static_cast<size_t>(type)].get();
    }
    // The tier shown (0 for none); -1 when more than one is.
    int ShownTier() const {
        int shown = 0;
        for (int tier = 1; tier <= BallParticle::TierCount; ++tier) {
            if (!BallParticle::Instance()->IsTierShown(tier)) continue;
            shown = shown ? -1 : tier;
        }
        return shown;
    }
    bool PointRed() {
        BallLightPointChangeColor* point = BallLightPoint::Instance()->blpcc.get();
        return point->redLightPoint->activeSelf() && !point->mLightPoint->activeSelf();
    }
    bool PairRed(BallTrail::TrailType type = BallTrail::TrailType::Blue) {
        return Trail(type)->GetComponent<TrailChangeColor1>()->IsRed();
    }
    std::vector<std::string> LookLines() {
        std::vector<std::string> lines;
        std::ifstream in(tracePath);
        for (std::string line; std::getline(in, line);) {
            if (line.find("\"kind\":\"look\"") != std::string::npos) lines.push_back(line);
        }
        return lines;
    }
    int CountLines(const std::string& object, const std::string& state) {
        int n = 0;
        const std::string text = "\"object\":\"" + object + "\",\"state\":\"" + state + "\"";
        for (const std::string& line : LookLines()) n += line.find(text) != std::string::npos;
        return n;
    }

    GameAssets assets{engine::Resources(std::string(RINGFALL_SOURCE_DIR) + "/assets")};
    std::filesystem::path tracePath;
    std::unique_ptr<engine::Trace> trace;
    BallPresentationParts parts;
    GameObject* model = nullptr;
    BallEntity* entity = nullptr;
    BallChangeColor* colour = nullptr;
};

// What the ball looks like after the pass with streak n, in a streak counted up from 0.
struct StreakLook {
    int n;
    int tier;
    bool ballRed;
    bool trailRed;
    bool pointRed;
};

struct StreakCase {
    const char* name;
    int triggerRings;
    std::vector<StreakLook> looks;
};

void PrintTo(const StreakCase& c, std::ostream* os) {
    *os << c.name;
}

class StreakLooks : public ::testing::TestWithParam<StreakCase> {};

TEST_P(StreakLooks, EachLookTurnsOnPastItsThresholdAndAContactTurnsThemAllBack) {
    const StreakCase& c = GetParam();
    LookedBall s;
    s.SetTriggerRings(c.triggerRings);
    int n = 0;
    for (const StreakLook& want : c.looks) {
        for (; n <= want.n; ++n) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, n);
        SCOPED_TRACE("n = " + std::to_string(want.n));
        EXPECT_EQ(s.ShownTier(), want.tier);
        EXPECT_EQ(s.colour->IsRed(), want.ballRed);
        EXPECT_EQ(s.PairRed(), want.trailRed);
        EXPECT_EQ(s.PointRed(), want.pointRed);
    }
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    EXPECT_EQ(s.ShownTier(), 0);
    EXPECT_FALSE(s.colour->IsRed());
    EXPECT_FALSE(s.PairRed());
    EXPECT_FALSE(s.PointRed());
    // Every change was written once, however many passes repeated it.
    EXPECT_EQ(s.CountLines("BallParticle.tier2", "shown"), 1);
    EXPECT_EQ(s.CountLines("BallParticle.tier2", "hidden"), 1);
    EXPECT_EQ(s.CountLines("BallChangeColor.Model", "red"), 1);
    EXPECT_EQ(s.CountLines("TrailChangeColor1.Trail_Blue", "red"), 1);
}

INSTANTIATE_TEST_SUITE_P(Ball, StreakLooks,
                         ::testing::Values(
                             // Four trigger rings: five entries a ring.
                             StreakCase{"FourTriggerRings",
                                        4,
                                        {{0, 0, false, false, false},
                                         {1, 1, false, false, false},
                                         {2, 1, false, false, true},
                                         {10, 1, false, false, true},
                                         {11, 2, true, true, true},
                                         {15, 2, true, true, true},
                                         {16, 3, true, true, true},
                                         {20, 3, true, true, true},
                                         {21, 4, true, true, true},
                                         {30, 4, true, true, true}}},
                             // Without trigger rings every entry is a ring: the model and the trail pair turn
                             // at 3, the light point already at 2.
                             StreakCase{"NoTriggerRings",
                                        0,
                                        {{0, 0, false, false, false},
                                         {1, 1, false, false, false},
                                         {2, 1, false, false, true},
                                         {3, 2, true, true, true},
                                         {4, 3, true, true, true},
                                         {5, 4, true, true, true}}},
                             StreakCase{"OneTriggerRing",
                                        1,
                                        {{1, 1, false, false, false},
                                         {4, 1, false, false, true},
                                         {5, 2, true, true, true},
                                         {6, 2, true, true, true},
                                         {7, 3, true, true, true},
                                         {8, 3, true, true, true},
                                         {9, 4, true, true, true}}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A run start also turns the looks back, and a win turns the light point red until the next run start.
TEST(BallLooks, ARunStartEndsTheHotLookAndAWinLightsTheRedPoint) {
    LookedBall s;
    for (int n = 0; n <= 12; ++n) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, n);
    ASSERT_TRUE(s.PairRed());
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_EQ(s.ShownTier(), 0);
    EXPECT_FALSE(s.PairRed());
    EXPECT_FALSE(s.PointRed());
    Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
    EXPECT_TRUE(s.PointRed());
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    EXPECT_FALSE(s.PointRed());
}

// A model without the second tier keeps its flame past two rings in a row.
TEST(BallLooks, WithoutTheSecondTierTheFirstStaysOn) {
    LookedBall s;
    s.entity->speedUp02Type = BallParticle::SpeedUp02Type::None;
    s.entity->Init();
    for (int n = 0; n <= 14; ++n) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, n);
    EXPECT_EQ(s.ShownTier(), 1);
    // The third tier takes over from the (missing) second one only: the flame stays beside it.
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 16);
    EXPECT_TRUE(BallParticle::Instance()->IsTierShown(1));
    EXPECT_TRUE(BallParticle::Instance()->IsTierShown(3));
}

TEST(BallLooks, ATintedTrailTurnsRedFromTheSecondEntry) {
    LookedBall s(BallTrail::TrailType::Green);
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    s.Frames(30);  // the trail is back
    GameObject* green = s.Trail(BallTrail::TrailType::Green);
    ASSERT_TRUE(green->activeSelf());
    auto* change = green->GetComponent<TrailChangeColor>();
    auto tint = [&] { return change->mMat->GetColor("_TintColor"); };
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 1);
    EXPECT_EQ(tint(), change->oriColor);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 2);
    EXPECT_EQ(tint(), change->redColor);
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    EXPECT_EQ(tint(), change->oriColor);
}

// The particle trail without trigger rings, pass by pass.
TEST(BallLooks, TheParticleTrailGrowsDenserWithTheStreakAndAContactKeepsItsRate) {
    LookedBall s(BallTrail::TrailType::PS_Yellow);
    s.SetTriggerRings(0);
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    s.Frames(30);
    auto* change = s.Trail(BallTrail::TrailType::PS_Yellow)->GetComponent<TrialChangeColor2>();
    engine::ParticleRenderer* ps = change->ps.get();
    ASSERT_NE(ps, nullptr);
    struct Step {
        const char* message;  // "pass" with n, or "contact"
        int n;
        float rate, lifetime;
        bool red;
    };
    const Step steps[] = {
        {"pass", 0, 100, 0.5f, false},    {"pass", 1, 100, 0.5f, false}, {"pass", 2, 100, 0.5f, false},
        {"pass", 3, 200, 0.3f, true},     {"pass", 4, 300, 0.3f, true},  {"pass", 5, 300, 0.3f, true},
        {"contact", 0, 300, 0.3f, false}, {"pass", 0, 100, 0.5f, false},
    };
    for (const Step& step : steps) {
        if (std::string(step.message) == "pass") {
            Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, step.n);
        } else {
            Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
        }
        SCOPED_TRACE(std::string(step.message) + " " + std::to_string(step.n));
        EXPECT_FLOAT_EQ(ps->emissionRate, step.rate);
        EXPECT_FLOAT_EQ(ps->startLifetime, step.lifetime);
        EXPECT_EQ(ps->sharedMaterial() == change->redMat, step.red);
    }
}

// The swing goes one way on a bounce and back on the next; the football theme does not swing.
TEST(BallLooks, BouncesSwingTheBallAlternatelyExceptInTheFootballTheme) {
    for (bool football : {false, true}) {
        SCOPED_TRACE(football ? "football01" : "piano");
        LookedBall s;
        if (football)
            s.scene.CreateGameObject("Theme")->AddComponent<ThemeManager>()->themeType =
                ThemeType::football01;
        engine::Transform* node = BallRotate::Instance()->transform();
        auto yaw = [&] { return engine::QuaternionToEuler(node->localRotation()).y; };
        const float expected[] = {360.0f - 145.0f, 360.0f - 35.0f, 360.0f - 145.0f};
        for (float want : expected) {
            Messenger::Broadcast(ConstantVar::Messenger_BallHitPlatform);
            s.Frames(15);  // 0.3 s: the swing of 0.2 s is over
            if (football) {
                EXPECT_NEAR(yaw(), 0.0f, 1e-3f);
            } else {
                EXPECT_NEAR(yaw(), want, 0.5f);
            }
        }
    }
}

// A bounce squashes the ball of a model with the squash and never one without it.
TEST(BallLooks, OnlyAModelWithTheSquashIsSquashedByABounce) {
    for (bool squash : {true, false}) {
        SCOPED_TRACE(squash ? "squash" : "no squash");
        LookedBall s(BallTrail::TrailType::Blue, squash);
        s.Segment(s.Ring(s.BallY() - 6.0f), "Normal");
        engine::Transform* node = BallScale::Instance()->transform();
        float lowest = 1.0f;
        bool bounced = s.RunUntil([&] {
            lowest = std::min(lowest, node->localScale().y);
            return s.bus.Count("BallHitPlatform") > 0 && s.body->velocity.y < 0.0f;
        });
        ASSERT_TRUE(bounced);
        if (squash) {
            EXPECT_LT(lowest, 0.8f);
        } else {
            EXPECT_FLOAT_EQ(lowest, 1.0f);
        }
        EXPECT_NEAR(node->localScale().y, 1.0f, 1e-3f);
    }
}

// The Blue trail is the current one from the start, so choosing it does not show it; the run start does,
// half a second later. A continue hides it again and shows it fresh at the risen ball.
TEST(BallLooks, TheTrailComesBackHalfASecondAfterARunStartOrAContinueWithoutAStreak) {
    LookedBall s;
    GameObject* blue = s.Trail(BallTrail::TrailType::Blue);
    EXPECT_FALSE(blue->activeSelf()) << "the first selection of the current trail shows nothing";
    EXPECT_EQ(s.CountLines("BallTrail.Blue", "shown"), 0);

    for (const char* message : {ConstantVar::Messenger_StartGame, ConstantVar::Messenger_Revive}) {
        SCOPED_TRACE(message);
        Messenger::Broadcast(message);
        s.Frames(24);  // 0.48 s
        EXPECT_FALSE(blue->activeSelf());
        const float before = s.BallY();
        s.Frames(2);
        ASSERT_TRUE(blue->activeSelf());
        // The ribbon holds only the way the ball fell since then, nothing from before the move.
        engine::TrailRenderer* normal = blue->GetComponent<TrailChangeColor1>()->mTR.get();
        s.Frames(3);
        const float ballY = s.BallY();
        engine::CameraView camera;
        camera.position = {0, ballY, -50};
        engine::DrawList list;
        normal->AddDraws(list, engine::DrawContext{camera, glm::mat4(1)});
        ASSERT_FALSE(normal->ribbon().vertices.empty());
        for (const engine::Vertex& v : normal->ribbon().vertices) {
            EXPECT_LT(v.position.y, before + 2.0f);
            EXPECT_GT(v.position.y, ballY - 2.0f);
        }
        s.Frames(30);
    }
}

// A model whose reaction names only its red material gets its own coloured material back after a streak.
TEST(BallLooks, WithoutANormalMaterialTheModelGetsItsOwnBack) {
    LookedBall s;
    GameObject* other = s.scene.CreateGameObject("Other", s.parts.modelsParent->transform());
    other->SetActive(false);
    auto* look = other->AddComponent<engine::MeshRenderer>();
    look->SetSharedMaterial(s.assets.materials().Find(game_materials::kBall));
    look->material()->SetColor("_TopColor", {0.2f, 0.9f, 0.3f, 1});  // the model's own tint
    const std::shared_ptr<engine::Material> own = look->sharedMaterial();
    auto* colour = other->AddComponent<BallChangeColor>();
    colour->redMat = s.assets.materials().Find(ball_materials::kBallRed);
    other->SetActive(true);
    s.entity->Hide();
    colour->AddListener();
    for (int n = 0; n <= 11; ++n) Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, n);
    EXPECT_EQ(look->sharedMaterial(), colour->redMat);
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    EXPECT_EQ(look->sharedMaterial(), own);
    EXPECT_FALSE(s.colour->IsRed()) << "the hidden model's reaction stopped listening";
}

// A light point the model never showed stays as it is whatever the bus says, and writes nothing.
TEST(BallLooks, ALightPointNeverShownIgnoresEveryMessage) {
    LookedBall s;
    GameObject* holder = s.scene.CreateGameObject("Point");
    holder->SetActive(false);
    auto* point = holder->AddComponent<BallLightPointChangeColor>();
    point->mLightPoint = s.scene.CreateGameObject("Light", holder->transform());
    point->redLightPoint = s.scene.CreateGameObject("RedLight", holder->transform());
    point->redLightPoint->SetActive(false);
    holder->SetActive(true);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 30);
    Messenger::Broadcast(ConstantVar::Messenger_GameSuccess);
    Messenger::Broadcast(ConstantVar::Messenger_BallHitCollider);
    Messenger::Broadcast(ConstantVar::Messenger_StartGame);
    Messenger::Broadcast(ConstantVar::Messenger_PassPlatform, 3);
    EXPECT_TRUE(point->mLightPoint->activeSelf());
    EXPECT_FALSE(point->redLightPoint->activeSelf());
    EXPECT_EQ(s.CountLines("BallLightPointChangeColor.Point", "red"), 0);
}

}  // namespace
