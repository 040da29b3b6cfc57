#include "game/bot/RoutePlanner.h"
#include "game/core/SceneGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/Math.h"

namespace {

constexpr float kFramesPerSecond = 60.0f;

// Frames the ball takes to fall through a ring's thickness and its own.
float CrossingFrames(float vy) {
    const float depth = 2.0f * (SceneGeometry::kBallRadius + BallFlight::kRingHalfThickness);
    return depth / std::max(10.0f, -vy) * kFramesPerSecond + 1.0f;
}

}  // namespace

float RoutePlanner::Situation::FrameOf(float seconds) const {
    // Steps and frames fall on multiples of a fifth of a frame apart; the slack absorbs the clocks' rounding.
    constexpr float kSlack = 0.1f;
    const float frame = frameSeconds > 0.0f ? frameSeconds : 1.0f / kFramesPerSecond;
    return std::max(1.0f, std::ceil((seconds - sinceStep) / frame - kSlack));
}

// One search over the ways down through the first `horizon` rings, with at most `budget` bounces.
class RoutePlanner::Search {
public:
    Search(const RoutePlanner& planner, const Situation& situation, size_t horizon, const YawSet* towards)
        : planner_(planner),
          cfg_(planner.settings),
          sit_(situation),
          horizon_(std::min(horizon, situation.rings.size())),
          towards_(towards),
          path_(planner.searchPath_),
          nodes_(planner.searchNodes_) {
        nodes_.clear();
    }

    std::optional<Plan> Run(int budget) {
        if (horizon_ == 0) return std::nullopt;
        path_.clear();
        way_ = 1;
        budget_ = budget;
        const int streak = sit_.streak + (sit_.rings[0].entryIndex - sit_.currentEntry);
        if (!Go(0, sit_.ball, 0.0f, streak, 0, budget)) return std::nullopt;
        return plan_;
    }

private:
    // How far the tower can turn between two meetings: it starts late by the input's latency and stands
    // still before the second.
    const YawSet::Turns& Leg(float from, float to) const {
        return planner_.LaterTurns(sit_, to - from - cfg_.latencyFrames - cfg_.settleFrames);
    }

    // Where the ball can be at the meeting `frames` from now, before the ring there has its say.
    YawSet Reach(float frames) const {
        if (path_.empty()) return planner_.FirstReach(sit_, frames);
        return path_.back().reach.GrownBy(Leg(path_.back().freeFrom, frames));
    }

    using Node = SearchNode;
    Node& NodeAt(float at) {
        for (Node& n : nodes_) {
            if (n.way == way_) return n;
        }
        nodes_.push_back({way_, Reach(at), std::nullopt, std::nullopt});
        return nodes_.back();
    }

    // The choices made at each meeting, two bits each, below a leading one.
    enum Choice : uint64_t { kThrough = 1, kBounce = 2, kSmash = 3 };

    template <typename Next>
    bool Visit(float frames, float freeFrom, const YawSet& reach, const YawSet& safe, Choice choice,
               Next next) {
        YawSet here = reach & safe;
        if (here.Empty()) return false;
        path_.push_back({frames, freeFrom, here});
        const uint64_t way = way_;
        way_ = way_ * 4u + choice;
        const bool done = next();
        way_ = way;
        if (done) return true;
        path_.pop_back();
        return false;
    }

