#pragma once
// BotPlayer: an autoplayer that plays through the same input path as a finger. It holds one finger on the
// screen and drags it sideways, at most one drag step a frame, along the route its planner finds a few rings
// ahead (RoutePlanner), and counts what happens for its report. A turn wider than the screen takes several
// swipes: at the screen's side the finger lifts (the tower flings on while it is up) and goes down again at
// the other side; while the tower stands still the finger goes back to the middle. It lifts the finger
// while a screen or an ad covers the game and puts it down again when play goes on; BotScreens taps the
// screens' buttons.
#include <functional>
#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/bot/PlayerSkill.h"
#include "game/bot/RingReader.h"
#include "game/bot/RoutePlanner.h"
#include "game/bot/SkilledAim.h"

class PlatformControl;

class BotPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(BotPlayer)

    // How the current run ended: still playing, won, or lost at its first death.
    enum class Outcome { Playing, Won, Lost };
    Outcome outcome = Outcome::Playing;
    // What the bot has seen since the counts were last cleared.
    struct Tally {
        int bounces = 0;
        int smashes = 0;
        int deaths = 0;
        int continues = 0;  // runs that went on after a death (the free first one and watched videos)
        int wins = 0;
    };
    Tally tally;
    int framesPlayed = 0;
    // Deaths the bot looks for on purpose: it steers a hazard under the ball when one is in reach, to
    // show the screens that follow a death.
    int mistakes = 0;
    // When set, the heap allocations of the bot's own thinking are counted apart, so a benchmark can tell
    // the game's allocations from the player's.
    std::function<long long()> allocationCount;
    long long ownAllocations = 0;
    // When set (a CPU clock in seconds), the CPU time of the bot's own thinking is summed apart too.
    std::function<double()> cpuClock;
    double ownCpuSeconds = 0.0;

    // Pixels one frame's drag may move at most (the turning input clamps a step at 100).
    float maxStepPixels = 99.0f;
    RoutePlanner planner;

    // Plays as a person of `skill` would, with the person's errors drawn from `seed`. The expert is the
    // bot's own play and draws nothing.
    void SetSkill(const PlayerSkill& skill, uint64_t seed);
    const PlayerSkill& Skill() const { return *skill_; }

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Message handlers.
    void OnSuccess();
    void OnFail();
    void OnBounce();
    void OnSmash(int streak, bool shock);
    void OnStartGame();
    void OnRevive();

private:
    bool CanPlay() const;
    void Think();
    // The bot's view of the ball and the rings below it; false when there is nothing to plan with.
    bool Look(RoutePlanner::Situation& situation, bool& crossing);
    // The turn a person of the bot's skill makes for the planner's `turn`; none to keep still.
    std::optional<float> ByHand(const RoutePlanner::Situation& situation, std::optional<float> turn);
    void Drag(float pixels);
    void Press();
    void Lift();
    // Keeps the tower still; a finger that has wandered to a side goes back to the middle meanwhile, when
    // `mayCentre` (if given) allows.
    void Hold(const std::function<bool()>& mayCentre = {});

    engine::Ref<PlatformControl> control_;
    RingReader rings_;
    RoutePlanner::Situation situation_;  // what the bot saw this frame
    bool fingerDown_ = false;
    engine::Vector2 finger_{540.0f, 700.0f};
    int stillSteps_ = 0;  // still steps in a row: the turning input's fling history holds nothing else
    const PlayerSkill* skill_ = &PlayerSkill::Of(PlayerSkill::Level::Expert);
    std::optional<SkilledAim> hand_;  // none for the expert
    // Yaws fixed to the tower: a yaw as the rings stand now, less the tower's turn as shown.
    float towerYaw_ = 0.0f;
    // The yaw the last plan aimed at, fixed to the tower, and the entry of the ring it was for.
    std::optional<float> aim_;
    int aimEntry_ = -1;
    // What the last plan saw: the entry of the deepest ring it went through, and its bounces; and
    // whether the ball has been dropping through a ring since.
    int plannedThrough_ = -1;
    int plannedBounces_ = 0;
    bool dropping_ = false;
};
