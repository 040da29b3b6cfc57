#include "game/bot/BallFlight.h"

float BallFlight::TimeToRing(State& state, float ringY, float limit) const {
    const float contact = ContactHeight(ringY);
    float t = 0.0f;
    while (!(state.vy <= 0.0f && state.y <= contact)) {
        if (t > limit) return -1.0f;
        // As the rigid body integrates: velocity, then drag, then position.
        state.vy += gravity * fixedStep;
        state.vy *= 1.0f / (1.0f + drag * fixedStep);
        state.y += state.vy * fixedStep;
        t += fixedStep;
    }
    return t;
}
