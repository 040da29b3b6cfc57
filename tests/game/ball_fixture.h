#pragma once
// BallScene: a headless scene with the game controller, the ball as the game builds it (a sphere trigger of
// radius 1.2, a rigid body under the game's gravity, its physics and a visible child), the camera and the
// difficulty controller, and small fixture rings of tagged ring-sector segments. BusLog records the ball's
// messages. The process-wide state is brought to launch values for each scene.
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/io/MemorySettingsStore.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/RingSectorCollider.h"
#include "engine/physics/SphereCollider.h"
#include "game/ball/Ball.h"
#include "game/ball/BallPhysics.h"
#include "game/camera/MainCameraController.h"
#include "game/core/ABTest.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/Prefs.h"
#include "game/difficulty/DifficultyLevelController.h"
#include "game/services/Platform.h"

namespace ball_test {

constexpr float kGravity = -150.0f;
constexpr float kBallRadius = 1.2f;
constexpr float kStep = 0.02f;  // one frame is one physics step

// Every message the ball sends, with its int argument where it has one.
class BusLog {
public:
    BusLog() {
        Messenger::AddListener(ConstantVar::Messenger_GameFail, this, &BusLog::GameFail);
        Messenger::AddListener(ConstantVar::Messenger_GameSuccess, this, &BusLog::GameSuccess);
        Messenger::AddListener(ConstantVar::Messenger_BallHitCollider, this, &BusLog::HitCollider);
        Messenger::AddListener(ConstantVar::Messenger_BallHitPlatform, this, &BusLog::HitPlatform);
        Messenger::AddListener(ConstantVar::Messenger_ShowMotivateTip, this, &BusLog::MotivateTip);
        Messenger::AddListener(ConstantVar::Messenger_PassPlatform, this, &BusLog::Pass);
        Messenger::AddListener(ConstantVar::Messenger_ShowContinueTip, this, &BusLog::ContinueTip);
        Messenger::AddListener(ConstantVar::Messenger_PassPlatform_Shock, this, &BusLog::Shock);
    }
    ~BusLog() {
        Messenger::RemoveListener(ConstantVar::Messenger_GameFail, this, &BusLog::GameFail);
        Messenger::RemoveListener(ConstantVar::Messenger_GameSuccess, this, &BusLog::GameSuccess);
        Messenger::RemoveListener(ConstantVar::Messenger_BallHitCollider, this, &BusLog::HitCollider);
        Messenger::RemoveListener(ConstantVar::Messenger_BallHitPlatform, this, &BusLog::HitPlatform);
        Messenger::RemoveListener(ConstantVar::Messenger_ShowMotivateTip, this, &BusLog::MotivateTip);
        Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform, this, &BusLog::Pass);
        Messenger::RemoveListener(ConstantVar::Messenger_ShowContinueTip, this, &BusLog::ContinueTip);
        Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform_Shock, this, &BusLog::Shock);
    }
    BusLog(const BusLog&) = delete;
    BusLog& operator=(const BusLog&) = delete;

    int Count(const std::string& name) const {
        auto it = counts.find(name);
        return it == counts.end() ? 0 : it->second;
    }
    void Clear() {
        counts.clear();
        motivateTips.clear();
        passes.clear();
        continueTips.clear();
        shocks.clear();
    }

    std::map<std::string, int> counts;
    std::vector<int> motivateTips, passes, continueTips, shocks;

private:
    void GameFail() { counts["GameFail"]++; }
    void GameSuccess() { counts["GameSuccess"]++; }
    void HitCollider() { counts["BallHitCollider"]++; }
    void HitPlatform() { counts["BallHitPlatform"]++; }
    void MotivateTip(int n) { motivateTips.push_back(n); }
    void Pass(int n) { passes.push_back(n); }
    void ContinueTip(int n) { continueTips.push_back(n); }
    void Shock(int n, bool shock) {
        if (shock) shocks.push_back(n);
    }
};

// Process-wide state at launch values: a fresh store, no host, the run state of a new process.
struct BallLaunch {
    engine::MemorySettingsStore store;
    BallLaunch() {
        Prefs::Bind(&store);
        Platform::Bind(nullptr);
        ABTest::ResetForNewLaunch();
        GameController::ResetStaticState();
    }
    ~BallLaunch() {
        Prefs::Bind(nullptr);
        Platform::SetAnalyticsObserver(nullptr);
        ABTest::ResetForNewLaunch();
        GameController::ResetStaticState();
    }
};

class BallScene {
public:
    BallScene() {
        scene.physics().SetGravity({0.0f, kGravity, 0.0f});
        engine::GameObject* camera = scene.CreateGameObject("Main Camera");
        camera->SetTag("MainCamera");
        cameraFollow = camera->AddComponent<MainCameraController>();
        difficulty = scene.CreateGameObject("Difficulty")->AddComponent<DifficultyLevelController>();

        engine::GameObject* object = scene.CreateGameObject("Ball");
        object->SetTag(ConstantVar::Tag_Ball);
        collider = object->AddComponent<engine::SphereCollider>();
        collider->radius = kBallRadius;
        collider->isTrigger = true;
        body = object->AddComponent<engine::Rigidbody>();
        physics = object->AddComponent<BallPhysics>();
        ball = object->AddComponent<Ball>();
        ballEntity = scene.CreateGameObject("BallEntity", object->transform());
        ball->ballEntity = ballEntity;

        controller = scene.CreateGameObject("GameController")->AddComponent<GameController>();
        Frame();  // the controller starts the first run
    }

    // A ring whose root sits at height y; segments are added with Segment.
    engine::Transform* Ring(float y) {
        engine::GameObject* root = scene.CreateGameObject("Ring");
        root->transform()->SetPosition({0.0f, y, 0.0f});
        return root->transform();
    }
    // A segment of `ring` covering yaw - angle/2 .. yaw + angle/2; yaw 180 lies under the ball.
    engine::RingSectorCollider* Segment(engine::Transform* ring, const char* tag, float yaw = 180.0f,
                                        float angle = 30.0f) {
        engine::GameObject* part = scene.CreateGameObject(tag, ring);
        part->SetTag(tag);
        part->transform()->SetLocalEulerAngles({0.0f, yaw, 0.0f});
        auto* sector = part->AddComponent<engine::RingSectorCollider>();
        sector->innerRadius = 4.0f;
        sector->outerRadius = 13.0f;
        sector->angle = angle;
        sector->thickness = 1.2f;
        sector->isTrigger = true;
        return sector;
    }

    void Frame() { scene.RunFrame(kStep); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs frames until `done` holds or `seconds` have passed; true when it held.
    template <class Done>
    bool RunUntil(Done done, float seconds = 3.0f) {
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Frame();
            if (done()) return true;
        }
        return false;
    }
    float BallY() const { return ball->transform()->position().y; }

    BallLaunch launch;
    BusLog bus;
    engine::Scene scene{3};
    MainCameraController* cameraFollow = nullptr;
    DifficultyLevelController* difficulty = nullptr;
    engine::SphereCollider* collider = nullptr;
    engine::Rigidbody* body = nullptr;
    BallPhysics* physics = nullptr;
    Ball* ball = nullptr;
    engine::GameObject* ballEntity = nullptr;
    GameController* controller = nullptr;
};

}  // namespace ball_test
