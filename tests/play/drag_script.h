#pragma once
// Scripted players for whole runs: sideways drags across the screen, one after the other, plus events at
// given frames, written as an input script (see the README's script format).
#include <map>
#include <string>
#include <vector>

namespace play {

// An input script: sideways drags across the screen, one after the other, plus events at given frames.
class Script {
public:
    // Drags of `steps` moves of `stepPixels` each, from frame 60 until `until`.
    Script(int stepPixels, int steps, int until) {
        int f = 60;
        while (f < until) {
            Add(f++, "down 100 960");
            for (int i = 1; i <= steps; ++i)
                Add(f++, "move " + std::to_string(100 + i * stepPixels) + " 960");
            Add(f, "up " + std::to_string(100 + steps * stepPixels) + " 960");
            f += 2;
        }
    }
    Script& At(int frame, const std::string& event) {
        Add(frame, event);
        return *this;
    }
    std::string Text() const {
        std::string out;
        for (const auto& [frame, events] : events_) {
            for (const std::string& e : events) out += std::to_string(frame) + " " + e + "\n";
        }
        return out;
    }

private:
    void Add(int frame, std::string event) { events_[frame].push_back(std::move(event)); }
    std::map<int, std::vector<std::string>> events_;
};

// The story level that these drags lose on a hazard within 20 s (level 1 they win).
constexpr int kDyingLevel = 12;
inline Script Dying(int until) {
    return Script(25, 12, until);
}

}  // namespace play
