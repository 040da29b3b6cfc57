#pragma once
// YawSet: a set of yaws round the tower (degrees, [0, 360)) in half-degree steps, for the bot's route
// planning: where the ball may be over a ring, where it can get to in a given time, what two conditions
// leave. Growing a set by d degrees is what a turn of at most d degrees either way can reach.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// An arc of yaws: from `start` (in [0, 360)) for `width` degrees, the way the yaw grows.
struct Arc {
    float start = 0.0f;
    float width = 0.0f;
};

class YawSet {
public:
    static constexpr int kSteps = 720;
    static constexpr float kStep = 360.0f / kSteps;

    static YawSet All();
    static YawSet Of(const std::vector<Arc>& arcs);
    // Adds the steps whose middles lie in `arc`.
    void Add(const Arc& arc);
    // The one step that holds `yaw`.
    static YawSet Point(float yaw);

    bool Empty() const;
    bool Full() const;
    bool Contains(float yaw) const { return Test(Index(yaw)); }
    // Every yaw within `degrees` of the set.
    YawSet Grown(float degrees) const;
    // The yaws whose every neighbour within `degrees` is in the set.
    YawSet Shrunk(float degrees) const;
    // How far the ball can turn each way from each step of the set: a turn that depends on where the
    // finger is for that yaw.
    struct Turns {
        std::array<float, kSteps> down{};
        std::array<float, kSteps> up{};
    };
    // Every yaw a member can turn to.
    YawSet GrownBy(const Turns& turns) const;
    // The members that can turn to some yaw of `target`.
    YawSet Reaching(const YawSet& target, const Turns& turns) const;
    YawSet operator&(const YawSet& other) const;
    YawSet operator|(const YawSet& other) const;
    YawSet operator~() const;
    // The signed turn (degrees, the way the yaw grows positive) to the middle of the member step nearest
    // `from`, none when the set is empty.
    std::optional<float> NearestTurn(float from) const;
    // The middle of the run of member steps that holds `yaw` (a yaw of the whole circle for a full set),
    // none when `yaw` is not a member.
    std::optional<float> MiddleOfRun(float yaw) const;

private:
    static int Index(float yaw);
    YawSet Rotated(int steps) const;
    // The `count` steps from `first` on (0 <= first < kSteps, count < kSteps), round past 360.
    void SetRun(int first, int count);
    // The steps from `first` up to (not with) `end`, 0 <= first <= end <= kSteps.
    void SetRange(int first, int end);
    void SetAll();
    bool Test(int i) const { return ((words_[static_cast<size_t>(i) / 64] >> (i % 64)) & 1u) != 0; }
    void Set(int i) { words_[static_cast<size_t>(i) / 64] |= uint64_t{1} << (i % 64); }

    // Step i is bit i % 64 of word i / 64; the bits past the last step are always clear.
    static constexpr int kWords = (kSteps + 63) / 64;
    static constexpr uint64_t kLastWordMask = (uint64_t{1} << (kSteps % 64)) - 1;
    std::array<uint64_t, kWords> words_{};
};
