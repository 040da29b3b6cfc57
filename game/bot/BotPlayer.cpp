#include "game/bot/BotPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiCamera.h"
#include "game/ball/Ball.h"
#include "game/core/ConstantVar.h"
#include "game/core/GameController.h"
#include "game/core/Messenger.h"
#include "game/core/SceneGeometry.h"
#include "game/data/StageStory.h"
#include "game/services/Host.h"
#include "game/services/Platform.h"
#include "game/tower/PlatformControl.h"
#include "game/tower/PlatformManager.h"

namespace {

constexpr float kFingerMargin = 20.0f;  // pixels a swipe keeps from the screen's sides
constexpr float kFingerRoam = 200.0f;   // pixels the finger may rest away from the middle
constexpr float kStillStep = 0.01f;     // the drag steps that clear the turning input's fling history
constexpr int kStillSteps = 4;          // as many as the turning input remembers
// The ball sits on the edge of two half-degree steps (the steps are fixed to the world, as the ball is),
// so a ball already over a good step is half a step from its middle: no turn for that. Turning it would
// move the ball a half step on every frame, across the whole run of good steps and the finger with it.
constexpr float kStillTurn = YawSet::kStep / 2.0f + 1e-3f;

float WorldYaw(const engine::Transform& t) {
    engine::Vector3 f = t.forward();
    return engine::Repeat360(glm::degrees(std::atan2(f.x, f.z)));
}

engine::Rigidbody* BallBody() {
    Ball* ball = Ball::InstanceOrNull();
    return ball ? ball->gameObject()->GetComponent<engine::Rigidbody>() : nullptr;
}

}  // namespace

void BotPlayer::Awake() {
    Messenger::AddListener(ConstantVar::Messenger_GameSuccess, this, &BotPlayer::OnSuccess);
    Messenger::AddListener(ConstantVar::Messenger_GameFail, this, &BotPlayer::OnFail);
    Messenger::AddListener(ConstantVar::Messenger_BallHitPlatform, this, &BotPlayer::OnBounce);
    Messenger::AddListener(ConstantVar::Messenger_PassPlatform_Shock, this, &BotPlayer::OnSmash);
    Messenger::AddListener(ConstantVar::Messenger_StartGame, this, &BotPlayer::OnStartGame);
    Messenger::AddListener(ConstantVar::Messenger_Revive, this, &BotPlayer::OnRevive);
}

void BotPlayer::OnDestroy() {
    Messenger::RemoveListener(ConstantVar::Messenger_GameSuccess, this, &BotPlayer::OnSuccess);
    Messenger::RemoveListener(ConstantVar::Messenger_GameFail, this, &BotPlayer::OnFail);
    Messenger::RemoveListener(ConstantVar::Messenger_BallHitPlatform, this, &BotPlayer::OnBounce);
    Messenger::RemoveListener(ConstantVar::Messenger_PassPlatform_Shock, this, &BotPlayer::OnSmash);
    Messenger::RemoveListener(ConstantVar::Messenger_StartGame, this, &BotPlayer::OnStartGame);
    Messenger::RemoveListener(ConstantVar::Messenger_Revive, this, &BotPlayer::OnRevive);
}

void BotPlayer::OnSuccess() {
    if (outcome == Outcome::Playing) outcome = Outcome::Won;
    ++tally.wins;
}
void BotPlayer::OnFail() {
    if (outcome == Outcome::Playing) outcome = Outcome::Lost;
    ++tally.deaths;
    if (mistakes > 0) --mistakes;
}
void BotPlayer::OnBounce() {
    ++tally.bounces;
    aim_.reset();  // the next meeting is a new one
    // A bounce the person did not plan for takes them by surprise.
    if (hand_ && plannedBounces_ == 0) hand_->Met();
}
void BotPlayer::OnSmash(int, bool) {
    ++tally.smashes;
}
void BotPlayer::OnStartGame() {
    outcome = Outcome::Playing;
    aim_.reset();
    if (hand_) {
        hand_->Reset();
        hand_->Met();
    }
}
void BotPlayer::OnRevive() {
    ++tally.continues;
    aim_.reset();
    if (hand_) {
        hand_->Reset();
        hand_->Met();
    }
}

