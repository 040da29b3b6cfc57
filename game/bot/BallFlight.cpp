#include "game/bot/BallFlight.h"

float BallFlight::TimeToRing(State& state, float ringY, float limit) const {
    const float contact = ContactHeight(ringY);
    float t = 0.0f;
    while (!(state.vy <= 0.0f && state.y <= contact)) {
        if (t > limit) return -1.0f;
        // As the ball's step decides (the kick ends at the start of a step) and then the rigid body
        // integrates: velocity, then drag, then position.
        if (state.kicked && state.vy <= kickEndSpeed) state.kicked = false;
        const float g = state.kicked ? 0.0f : gravity;
        const float d = state.kicked ? kickDrag : drag;
        state.vy += g * fixedStep;
        state.vy *= 1.0f / (1.0f + d * fixedStep);
        state.y += state.vy * fixedStep;
        t += fixedStep;
    }
    return t;
}
