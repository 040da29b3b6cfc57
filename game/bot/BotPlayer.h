#pragma once
// BotPlayer: an autoplayer that plays through the same input path as a finger. It holds one finger on the
// screen and drags it sideways so that the open arc of the next ring below the ball is under the ball,
// keeping hazards away, and counts what happens for its report.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

class BotPlayer : public engine::Behaviour {
    ENGINE_COMPONENT(BotPlayer)

    // What a played level came to.
    enum class Outcome { Playing, Won, Lost };
    Outcome outcome = Outcome::Playing;
    int bounces = 0;
    int smashes = 0;
    int framesPlayed = 0;
    // When set, the heap allocations of the bot's own thinking are counted apart, so a benchmark can tell
    // the game's allocations from the player's.
    std::function<long long()> allocationCount;
    long long ownAllocations = 0;

    // Pixels one frame's drag may move at most (the turning input clamps a step at 100).
    float maxStepPixels = 99.0f;
    // A gap must be at least this wide (degrees) to aim for: the ball's width on its track and a margin.
    float minGapWidth = 24.0f;
    // Below this height above the next ring (units) the bot turns only the ways that keep hazards away,
    // with this much room (degrees) on either side of the ball.
    float lowAboveRing = 6.0f;
    float hazardMargin = 8.0f;

    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

    // Message handlers.
    void OnSuccess();
    void OnFail();
    void OnBounce();
    void OnSmash(int streak, bool shock);
    void OnStartGame();

private:
    void Think();
    // The ring the ball falls onto next (trigger rings skipped), or none.
    engine::Transform* NextRing() const;
    void Drag(float pixels);

    bool fingerDown_ = false;
    engine::Vector2 finger_{540.0f, 700.0f};
};