void BotPlayer::SetSkill(const PlayerSkill& skill, uint64_t seed) {
    skill_ = &skill;
    planner.settings.horizonRings = skill.lookAheadRings;
    // A person plans with their own slowness: what can be reached once they have reacted.
    maxStepPixels = skill.stepPixels;
    hand_.reset();
    if (skill.level != PlayerSkill::Level::Expert) hand_.emplace(skill, seed);
}

bool BotPlayer::CanPlay() const {
    engine::Rigidbody* body = BallBody();
    if (!GameController::IsGameActive() || !body || body->isKinematic) return false;
    // An ad covers the whole screen and takes every touch.
    const Host* host = Platform::BoundHost();
    return !host || host->Showing().empty();
}

void BotPlayer::LateUpdate() {
    if (!CanPlay()) {
        Lift();
        stillSteps_ = 0;
        return;
    }
    ++framesPlayed;
    const long long before = allocationCount ? allocationCount() : 0;
    const double cpuBefore = cpuClock ? cpuClock() : 0.0;
    if (fingerDown_) {
        Think();
    } else {
        Press();
    }
    if (cpuClock) ownCpuSeconds += cpuClock() - cpuBefore;
    if (allocationCount) ownAllocations += allocationCount() - before;
}

bool BotPlayer::Look(RoutePlanner::Situation& s, bool& crossing) {
    Ball* ball = Ball::InstanceOrNull();
    engine::Rigidbody* body = BallBody();
    PlatformControl* control = control_.get();
    if (!ball || !body || !control || !control->platformTrans) return false;
    const engine::Vector3 b = ball->transform()->position();
    s.flight.gravity = scene().physics().gravity().y;
    s.flight.drag = body->drag;
    s.flight.fixedStep = time().fixedDeltaTime;
    s.ball = {b.y, body->velocity.y, false};
    if (ball->isPassFootball) {
        // The football drops with its own gravity and drag, after each bounce's kick.
        s.flight.gravity = ball->dropGravity;
        s.flight.drag = ball->dropDrag;
        s.flight.kick = true;
        s.flight.kickDrag = ball->passDrag;
        s.flight.kickEndSpeed = ball->passEndSpeed;
        s.ball.kicked = ball->IsPassPhysics();
    }
    s.sinceStep = time().time - time().fixedTime;
    s.frameSeconds = time().deltaTime;
    s.streak = ball->continuousCount;
    // An endless tower is its queue of rings, head first, and its drag falls over the first 30 rings.
    const bool endless = GameController::CurrGameType() == GameType::Endless;
    PlatformManager* tower = PlatformManager::InstanceOrNull();
    // The football's drag does not follow the level.
    const StageStory* row =
        tower && !endless && !ball->isPassFootball ? tower->story.currStageStory : nullptr;
    if (row) s.dragPerEntry = (ball->startDrag - ball->endDrag) / static_cast<float>(5 * row->count + 6);
    if (tower && endless && !ball->isPassFootball && tower->GetProcess() < 1.0f)
        s.dragPerEntry = (ball->startDrag - ball->endDrag) / 30.0f;
    s.currentEntry = endless ? 0 : std::max(0, PlatformManager::currPlatformIndex);
    // Drags the turning input has taken but the tower does not show yet move the ball over the rings too.
    const float shown = WorldYaw(*control->platformTrans);
    towerYaw_ = shown;
    const float pending = engine::DeltaAngle(shown, engine::Repeat360(control->currentAngle));
    s.ballYaw = engine::Repeat360(glm::degrees(std::atan2(b.x, b.z)) - pending);
    const engine::Input* input = scene().services().input;
    const float width = static_cast<float>(input ? input->screenWidth() : 1080);
    const float degreesPerPixel = control->rotateSpeed / width;
    s.roomUp = std::max(0.0f, width - kFingerMargin - finger_.x) * degreesPerPixel;
    s.roomDown = std::max(0.0f, finger_.x - kFingerMargin) * degreesPerPixel;
    planner.settings.swipeDegrees = (width - 2.0f * kFingerMargin) * degreesPerPixel;
    // A slower finger than the bot's own turns less a frame; the planner counts a little under a step,
    // as it does for the bot's 4.5 degrees of a 4.58-degree step.
    if (hand_) planner.settings.degreesPerFrame = maxStepPixels * degreesPerPixel - 0.08f;
    planner.settings.roamDegrees = kFingerRoam * degreesPerPixel;
    // The turning input's fling history, newest last: a drag to the right, which makes the ball's yaw grow,
    // is stored negative.
    const std::vector<float>& steps = control->speedList;
    const size_t kept = std::min(steps.size(), s.lastSteps.size());
    for (size_t i = 0; i < kept; ++i)
        s.lastSteps[s.lastSteps.size() - kept + i] = -steps[steps.size() - kept + i];

    const size_t wanted = static_cast<size_t>(planner.settings.horizonRings) + 1;
    auto consider = [&](engine::Transform* entry, size_t i) {
        if (!entry || !IsRing(*entry)) return;
        const float ringY = entry->position().y;
        if (b.y < ringY - SceneGeometry::kBallRadius - BallFlight::kRingHalfThickness) return;  // passed
        s.rings.push_back(rings_.Read(*entry, static_cast<int>(i)));
    };
    if (endless) {
        const auto& queue = PlatformManager::platformsQueue;
        for (size_t i = 0; i < queue.size() && s.rings.size() < wanted; ++i) consider(queue[i].get(), i);
    } else {
        const auto& entries = PlatformManager::currPlatforms;
        for (size_t i = static_cast<size_t>(s.currentEntry); i < entries.size() && s.rings.size() < wanted;
             ++i)
            consider(entries[i] ? entries[i]->transform() : nullptr, i);
    }
    if (s.rings.empty()) return false;
    const float ringY = s.rings.front().y;
    crossing = b.y <= BallFlight::ContactHeight(ringY) + 0.2f &&
               b.y >= ringY - SceneGeometry::kBallRadius - BallFlight::kRingHalfThickness;
    return true;
}

