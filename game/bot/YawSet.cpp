#include "game/bot/YawSet.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/core/Math.h"

int YawSet::Index(float yaw) {
    int i = static_cast<int>(std::floor(engine::Repeat360(yaw) / kStep));
    return ((i % kSteps) + kSteps) % kSteps;
}

static_assert(YawSet::kSteps % 64 != 0, "the last word's mask assumes a part-filled last word");

bool YawSet::Empty() const {
    for (uint64_t w : words_) {
        if (w) return false;
    }
    return true;
}

bool YawSet::Full() const {
    for (int i = 0; i + 1 < kWords; ++i) {
        if (words_[static_cast<size_t>(i)] != ~uint64_t{0}) return false;
    }
    return words_[kWords - 1] == kLastWordMask;
}

void YawSet::SetAll() {
    words_.fill(~uint64_t{0});
    words_[kWords - 1] = kLastWordMask;
}

YawSet YawSet::All() {
    YawSet s;
    s.SetAll();
    return s;
}

YawSet YawSet::Of(const std::vector<Arc>& arcs) {
    YawSet s;
    for (const Arc& a : arcs) s.Add(a);
    return s;
}

void YawSet::Add(const Arc& a) {
    if (a.width >= 360.0f) {
        SetAll();
        return;
    }
    // A step belongs when its middle lies in the arc.
    const int first = static_cast<int>(std::ceil(a.start / kStep - 0.5f));
    const int last = static_cast<int>(std::floor((a.start + a.width) / kStep - 0.5f));
    if (last < first) return;
    if (last - first + 1 >= kSteps) {
        SetAll();
        return;
    }
    SetRun(((first % kSteps) + kSteps) % kSteps, last - first + 1);
}

void YawSet::SetRange(int first, int end) {
    if (first >= end) return;
    const int firstWord = first / 64, lastWord = (end - 1) / 64;
    const uint64_t fromFirst = ~uint64_t{0} << (first % 64);
    const uint64_t toEnd = ~uint64_t{0} >> (63 - (end - 1) % 64);
    if (firstWord == lastWord) {
        words_[static_cast<size_t>(firstWord)] |= fromFirst & toEnd;
        return;
    }
    words_[static_cast<size_t>(firstWord)] |= fromFirst;
    for (int w = firstWord + 1; w < lastWord; ++w) words_[static_cast<size_t>(w)] = ~uint64_t{0};
    words_[static_cast<size_t>(lastWord)] |= toEnd;
}

void YawSet::SetRun(int first, int count) {
    const int upTo360 = std::min(count, kSteps - first);
    SetRange(first, first + upTo360);
    if (count > upTo360) SetRange(0, count - upTo360);
}

YawSet YawSet::Point(float yaw) {
    YawSet s;
    s.Set(Index(yaw));
    return s;
}

YawSet YawSet::Rotated(int steps) const {
    steps = ((steps % kSteps) + kSteps) % kSteps;
    if (steps == 0) return *this;
    // Up by `steps` (what passes 360 is dropped), or'ed with down by the rest of the circle.
    YawSet r;
    const int upWords = steps / 64, upBits = steps % 64;
    for (int i = kWords - 1; i >= upWords; --i) {
        uint64_t w = words_[static_cast<size_t>(i - upWords)] << upBits;
        if (upBits && i - upWords - 1 >= 0)
            w |= words_[static_cast<size_t>(i - upWords - 1)] >> (64 - upBits);
        r.words_[static_cast<size_t>(i)] = w;
    }
    r.words_[kWords - 1] &= kLastWordMask;
    const int down = kSteps - steps, downWords = down / 64, downBits = down % 64;
    for (int i = 0; i + downWords < kWords; ++i) {
        uint64_t w = words_[static_cast<size_t>(i + downWords)] >> downBits;
        if (downBits && i + downWords + 1 < kWords)
            w |= words_[static_cast<size_t>(i + downWords + 1)] << (64 - downBits);
        r.words_[static_cast<size_t>(i)] |= w;
    }
    return r;
}

YawSet YawSet::Grown(float degrees) const {
    int remaining = static_cast<int>(std::ceil(degrees / kStep));
    if (remaining >= kSteps / 2) return Empty() ? *this : All();
    YawSet r = *this;
    // Growing by a, then by b, grows by a + b: double the step each round.
    for (int step = 1; remaining > 0; step *= 2) {
        const int s = std::min(step, remaining);
        r = r | r.Rotated(s) | r.Rotated(-s);
        remaining -= s;
    }
    return r;
}

YawSet YawSet::Shrunk(float degrees) const {
    return ~(~*this).Grown(degrees);
}

namespace {

// Steps a turn of `degrees` surely reaches from anywhere in a step: counted from the step's near edge
// to the middle of the step reached.
int StepsFor(float degrees) {
    return static_cast<int>(std::floor(std::max(0.0f, degrees - YawSet::kStep / 2.0f) / YawSet::kStep));
}

// Calls `visit(i)` for every set bit i of the words, lowest first.
template <size_t N, class Visit>
void ForEachMember(const std::array<uint64_t, N>& words, Visit visit) {
    for (size_t w = 0; w < N; ++w) {
        for (uint64_t bits = words[w]; bits; bits &= bits - 1) {
            visit(static_cast<int>(w) * 64 + std::countr_zero(bits));
        }
    }
}

}  // namespace