    // Follows the ball from `elapsed` seconds of physics after its state (a meeting, or now).
    bool Go(size_t r, BallFlight::State ball, float elapsed, int streak, int bouncesHere, int budget) {
        if (r >= horizon_) return Finish(static_cast<int>(r));
        const RingShape& ring = sit_.rings[r];
        // The drag the ball will have by then: it falls with every entry passed on the way.
        BallFlight flight = sit_.flight;
        flight.drag = std::max(
            0.0f, flight.drag - sit_.dragPerEntry * std::max(0, ring.entryIndex - sit_.currentEntry));
        const float seconds = flight.TimeToRing(ball, ring.y);
        if (seconds < 0.0f) return false;
        const float meets = elapsed + seconds;
        const float at = sit_.FrameOf(meets);
        Node& node = NodeAt(at);
        const YawSet& reach = node.reach;
        if (ring.goal)
            return Visit(at, at, reach, YawSet::All(), kThrough,
                         [&] { return Finish(static_cast<int>(r) + 1); });
        // Entries from this ring to the next: the ring itself and the trigger rings above the next one.
        const int between = r + 1 < sit_.rings.size() ? sit_.rings[r + 1].entryIndex - ring.entryIndex : 5;
        const BallFlight::State up = flight.Bounced(ball.y);
        if (streak >= cfg_.smashStreak) {
            // The smash passes the ring and bounces the ball; the streak starts again.
            return Visit(at, at + 1.0f, reach, YawSet::All(), kSmash,
                         [&] { return Go(r + 1, up, meets, between - 1, 0, budget); });
        }
        // Dropping through, the ball is inside the ring for a few frames, and the tower stands still.
        const float crossing = CrossingFrames(ball.vy);
        if (!node.drop) node.drop = ring.DropYaws(at, cfg_.ballHalfAngle, cfg_.dropMargin, crossing);
        if (Visit(at, at + crossing, reach, *node.drop, kThrough,
                  [&] { return Go(r + 1, ball, meets, streak + between, 0, budget); }))
            return true;
        if (bouncesHere >= cfg_.maxBouncesPerRing || budget <= 0) return false;
        // The node may have moved while the ways below it were searched.
        Node& again = NodeAt(at);
        if (!again.bounce) again.bounce = ring.BounceYaws(at, cfg_.ballHalfAngle, cfg_.bounceMargin);
        return Visit(at, at + 1.0f, again.reach, *again.bounce, kBounce,
                     [&] { return Go(r, up, meets, 0, bouncesHere + 1, budget - 1); });
    }

    // A way down works: keep, at each meeting, the yaws from which the rest of it still works, and aim for
    // the one of the first meeting nearest the ball.
    bool Finish(int rings) {
        if (path_.empty()) return false;
        YawSet keep = path_.back().reach;
        for (size_t i = path_.size() - 1; i-- > 0;) {
            keep = path_[i].reach.Reaching(keep, Leg(path_[i].freeFrom, path_[i + 1].frames));
        }
        if (towards_) keep = keep & *towards_;
        std::optional<float> turn = keep.NearestTurn(sit_.ballYaw);
        if (!turn) return false;
        const float middle = keep.MiddleOfRun(sit_.ballYaw + *turn).value_or(sit_.ballYaw + *turn);
        plan_ = Plan{*turn, engine::DeltaAngle(sit_.ballYaw, middle), path_.front().frames, rings, budget_};
        return true;
    }

    const RoutePlanner& planner_;
    const Settings& cfg_;
    const Situation& sit_;
    size_t horizon_;
    const YawSet* towards_;
    std::vector<Meeting>& path_;
    std::vector<Node>& nodes_;
    std::optional<Plan> plan_;
    int budget_ = 0;
    uint64_t way_ = 1;
};

std::optional<RoutePlanner::Plan> RoutePlanner::FirstWay(const Situation& situation, int horizon,
                                                         const YawSet* towards) const {
    Search search(*this, situation, static_cast<size_t>(horizon), towards);
    const int most = horizon * settings.maxBouncesPerRing;
    for (int budget = 0; budget <= most; ++budget) {
        if (std::optional<Plan> plan = search.Run(budget)) return plan;
    }
    return std::nullopt;
}

