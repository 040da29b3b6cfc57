#include "game/bot/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "game/ball/Ball.h"
#include "game/bot/GapFinder.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/tower/PlatformControl.h"
#include "game/tower/PlatformManager.h"

void BotPlayer::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_GameSuccess, this, &BotPlayer::OnSuccess);
    Messenger::AddListener(ConstantVar::Messenger_GameFail, this, &BotPlayer::OnFail);
    Messenger::AddListener(ConstantVar::Messenger_BallHitPlatform, this, &BotPlayer::OnBounce);
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform_Shock, this, &BotPlayer::OnSmash);
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &BotPlayer::OnStartGame);
}

void BotPlayer::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_GameSuccess, this, &BotPlayer::OnSuccess);
    Messenger::RemoveListener(ConstantVar::Messenger_GameFail, this, &BotPlayer::OnFail);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitPlatform, this, &BotPlayer::OnBounce);
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform_Shock, this, &BotPlayer::OnSmash);
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &BotPlayer::OnStartGame);
}

void BotPlayer::OnSuccess() {
    if (outcome == Outcome::Playing) outcome = Outcome::Won;
}
void BotPlayer::OnFail() {
    if (outcome == Outcome::Playing) outcome = Outcome::Lost;
}
void BotPlayer::OnBounce() {
    ++bounces;
}
void BotPlayer::OnSmash(int, bool) {
    ++smashes;
}
void BotPlayer::OnStartGame() {
    outcome = Outcome::Playing;
    bounces = 0;
    smashes = 0;
}

engine::Transform* BotPlayer::NextRing() const {
    const auto& entries = PlatformManager::currPlatforms;
    for (size_t i = static_cast<size_t>(std::max(0, PlatformManager::currPlatformIndex)); i < entries.size();
         ++i) {
        engine::GameObject* entry = entries[i].get();
        if (!entry) continue;
        // A ring has tagged segments; the invisible trigger rings above it have none.
        for (engine::Transform* part : entry->transform()->children()) {
            if (part->gameObject()->tag() != "Untagged") return entry->transform();
        }
    }
    return nullptr;
}

void BotPlayer::Drag(float pixels) {
    engine::Input* input = scene().services().input;
    if (!input) return;
    if (!fingerDown_) {
        input->QueueTouch(0, engine::TouchPhase::Began, finger_);
        fingerDown_ = true;
        return;
    }
    if (std::abs(pixels) < 0.5f) return;
    finger_.x += pixels;
    input->QueueTouch(0, engine::TouchPhase::Moved, finger_);
}

void BotPlayer::LateUpdate() {
    if (outcome != Outcome::Playing) return;
    ++framesPlayed;
    long long before = allocationCount ? allocationCount() : 0;
    Think();
    if (allocationCount) ownAllocations += allocationCount() - before;
}

void BotPlayer::Think() {
    Ball* ball = Ball::InstanceOrNull();
    engine::Transform* ring = NextRing();
    if (!ball || !ring || !GameController::IsGameActive()) return;
    engine::Vector3 b = ball->transform()->position();
    float ballYaw = engine::Repeat360(glm::degrees(std::atan2(b.x, b.z)));
    std::vector<Arc> gaps = OpenArcs(*ring);
    std::vector<Arc> hazards = HazardArcs(*ring);
    // A way round that keeps hazards from under the ball is best. Without one, the bot crosses hazards only
    // while the ball climbs high after a bounce, and otherwise holds still over a safe key; over a hazard
    // it gets away by the shortest way.
    std::optional<float> turn = SafeTurnToGap(gaps, hazards, ballYaw, minGapWidth, hazardMargin);
    auto* body = ball->gameObject()->GetComponent<engine::Rigidbody>();
    const bool climbing = body && body->velocity.y > 0.0f && b.y - ring->position().y > lowAboveRing;
    const bool overHazard = TurnCrossesHazard(hazards, ballYaw, 0.0f, hazardMargin);
    if (!turn && (climbing || overHazard)) turn = TurnToGap(gaps, ballYaw, minGapWidth);
    if (!turn) return;
    // The turning input turns the tower by `rotateSpeed` degrees per screen width, against the drag.
    const engine::Input* input = scene().services().input;
    float width = static_cast<float>(input ? input->screenWidth() : 1080);
    PlatformControl* control = scene().FindObjectOfType<PlatformControl>();
    float degreesPerPixel = (control ? control->rotateSpeed : 50.0f) / width;
    // The tower shows a drag one frame later, so each frame asks for half of what is left: the turn
    // settles instead of swinging past the gap and back.
    float pixels = std::clamp(-0.5f * *turn / degreesPerPixel, -maxStepPixels, maxStepPixels);
    Drag(pixels);
}