YawSet YawSet::GrownBy(const Turns& turns) const {
    // Each member adds the steps from its lowest to its highest reach: count where the spans start and
    // end, over the circle laid out twice.
    std::array<int, 2 * kSteps + 1> starts{};
    int lowest = 2 * kSteps, highest = 0;
    bool all = false;
    ForEachMember(words_, [&](int i) {
        if (all) return;
        const int down = StepsFor(turns.down[static_cast<size_t>(i)]);
        const int up = StepsFor(turns.up[static_cast<size_t>(i)]);
        if (down + up + 1 >= kSteps) {
            all = true;
            return;
        }
        const int first = i - down + kSteps;  // in [1, 2 * kSteps)
        const int end = std::min(first + down + up + 1, 2 * kSteps);
        ++starts[static_cast<size_t>(first)];
        --starts[static_cast<size_t>(end)];
        lowest = std::min(lowest, first);
        highest = std::max(highest, end);
    });
    if (all) return All();
    YawSet r;
    int open = 0, runStart = 0;
    for (int j = lowest; j <= highest; ++j) {
        const int was = open;
        open += starts[static_cast<size_t>(j)];
        if (was <= 0 && open > 0) runStart = j;
        if (was > 0 && open <= 0) {
            // The run [runStart, j) of the doubled circle, folded onto the circle.
            if (runStart < kSteps) r.SetRange(runStart, std::min(j, kSteps));
            if (j > kSteps) r.SetRange(std::max(runStart, kSteps) - kSteps, j - kSteps);
        }
    }
    return r;
}

YawSet YawSet::Reaching(const YawSet& target, const Turns& turns) const {
    if (target.Empty()) return YawSet();
    // Members of the target before each step, over the circle laid out three times.
    std::array<int, kSteps + 1> once{};
    for (int w = 0; w < kWords; ++w) {
        const uint64_t bits = target.words_[static_cast<size_t>(w)];
        const int from = w * 64, to = std::min(from + 64, kSteps);
        for (int j = from; j < to; ++j)
            once[static_cast<size_t>(j) + 1] =
                once[static_cast<size_t>(j)] + static_cast<int>((bits >> (j - from)) & 1u);
    }
    const int all = once[kSteps];
    auto before = [&](int j) {  // 0 <= j < 3 * kSteps
        if (j >= 2 * kSteps) return 2 * all + once[static_cast<size_t>(j - 2 * kSteps)];
        if (j >= kSteps) return all + once[static_cast<size_t>(j - kSteps)];
        return once[static_cast<size_t>(j)];
    };
    YawSet r;
    ForEachMember(words_, [&](int i) {
        const int down = StepsFor(turns.down[static_cast<size_t>(i)]);
        const int up = StepsFor(turns.up[static_cast<size_t>(i)]);
        if (down + up + 1 >= kSteps || before(i + kSteps + up + 1) > before(i + kSteps - down)) r.Set(i);
    });
    return r;
}

YawSet YawSet::operator&(const YawSet& other) const {
    YawSet r;
    for (size_t w = 0; w < words_.size(); ++w) r.words_[w] = words_[w] & other.words_[w];
    return r;
}

YawSet YawSet::operator|(const YawSet& other) const {
    YawSet r;
    for (size_t w = 0; w < words_.size(); ++w) r.words_[w] = words_[w] | other.words_[w];
    return r;
}

YawSet YawSet::operator~() const {
    YawSet r;
    for (size_t w = 0; w < words_.size(); ++w) r.words_[w] = ~words_[w];
    r.words_[kWords - 1] &= kLastWordMask;
    return r;
}

std::optional<float> YawSet::NearestTurn(float from) const {
    const int origin = Index(from);
    // The turn goes to the middle of the member's step: a yaw on a step's edge would fall in and out of
    // the set with the least jitter of the tower.
    auto middle = [&](int i) { return engine::DeltaAngle(from, (static_cast<float>(i) + 0.5f) * kStep); };
    for (int d = 0; d <= kSteps / 2; ++d) {
        const int up = (origin + d) % kSteps, down = (origin - d + kSteps) % kSteps;
        if (Test(up)) return middle(up);
        if (Test(down)) return middle(down);
    }
    return std::nullopt;
}

std::optional<float> YawSet::MiddleOfRun(float yaw) const {
    const int at = Index(yaw);
    if (!Test(at)) return std::nullopt;
    if (Full()) return yaw;
    int low = 0, high = 0;  // steps from `at` to the run's ends
    while (Test((at - low - 1 + kSteps) % kSteps)) ++low;
    while (Test((at + high + 1) % kSteps)) ++high;
    const float middle = (static_cast<float>(at) + 0.5f + static_cast<float>(high - low) / 2.0f) * kStep;
    return engine::Repeat360(middle);
}