std::optional<RoutePlanner::Plan> RoutePlanner::Best(const Situation& situation) const {
    if (situation.rings.empty()) return std::nullopt;
    for (int horizon = settings.horizonRings; horizon >= 1; --horizon) {
        std::optional<Plan> plan = FirstWay(situation, horizon, nullptr);
        if (!plan) continue;
        if (situation.aim &&
            std::abs(engine::DeltaAngle(situation.ballYaw + plan->turn, *situation.aim)) > kAimTolerance) {
            // Keep to the way the bot is already on, if it still goes as deep.
            const YawSet near = YawSet::Point(*situation.aim).Grown(kAimTolerance);
            if (std::optional<Plan> kept = FirstWay(situation, horizon, &near)) return kept;
        }
        return plan;
    }
    // No way through the next ring: at least come down on it safely.
    std::optional<Meeting> next = NextMeeting(situation);
    if (!next) return std::nullopt;
    const RingShape& ring = situation.rings.front();
    const YawSet safe =
        ring.DropYaws(next->frames, settings.ballHalfAngle, 0.0f, next->freeFrom - next->frames) |
        ring.BounceYaws(next->frames, settings.ballHalfAngle, 0.0f) | (ring.goal ? YawSet::All() : YawSet());
    const YawSet landing = next->reach & safe;
    std::optional<float> turn = landing.NearestTurn(situation.ballYaw);
    if (!turn) return std::nullopt;
    const float middle = landing.MiddleOfRun(situation.ballYaw + *turn).value_or(situation.ballYaw + *turn);
    return Plan{*turn, engine::DeltaAngle(situation.ballYaw, middle), next->frames, 0, 0};
}

bool RoutePlanner::MayCentreFinger(const Situation& situation, const Plan& plan) const {
    Situation centred = situation;
    centred.roomDown = centred.roomUp = settings.swipeDegrees / 2.0f;
    centred.lastSteps = {};  // a new swipe
    std::optional<Plan> there = Best(centred);
    return there && there->rings >= plan.rings;
}

std::optional<RoutePlanner::Meeting> RoutePlanner::NextMeeting(const Situation& situation) const {
    if (situation.rings.empty()) return std::nullopt;
    BallFlight::State ball = situation.ball;
    const float seconds = situation.flight.TimeToRing(ball, situation.rings.front().y);
    if (seconds < 0.0f) return std::nullopt;
    Meeting m;
    m.frames = situation.FrameOf(seconds);
    m.freeFrom = m.frames + CrossingFrames(ball.vy);  // should the ball drop through
    m.reach = FirstReach(situation, m.frames);
    return m;
}

RoutePlanner::SwipeReach RoutePlanner::Swipe(float room, float frames, bool lastBits,
                                             const StepHistory& made) const {
    constexpr float kAtSide = 0.05f;  // degrees of room that are no drag
    // What the turning input remembers, newest last; a foreseen bit up to the side is not counted on.
    StepHistory history{};
    for (size_t i = 0; i < history.size(); ++i) history[i] = std::min(made[i], settings.degreesPerFrame);
    auto remember = [&](float step) {
        for (size_t i = 0; i + 1 < history.size(); ++i) history[i] = history[i + 1];
        history.back() = step;
    };
    SwipeReach reach;
    float& turned = reach.turned;
    int counted = 0;  // whole steps counted on this swipe
    for (float f = 0.0f; f < frames - 0.5f; f += 1.0f) {
        if (room >= settings.degreesPerFrame) {
            turned += settings.degreesPerFrame;
            room -= settings.degreesPerFrame;
            remember(settings.degreesPerFrame);
            ++counted;
            continue;
        }
        // The rest of the swipe up to the side takes a frame, unless the finger is there already. The
        // finger's whole steps are a little longer than counted, so after some the bit up to the side is
        // shorter than counted: it adds to the fling only when it is all the swipe has left now.
        const bool toSide = !lastBits || room > kAtSide;
        if (toSide) {
            if (lastBits) turned += room;
            remember(lastBits && counted == 0 ? room : 0.0f);
            f += 1.0f;
        }
        // Then the finger lifts and the tower flings on with the steps the input remembers, and the finger
        // goes down again at the other side the frame after (the press stops the fling).
        float flung = 0.0f;
        for (float step : history) flung += step;
        if (f < frames - 0.5f) {
            // The turns the fling passes over are not to be had: the finger is up.
            const float from = turned;
            turned = std::max(0.0f, turned + settings.flingShare * flung);
            if (turned > from && reach.jumpCount < SwipeReach::kMaxJumps)
                reach.jumps[static_cast<size_t>(reach.jumpCount++)] = {from, turned};
        }
        history.fill(0.0f);
        f += settings.liftFrames - 1.0f;
        room = settings.swipeDegrees;
        counted = 0;
    }
    return reach;
}