void BotPlayer::Think() {
    // A new situation each frame, in the room of the last one's rings.
    std::vector<RingShape> rings = std::move(situation_.rings);
    rings.clear();
    situation_ = RoutePlanner::Situation();
    situation_.rings = std::move(rings);
    RoutePlanner::Situation& situation = situation_;
    bool crossing = false;
    if (!control_) control_ = scene().FindObjectOfType<PlatformControl>();
    if (!Look(situation, crossing)) return;
    // While the ball is in a ring the tower stands still: a turn now could sweep a hazard into it. The
    // finger stays where the plan left it.
    if (crossing) {
        aim_.reset();
        dropping_ = true;
        Hold([] { return false; });
        return;
    }
    const int entry = situation.rings.front().entryIndex;
    // Through a ring, a person takes in a ring they had not planned for a reaction time late.
    if (dropping_ && hand_ && entry > plannedThrough_) hand_->Met();
    dropping_ = false;
    if (aim_ && aimEntry_ == entry) situation.aim = engine::Repeat360(*aim_ + towerYaw_);
    if (hand_) situation.waitFrames = static_cast<float>(hand_->WaitFrames());
    std::optional<float> turn;
    std::optional<RoutePlanner::Plan> plan;
    if (mistakes > 0) turn = planner.TowardsHazard(situation);
    if (!turn) {
        plan = planner.Best(situation);
        if (plan) turn = skill_->aimsAtMiddle ? plan->middleTurn : plan->turn;
    }
    aim_.reset();
    plannedThrough_ = -1;
    plannedBounces_ = 0;
    if (plan) {
        aim_ = engine::Repeat360(situation.ballYaw + plan->turn - towerYaw_);
        aimEntry_ = entry;
        if (plan->rings > 0)
            plannedThrough_ = situation.rings[static_cast<size_t>(plan->rings - 1)].entryIndex;
        plannedBounces_ = plan->bounces;
    }
    if (hand_) turn = ByHand(situation, turn);
    // A turn of half a step or less leaves the ball in (on the edge of) the step it aims at.
    if (!turn || std::abs(*turn) <= kStillTurn) {
        // Going back to the middle must not cost the plan a ring: the turns after the next meeting count
        // on where the finger is.
        Hold([&] { return !plan || planner.MayCentreFinger(situation, *plan); });
        return;
    }
    stillSteps_ = 0;
    // Dragging right moves the ball's place over the rings the way its yaw grows, `rotateSpeed` degrees a
    // screen width.
    const engine::Input* input = scene().services().input;
    const float width = static_cast<float>(input ? input->screenWidth() : 1080);
    const float degreesPerPixel = control_->rotateSpeed / width;
    const float limit = maxStepPixels * degreesPerPixel;
    Drag(std::clamp(*turn, -limit, limit) / degreesPerPixel);
}

