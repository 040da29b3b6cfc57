#include "game/bot/YawSet.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

int YawSet::Index(float yaw) {
    int i = static_cast<int>(std::floor(engine::Repeat360(yaw) / kStep));
    return ((i % kSteps) + kSteps) % kSteps;
}

YawSet YawSet::All() {
    YawSet s;
    s.bits_.set();
    return s;
}

YawSet YawSet::Of(const std::vector<Arc>& arcs) {
    YawSet s;
    for (const Arc& a : arcs) s.Add(a);
    return s;
}

void YawSet::Add(const Arc& a) {
    if (a.width >= 360.0f) {
        bits_.set();
        return;
    }
    // A step belongs when its middle lies in the arc.
    const int first = static_cast<int>(std::ceil(a.start / kStep - 0.5f));
    const int last = static_cast<int>(std::floor((a.start + a.width) / kStep - 0.5f));
    if (last < first) return;
    if (last - first + 1 >= kSteps) {
        bits_.set();
        return;
    }
    SetRun(((first % kSteps) + kSteps) % kSteps, last - first + 1);
}

void YawSet::SetRun(int first, int count) {
    const std::bitset<kSteps> ones = ~std::bitset<kSteps>();
    const int upTo360 = std::min(count, kSteps - first);
    bits_ |= (ones >> static_cast<size_t>(kSteps - upTo360)) << static_cast<size_t>(first);
    if (count > upTo360) bits_ |= ones >> static_cast<size_t>(kSteps - (count - upTo360));
}

YawSet YawSet::Point(float yaw) {
    YawSet s;
    s.bits_.set(static_cast<size_t>(Index(yaw)));
    return s;
}

YawSet YawSet::Rotated(int steps) const {
    steps = ((steps % kSteps) + kSteps) % kSteps;
    if (steps == 0) return *this;
    YawSet r;
    r.bits_ = (bits_ << static_cast<size_t>(steps)) | (bits_ >> static_cast<size_t>(kSteps - steps));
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

}  // namespace

YawSet YawSet::GrownBy(const Turns& turns) const {
    // Each member adds the steps from its lowest to its highest reach: count where the spans start and
    // end, over the circle laid out twice.
    std::array<int, 2 * kSteps + 1> starts{};
    for (int i = 0; i < kSteps; ++i) {
        if (!bits_[static_cast<size_t>(i)]) continue;
        const int down = StepsFor(turns.down[i]), up = StepsFor(turns.up[i]);
        if (down + up + 1 >= kSteps) return All();
        const int first = i - down + kSteps;  // in [1, 2 * kSteps)
        ++starts[first];
        --starts[std::min(first + down + up + 1, 2 * kSteps)];
    }
    YawSet r;
    int open = 0;
    for (int j = 0; j < kSteps; ++j) {
        open += starts[j];
        if (open > 0) r.bits_[static_cast<size_t>(j)] = true;
    }
    for (int j = kSteps; j < 2 * kSteps; ++j) {
        open += starts[j];
        if (open > 0) r.bits_[static_cast<size_t>(j - kSteps)] = true;
    }
    return r;
}

YawSet YawSet::Reaching(const YawSet& target, const Turns& turns) const {
    if (target.Empty()) return YawSet();
    // Members of the target before each step, over the circle laid out three times.
    std::array<int, kSteps + 1> once{};
    for (int j = 0; j < kSteps; ++j) once[j + 1] = once[j] + (target.bits_[static_cast<size_t>(j)] ? 1 : 0);
    const int all = once[kSteps];
    auto before = [&](int j) { return (j / kSteps) * all + once[j % kSteps]; };
    YawSet r;
    for (int i = 0; i < kSteps; ++i) {
        if (!bits_[static_cast<size_t>(i)]) continue;
        const int down = StepsFor(turns.down[i]), up = StepsFor(turns.up[i]);
        if (down + up + 1 >= kSteps || before(i + kSteps + up + 1) > before(i + kSteps - down))
            r.bits_[static_cast<size_t>(i)] = true;
    }
    return r;
}

YawSet YawSet::operator&(const YawSet& other) const {
    YawSet r;
    r.bits_ = bits_ & other.bits_;
    return r;
}

YawSet YawSet::operator|(const YawSet& other) const {
    YawSet r;
    r.bits_ = bits_ | other.bits_;
    return r;
}

YawSet YawSet::operator~() const {
    YawSet r;
    r.bits_ = ~bits_;
    return r;
}

std::optional<float> YawSet::NearestTurn(float from) const {
    const int origin = Index(from);
    // The turn goes to the middle of the member's step: a yaw on a step's edge would fall in and out of
    // the set with the least jitter of the tower.
    auto middle = [&](int i) { return engine::DeltaAngle(from, (static_cast<float>(i) + 0.5f) * kStep); };
    for (int d = 0; d <= kSteps / 2; ++d) {
        const int up = (origin + d) % kSteps, down = (origin - d + kSteps) % kSteps;
        if (bits_.test(static_cast<size_t>(up))) return middle(up);
        if (bits_.test(static_cast<size_t>(down))) return middle(down);
    }
    return std::nullopt;
}

std::optional<float> YawSet::MiddleOfRun(float yaw) const {
    const int at = Index(yaw);
    if (!bits_.test(static_cast<size_t>(at))) return std::nullopt;
    if (Full()) return yaw;
    int low = 0, high = 0;  // steps from `at` to the run's ends
    while (bits_.test(static_cast<size_t>((at - low - 1 + kSteps) % kSteps))) ++low;
    while (bits_.test(static_cast<size_t>((at + high + 1) % kSteps))) ++high;
    const float middle = (static_cast<float>(at) + 0.5f + static_cast<float>(high - low) / 2.0f) * kStep;
    return engine::Repeat360(middle);
}
