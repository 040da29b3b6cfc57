#pragma once
// RingShape: one ring of the tower as the bot plans with it, in world yaw as the tower stands now: where
// the ball bounces safely, where it drops through, where it dies, a given number of frames from now. Parts
// that stay put are read once; a swinging part is followed along its tween (its factor, period and curve),
// so the bot knows where it will be when the ball comes down. A swinging part whose tween has not begun
// counts for its whole swing.
#include <vector>

#include "game/bot/YawSet.h"

namespace engine {
class Transform;
}
class PartTween;

struct RingShape {
    struct Swing {
        bool hazard = false;
        float width = 0.0f;                // degrees of the part
        float from = 0.0f;                 // world yaw of the swing's start
        float swept = 0.0f;                // signed degrees from start to end
        float speed = 0.0f;                // degrees per second, for the room left around it
        const PartTween* tween = nullptr;  // none: it may be anywhere along its swing
    };

    float y = 0.0f;      // world height of the ring's middle
    int entryIndex = 0;  // its index in the tower's entry list
    bool goal = false;   // the goal ring: any landing wins
    YawSet keys;         // keys that stay put
    YawSet hazards;      // hazards that stay put
    YawSet covered;      // every yaw a part that stays put covers
    std::vector<Swing> swings;

    // The yaws a swinging part covers `frames` from now, with room for a frame or two either way.
    Arc SwingArc(const Swing& swing, float frames) const;
    // Where the ball's centre may be to drop through without touching, meeting the ring `frames` from now
    // and inside it for `crossing` frames more: the yaws open all that time, less the ball's half-width
    // and `margin` on either side. (A step sees the parts where the frame before left them.)
    YawSet DropYaws(float frames, float ballHalfAngle, float margin, float crossing = 0.0f) const;
    // Where the ball's centre may be `frames` from now for a sure, safe bounce: over a key, no hazard
    // within the ball's half-width and `margin`.
    YawSet BounceYaws(float frames, float ballHalfAngle, float margin) const;
    // The hazards `frames` from now.
    YawSet HazardsAt(float frames) const;
};

// True when the entry is a ring with segments (the invisible trigger rings have none).
bool IsRing(const engine::Transform& entry);
