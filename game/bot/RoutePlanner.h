#pragma once
// RoutePlanner: the bot's look ahead. The ball only meets a ring at the moments it comes down onto it; in
// between, the tower may turn as it likes, at most one drag step a frame. So the planner follows the ball
// down a few rings: at each meeting the ball either drops through a gap (and falls on to the next ring) or
// bounces on a safe key (and comes down on the same ring again about 0.7 s later), and three drops in a row
// smash the next ring whatever lies under the ball. For each way down (fewest bounces first) it grows the
// set of yaws the ball can be at by what the tower can turn until the next meeting (counting, for each
// yaw, where the finger is on the screen once the tower has turned there) and keeps the yaws that are
// safe there; a way that keeps some yaw all the way down is a plan, and the bot turns towards the
// nearest yaw from which that way works.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/bot/BallFlight.h"
#include "game/bot/RingShape.h"

class RoutePlanner {
public:
    // The drag steps the turning input remembers, oldest first: a lift flings the tower on with their sum.
    static constexpr int kFlingSteps = 4;
    using StepHistory = std::array<float, kFlingSteps>;

    struct Settings {
        float degreesPerFrame = 4.5f;  // the turn one drag step of 99 pixels gives
        float swipeDegrees = 48.0f;    // the turn one swipe across the screen gives
        float liftFrames = 2.0f;       // frames between swipes with the finger up
        // After a lift the tower flings on by this share of the swipe's last few steps (the turning
        // input's fling gain, less one frame's slowing, over one frame: the next press stops it).
        float flingShare = 6.0f * (1.0f - 5.0f / 60.0f) / 60.0f;
        float roamDegrees = 9.0f;     // how far from the middle a resting finger may stay
        float ballHalfAngle = 7.33f;  // asin(ball radius / its track radius)
        float dropMargin = 2.5f;      // room beside the ball in a gap
        float bounceMargin = 3.0f;    // room between the ball and a hazard on a bounce
        float settleFrames = 2.0f;    // the tower stands still this long before the ball meets a ring
        float latencyFrames = 1.0f;   // a drag shows in the physics one frame later
        int horizonRings = 3;
        int maxBouncesPerRing = 2;
        int smashStreak = 15;  // entries passed without a touch that smash the next ring
    };
    struct Situation {
        BallFlight flight;
        BallFlight::State ball;  // as the physics left it at its last step
        // Seconds since that step, and the length of a frame: the physics runs in whole steps, each in the
        // first frame whose time reaches it, so a meeting falls in a whole frame.
        float sinceStep = 0.0f;
        float frameSeconds = 1.0f / 60.0f;
        float waitFrames = 0.0f;  // frames from now before a person's finger moves (none for the bot)
        float ballYaw = 180.0f;   // where the ball is over the rings as they stand now
        // Degrees the finger can drag each way before it reaches the screen's side; a bigger turn takes
        // another swipe.
        float roomUp = 360.0f;
        float roomDown = 360.0f;
        // The turning input's last drag steps (degrees the ball's yaw moved, growing positive): a lift at
        // the side flings the tower on with them as well as with the steps still to come.
        StepHistory lastSteps{};
        // The ball's drag falls as the level goes on: by this much for every entry passed.
        float dragPerEntry = 0.0f;
        // Where the bot turned towards last frame, as the rings stand now: a way down through it is kept
        // while one is left at the same depth, even when another needs fewer bounces, so that two ways
        // that each look a little better every other frame cannot keep the finger going to and fro.
        std::optional<float> aim;
        int streak = 0;                // entries passed since the last touch
        int currentEntry = 0;          // the tower's current entry
        std::vector<RingShape> rings;  // the rings below the ball, top down

        // The frame, counted from now, whose physics takes the ball `seconds` past its state.
        float FrameOf(float seconds) const;
    };
    struct Plan {
        float turn = 0.0f;             // how far the ball's yaw over the rings should move
        float middleTurn = 0.0f;       // the same to the middle of the run of good yaws it lies in
        float framesToContact = 0.0f;  // whole frames until the physics meets the first ring
        int rings = 0;                 // how many rings the plan sees through
        int bounces = 0;
    };

    // How near the aim a way must pass to count as the same way.
    static constexpr float kAimTolerance = 5.0f;

    Settings settings;