namespace {

// Adds the yaws a swipe from `yaw` can end at, the way `sign` says.
void AddSwipe(const RoutePlanner::SwipeReach& swipe, float yaw, float sign, YawSet& set) {
    float from = 0.0f;
    auto add = [&](float to) {
        if (to <= from) return;
        const float start = sign > 0.0f ? yaw + from : yaw - to;
        set.Add({engine::Repeat360(start), to - from});
    };
    for (int i = 0; i < swipe.jumpCount; ++i) {
        add(swipe.jumps[static_cast<size_t>(i)].from);
        from = swipe.jumps[static_cast<size_t>(i)].to;
    }
    add(swipe.turned);
}

}  // namespace

const float* RoutePlanner::SwipesByRoom(int frames) const {
    LegCache& c = legs_;
    if (c.degreesPerFrame != settings.degreesPerFrame || c.swipeDegrees != settings.swipeDegrees ||
        c.liftFrames != settings.liftFrames || c.flingShare != settings.flingShare) {
        c.degreesPerFrame = settings.degreesPerFrame;
        c.swipeDegrees = settings.swipeDegrees;
        c.liftFrames = settings.liftFrames;
        c.flingShare = settings.flingShare;
        c.byRoom.assign(LegCache::kRooms * (LegCache::kMaxFrames + 1), 0.0f);
        c.ready.assign(LegCache::kMaxFrames + 1, false);
        c.fingerKnown = false;
    }
    float* byRoom = &c.byRoom[LegCache::kRooms * static_cast<size_t>(frames)];
    if (!c.ready[static_cast<size_t>(frames)]) {
        const float swipe = std::clamp(settings.swipeDegrees, LegCache::kRoomStep,
                                       LegCache::kRoomStep * static_cast<float>(LegCache::kRooms - 1));
        const size_t rooms = static_cast<size_t>(swipe / LegCache::kRoomStep) + 1;
        // The finger's place is only foreseen here, so the last bit of each swipe is not counted on.
        for (size_t k = 0; k < rooms; ++k)
            byRoom[k] =
                Swiped(static_cast<float>(k) * LegCache::kRoomStep, static_cast<float>(frames) + 0.5f, false);
        c.ready[static_cast<size_t>(frames)] = true;
    }
    return byRoom;
}

void RoutePlanner::PlaceFinger(const Situation& situation) const {
    LegCache& c = legs_;
    if (c.fingerKnown && c.ballYaw == situation.ballYaw && c.roomDown == situation.roomDown &&
        c.roamDegrees == settings.roamDegrees)
        return;
    c.fingerKnown = true;
    c.ballYaw = situation.ballYaw;
    c.roomDown = situation.roomDown;
    c.roamDegrees = settings.roamDegrees;
    for (LegCache::Entry& e : c.entries) e.frames = -1;
    const float swipe = std::clamp(settings.swipeDegrees, LegCache::kRoomStep,
                                   LegCache::kRoomStep * static_cast<float>(LegCache::kRooms - 1));
    const size_t rooms = static_cast<size_t>(swipe / LegCache::kRoomStep) + 1;
    // Rooms in half-degree steps, rounded down.
    auto index = [&](float room) {
        const size_t k = static_cast<size_t>(std::clamp(room, 0.0f, swipe) / LegCache::kRoomStep);
        return static_cast<uint16_t>(std::min(k, rooms - 1));
    };
    if (!c.turnsKnown || c.turnsFrom != situation.ballYaw) {
        c.turnsKnown = true;
        c.turnsFrom = situation.ballYaw;
        for (size_t i = 0; i < YawSet::kSteps; ++i) {
            const float yaw = (static_cast<float>(i) + 0.5f) * YawSet::kStep;
            c.turnTo[i] = engine::DeltaAngle(situation.ballYaw, yaw);
        }
    }
    const float middle = swipe / 2.0f;
    for (int i = 0; i < YawSet::kSteps; ++i) {
        // The finger follows the turn to this yaw, going down again at the other side past a side.
        const float at = situation.roomDown + c.turnTo[static_cast<size_t>(i)];
        float down = at - swipe * std::floor(at / swipe);
        float up = swipe - down;
        // A finger that rests far from the middle goes back there while the tower stands still.
        if (std::abs(down - middle) > settings.roamDegrees) {
            down = std::min(down, middle);
            up = std::min(up, middle);
        }
        c.downRoom[static_cast<size_t>(i)] = index(down);
        c.upRoom[static_cast<size_t>(i)] = index(up);
    }
}

