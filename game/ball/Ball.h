#pragma once
// Ball: the player's ball. It falls under gravity past the rings of the turning tower and never moves
// sideways. Each physics step it notes its lowest point, tells the tower when it has dropped below the
// current entry (a pass), and sets its drag from the level progress. Each contact with a ring piece bounces,
// smashes (after a streak of passes), kills or wins by the piece's tag. It resets at a run start and rises
// 30 units on a continue.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/core/SceneGeometry.h"
#include "game/core/Singletons.h"

namespace engine {
class Collider;
class GameObject;
class Transform;
class Material;
class Texture;
}  // namespace engine
class BallPhysics;
class TrailChangeColor1;
class PlatformManager;

class Ball : public MSingleton<Ball> {
    ENGINE_COMPONENT(Ball)

    static constexpr float NoLowestPosY = 99999.0f;
    static constexpr int SpeedUpPasses = 6;
    static constexpr float MinDropEffectInterval = 0.1f;
    static constexpr float RippleSeconds = 0.4f;
    static constexpr float ReviveRise = 30.0f;
    static constexpr int RingSegmentLayer = 8;  // the layer the segments of the ring pieces are authored on
    inline static const engine::Vector3 StartLocalPos{0.0f, 20.0f, -SceneGeometry::kBallTrack};
    inline static const engine::Vector3 FootballStartLocalPos{0.0f, 20.0f, -9.0f};
    inline static const engine::Vector3 CameraStartPos{0.0f, SceneGeometry::kCameraHeight + 20.0f,
                                                       SceneGeometry::kCameraZ};

    // Run state.
    int continuousCount = 0;  // entries passed since the last contact
    int superContinousCount = 15;
    float yOffset = 0.0f;
    float oriyYoffset = 0.0f;
    float speedUpYoffset = -5.0f;
    float ballLowestPosY = NoLowestPosY;
    float lastCollisionTime = -1.0f;
    bool isSuperBreakInSameFrame = false;
    bool isSuccess = false;
    bool isAcc = false;
    int accPassCount = 0;
    bool isBeRed = false;
    int dropEffectIndex = 0;  // which drop effect of the colour set; written by the scene colours
    float lastDropEffectTime = -1.0f;

    // Scene settings.
    float startDrag = 1.5f;
    float endDrag = 0.5f;
    engine::Ref<engine::GameObject> ballEntity;
    std::shared_ptr<engine::Material>
        faceMat;  // the ball's face: looking up after a contact, down after a pass
    std::shared_ptr<engine::Texture> faceUp, faceDown;
    engine::Ref<engine::GameObject> successEffect;
    // The trail pairs cleared where the ball is put at a run start and a continue, so they start fresh there.
    std::vector<engine::Ref<TrailChangeColor1>> trailChanges;
    float dropEffectOffsetY = 0.65f;
    float dropEffectPosZ = -SceneGeometry::kBallTrack;
    engine::Vector3 dropEffectEuler{-90.0f, 0.0f, 0.0f};
    bool isPassFootball = false;
    float passDrag = 0.0f;
    float dropDrag = 1.0f;
    float dropGravity = -150.0f;
    // The football's kick lasts while it rises: with no gravity its drag alone would hold it in the air for
    // good, so once it rises no faster than this the drop physics takes over.
    float passEndSpeed = 8.0f;
    bool isPassPhysics = false;  // the football is in its kick (no gravity, `passDrag`)

    bool IsAcc() const { return isAcc; }
    float GetBallLowestPosY() const { return ballLowestPosY; }
    bool IsPassPhysics() const { return isPassPhysics; }

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

    // The ball has passed the tower's current entry; the tower's catch-up calls it too.
    void PassPlatform();
    // Message handlers.
    void GameStart();
    void Revive();

private:
    // Contact rules (BallContact.cpp).
    void HitAfterSuccess(engine::Collider& other);
    void HitNormal(engine::Collider& other);
    void HitFail(engine::Collider& other);
    void HitSuccess(engine::Collider& other);
    void HitAccProp();
    void Smash(engine::Collider& other);
    void Die(engine::Collider& other);
    void EndSpeedUp();
    void TurnRed();

    // Effects on a touched piece (BallEffects.cpp).
    void PlayDropPS(engine::Transform& piece);
    void PlayRipple(engine::Transform& piece);
    void SetFace(const std::shared_ptr<engine::Texture>& face);
    engine::Transform* SpawnEffect(std::string_view path);

    void Bounce();
    void SweepRingSegments();
    void UsePassPhysics();
    void UseDropPhysics();
    void ResetPresentation();
    void ClearTrails();
    void PlaceMainCamera();
    engine::Collider* BallCollider();
    BallPhysics* Physics();

    engine::Ref<engine::Collider> mCollider;
    engine::Ref<BallPhysics> ballPhysics_;
    std::vector<std::string> missingEffects_;  // effect paths found missing among the assets
};
