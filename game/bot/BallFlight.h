#pragma once
// BallFlight: the ball's height over time as the physics steps it (gravity, the body's drag, fixed steps),
// so the bot knows when the ball will next reach a ring: after it falls, and after a bounce. The football
// flies in two phases: a bounce kicks it up with no gravity and a drag of its own until it rises no
// faster than its kick's end speed, and from then on it drops.
#include "game/core/SceneGeometry.h"

struct BallFlight {
    static constexpr float kRingHalfThickness = SceneGeometry::kRingThickness / 2.0f;
    static constexpr float kBounceSpeed = 60.0f;

    float gravity = -150.0f;  // while dropping
    float drag = 1.5f;        // while dropping
    float fixedStep = 0.02f;
    // The football's kick: on for a football, with its drag and the speed at which the drop takes over.
    bool kick = false;
    float kickDrag = 0.0f;
    float kickEndSpeed = 0.0f;

    struct State {
        float y = 0.0f;
        float vy = 0.0f;
        bool kicked = false;  // a football in its kick
    };
    // The state just after a bounce at height `y`.
    State Bounced(float y) const { return {y, kBounceSpeed, kick}; }
    // Steps `state` until the ball, on its way down, touches the top of a ring at height `ringY`; returns
    // the seconds that takes (at most `limit`; negative when it never gets there in that time).
    float TimeToRing(State& state, float ringY, float limit = 5.0f) const;
    // The height of the ball's centre when it touches a ring at `ringY` from above.
    static float ContactHeight(float ringY) {
        return ringY + kRingHalfThickness + SceneGeometry::kBallRadius;
    }
};