    // The best plan, or none when even the next meeting cannot be survived.
    std::optional<Plan> Best(const Situation& situation) const;
    // Whether the finger may go back to the middle of the screen now without losing any of the rings
    // `plan` sees through: the turns after the next meeting count on where the finger is.
    bool MayCentreFinger(const Situation& situation, const Plan& plan) const;
    // A turn that puts a hazard under the ball at the next meeting, when one is in reach (the bot's
    // deliberate mistakes).
    std::optional<float> TowardsHazard(const Situation& situation) const;
    // Where a swipe one way can leave the tower: every turn up to `turned` degrees but those a lift's fling
    // jumps over (the finger lifts at the side and the tower flings on by what the input remembers).
    struct SwipeReach {
        struct Jump {
            float from = 0.0f;
            float to = 0.0f;
        };
        static constexpr int kMaxJumps = 8;
        float turned = 0.0f;
        std::array<Jump, kMaxJumps> jumps{};
        int jumpCount = 0;
    };
    // Degrees the tower turns one way in `frames` of swiping with `room` degrees left on this swipe, after
    // the steps `made` so far (degrees that way): whole steps, the bit up to the side, then two frames with
    // the finger up while the tower flings on, and a new swipe from the other side. Without `lastBits` the
    // bit up to the side is not counted on (nor its part of the fling).
    SwipeReach Swipe(float room, float frames, bool lastBits, const StepHistory& made = {}) const;
    float Swiped(float room, float frames, bool lastBits, const StepHistory& made = {}) const {
        return Swipe(room, frames, lastBits, made).turned;
    }

private:
    struct Meeting {
        float frames = 0.0f;
        float freeFrom = 0.0f;  // the tower may turn again once the ball is out of the ring
        YawSet reach;           // yaws the ball can be at then, and safe
    };
    // What a meeting on a way down gives, kept while a search runs again with a bigger budget (the same
    // way meets the same rings at the same frames).
    struct SearchNode {
        uint64_t way = 0;  // the choices made at each meeting on the way there
        YawSet reach;
        std::optional<YawSet> drop, bounce;
    };
    class Search;
    // Room the searches reuse, one search at a time.
    mutable std::vector<Meeting> searchPath_;
    mutable std::vector<SearchNode> searchNodes_;
    // The first way found through `horizon` rings, fewest bounces first; with `towards`, only a way whose
    // first meeting has a yaw in it.
    std::optional<Plan> FirstWay(const Situation& situation, int horizon, const YawSet* towards) const;
    // When the ball next comes down onto the first ring, and where it can be by then.
    std::optional<Meeting> NextMeeting(const Situation& situation) const;
    // Where the ball can be `frames` from now: the finger swipes from where it is, lifting at the sides.
    YawSet FirstReach(const Situation& situation, float frames) const;

    // How far the ball can turn each way in `frames` from each yaw, with the finger where the turn from
    // the ball's yaw now to that yaw leaves it. The answer stays good until the next call.
    const YawSet::Turns& LaterTurns(const Situation& situation, float frames) const;

    // The later legs' turns, kept between calls: a search asks for the same few leg lengths again and
    // again, and what a swipe gives in a number of frames stays the same from frame to frame.
    struct LegCache {
        static constexpr int kMaxFrames = 600;  // longer legs are counted afresh each time
        static constexpr float kRoomStep = 0.5f;
        static constexpr size_t kRooms = 256;  // rooms left on a swipe, in half degrees
        // What a swipe gives for each room left, by the leg's whole frames, with these settings.
        float degreesPerFrame = -1.0f, swipeDegrees = -1.0f, liftFrames = -1.0f, flingShare = -1.0f;
        std::vector<float> byRoom;
        std::vector<bool> ready;
        // For this place of the finger: each yaw's room each way (an index of `byRoom`'s rooms), and the
        // turns of a few leg lengths.
        bool fingerKnown = false;
        float ballYaw = 0.0f, roomDown = 0.0f, roamDegrees = 0.0f;
        // The turn from the ball's yaw to each yaw, for this ball's yaw.
        bool turnsKnown = false;
        float turnsFrom = 0.0f;
        std::array<float, YawSet::kSteps> turnTo{};
        std::array<uint16_t, YawSet::kSteps> downRoom{}, upRoom{};
        struct Entry {
            int frames = -1;
            YawSet::Turns turns;
        };
        std::vector<Entry> entries;
        size_t nextEntry = 0;
        YawSet::Turns scratch;
    };
    mutable LegCache legs_;
    // What a swipe gives for each room left in `frames` (a whole number) under the current settings.
    const float* SwipesByRoom(int frames) const;
    void PlaceFinger(const Situation& situation) const;
};