const YawSet::Turns& RoutePlanner::LaterTurns(const Situation& situation, float frames) const {
    LegCache& c = legs_;
    // A swipe's count only asks whether a frame lies before `frames - 0.5`, and its frames are whole
    // ones when a lift takes whole frames: so it is the same for all lengths with the same whole frames.
    const float last = frames - 0.5f;
    const int whole = last > 0.0f ? static_cast<int>(std::ceil(last)) : 0;
    const bool cached =
        settings.liftFrames == std::floor(settings.liftFrames) && whole <= LegCache::kMaxFrames;
    const float* byRoom = cached ? SwipesByRoom(whole) : nullptr;
    PlaceFinger(situation);
    YawSet::Turns* turns = &c.scratch;
    if (cached) {
        constexpr size_t kEntries = 8;
        if (c.entries.empty()) c.entries.resize(kEntries);
        for (LegCache::Entry& e : c.entries) {
            if (e.frames == whole) return e.turns;
        }
        LegCache::Entry& e = c.entries[c.nextEntry];
        c.nextEntry = (c.nextEntry + 1) % kEntries;
        e.frames = whole;
        turns = &e.turns;
    } else {
        std::array<float, LegCache::kRooms> direct{};
        const float swipe = std::clamp(settings.swipeDegrees, LegCache::kRoomStep,
                                       LegCache::kRoomStep * static_cast<float>(LegCache::kRooms - 1));
        const size_t rooms = static_cast<size_t>(swipe / LegCache::kRoomStep) + 1;
        for (size_t k = 0; k < rooms; ++k)
            direct[k] = Swiped(static_cast<float>(k) * LegCache::kRoomStep, frames, false);
        for (size_t i = 0; i < YawSet::kSteps; ++i) {
            c.scratch.down[i] = direct[c.downRoom[i]];
            c.scratch.up[i] = direct[c.upRoom[i]];
        }
        return c.scratch;
    }
    for (size_t i = 0; i < YawSet::kSteps; ++i) {
        turns->down[i] = byRoom[c.downRoom[i]];
        turns->up[i] = byRoom[c.upRoom[i]];
    }
    return *turns;
}

YawSet RoutePlanner::FirstReach(const Situation& situation, float frames) const {
    const float turnable =
        std::max(0.0f, frames - settings.settleFrames - settings.latencyFrames - situation.waitFrames);
    StepHistory downSteps = situation.lastSteps;
    for (float& step : downSteps) step = -step;
    const SwipeReach up = Swipe(situation.roomUp, turnable, true, situation.lastSteps);
    const SwipeReach down = Swipe(situation.roomDown, turnable, true, downSteps);
    if (up.jumpCount == 0 && down.jumpCount == 0 && up.turned + down.turned >= 360.0f) return YawSet::All();
    YawSet reach = YawSet::Point(situation.ballYaw);
    AddSwipe(up, situation.ballYaw, 1.0f, reach);
    AddSwipe(down, situation.ballYaw, -1.0f, reach);
    return reach;
}

std::optional<float> RoutePlanner::TowardsHazard(const Situation& situation) const {
    std::optional<Meeting> next = NextMeeting(situation);
    if (!next) return std::nullopt;
    const RingShape& ring = situation.rings.front();
    const int streak = situation.streak + (ring.entryIndex - situation.currentEntry);
    if (ring.goal || streak >= settings.smashStreak) return std::nullopt;
    return (next->reach & ring.HazardsAt(next->frames).Shrunk(1.0f)).NearestTurn(situation.ballYaw);
}
