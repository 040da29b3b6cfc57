#pragma once
// VoicePool: the bookkeeping of a device's fixed set of voices: which are busy, which handle is current
// for each, and which voice a new sound takes when all are busy. Both backends share it; it never
// allocates after construction.
#include "engine/audio/AudioDevice.h"

#include <cstdint>
#include <vector>

namespace engine {

class VoicePool {
public:
    explicit VoicePool(int size);

    struct Claim {
        int slot = -1;        // -1: no voice can be had (every voice holds a loop)
        bool stolen = false;  // the slot was busy: stop what it plays before reusing it
    };
    // A free slot, else the busy non-looping slot started longest ago.
    Claim Acquire() const;
    // Marks the slot busy with a new sound and returns its handle; an earlier handle to it goes stale.
    VoiceHandle Start(int slot, bool loop);
    // Frees the slot; its handle goes stale.
    void Release(int slot);

    // The slot a handle names while that sound is current, else -1.
    int Find(VoiceHandle voice) const;
    bool IsBusy(int slot) const { return slots_[slot].busy; }
    int Size() const { return static_cast<int>(slots_.size()); }
    int BusyCount() const { return busy_; }

private:
    struct Slot {
        uint32_t generation = 1;
        bool busy = false;
        bool loop = false;
        uint64_t order = 0;  // when it started, in Start calls
    };
    std::vector<Slot> slots_;
    uint64_t started_ = 0;
    int busy_ = 0;
};

}  // namespace engine
