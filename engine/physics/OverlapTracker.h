#pragma once
// OverlapTracker: which pairs of colliders overlapped in the last fixed step, so that the next step can tell
// the pairs that start to overlap (those get OnTriggerEnter) from those that keep overlapping. A pair is
// keyed by the registration serials of its two colliders, so a collider that is disabled and enabled again
// counts as a new one. Both lists keep their capacity: a steady scene records pairs without allocating.
#include <compare>
#include <cstdint>
#include <vector>

namespace engine {

class OverlapTracker {
public:
    struct Key {
        uint32_t low = 0;
        uint32_t high = 0;
        friend auto operator<=>(const Key&, const Key&) = default;
    };
    static Key MakeKey(uint32_t a, uint32_t b) { return a < b ? Key{a, b} : Key{b, a}; }

    // Room for the pairs of a busy scene from the start, so the first crowded step does not allocate.
    OverlapTracker() {
        previous_.reserve(64);
        current_.reserve(64);
    }

    void BeginStep() { current_.clear(); }
    // Notes that the pair overlaps in this step; true when it did not overlap in the last one.
    bool Record(Key key);
    // True when the pair overlapped in the last finished step.
    bool WasOverlapping(Key key) const;
    // This step's pairs become the last step's.
    void EndStep();
    // Pairs that overlapped in the last finished step.
    int Count() const { return static_cast<int>(previous_.size()); }

private:
    std::vector<Key> previous_;  // sorted
    std::vector<Key> current_;
};

}  // namespace engine