std::optional<float> BotPlayer::ByHand(const RoutePlanner::Situation& situation, std::optional<float> turn) {
    std::optional<float> wanted;
    if (turn) wanted = engine::Repeat360(situation.ballYaw + *turn - towerYaw_);
    const std::optional<float> goal = hand_->Follow(wanted, engine::Repeat360(situation.ballYaw - towerYaw_));
    if (!goal) return std::nullopt;
    return engine::DeltaAngle(situation.ballYaw, engine::Repeat360(*goal + towerYaw_));
}

void BotPlayer::Hold(const std::function<bool()>& mayCentre) {
    engine::Input* input = scene().services().input;
    if (!input) return;
    const float middle = static_cast<float>(input->screenWidth()) / 2.0f;
    if (stillSteps_ >= kStillSteps && std::abs(finger_.x - middle) > kFingerRoam &&
        (!mayCentre || mayCentre())) {
        // The turning input remembers only still steps now, so the release flings nothing; it must move a
        // little to be taken as a release.
        finger_.x += 1.0f;
        Lift();
        stillSteps_ = 0;
        finger_.x = middle;  // the finger goes down again there next frame
        return;
    }
    // Steps that cancel out keep the finger where it is and the input's fling history empty.
    finger_.x += stillSteps_ % 2 == 0 ? kStillStep : -kStillStep;
    input->QueueTouch(0, engine::TouchPhase::Moved, finger_);
    ++stillSteps_;
}

void BotPlayer::Drag(float pixels) {
    engine::Input* input = scene().services().input;
    if (!input || std::abs(pixels) < 0.5f) return;
    const float width = static_cast<float>(input->screenWidth());
    const float left = kFingerMargin, right = width - kFingerMargin;
    if (finger_.x + pixels >= left && finger_.x + pixels <= right) {
        finger_.x += pixels;
        input->QueueTouch(0, engine::TouchPhase::Moved, finger_);
        return;
    }
    // The rest of this swipe first, up to the side.
    const float side = pixels > 0.0f ? right : left;
    if (std::abs(side - finger_.x) >= 0.5f) {
        finger_.x = side;
        input->QueueTouch(0, engine::TouchPhase::Moved, finger_);
        return;
    }
    // At the side: lift the finger with a last little move, which lets the tower fling on the way it was
    // turning, and put it down again at the other side for the next swipe.
    finger_.x += pixels > 0.0f ? 1.0f : -1.0f;
    Lift();
    finger_.x = pixels > 0.0f ? left : right;
}

void BotPlayer::Press() {
    engine::Input* input = scene().services().input;
    if (!input || fingerDown_) return;
    // Like a player, the bot puts its finger down where no button is: on the turning surface.
    const engine::UiCamera* ui = scene().FindObjectOfType<engine::UiCamera>();
    const engine::GameObject* under = ui ? ui->Raycast(finger_) : nullptr;
    if (under && !under->GetComponent<PlatformControl>()) return;
    input->QueueTouch(0, engine::TouchPhase::Began, finger_);
    fingerDown_ = true;
}

void BotPlayer::Lift() {
    engine::Input* input = scene().services().input;
    if (!input || !fingerDown_) return;
    input->QueueTouch(0, engine::TouchPhase::Ended, finger_);
    fingerDown_ = false;
}
