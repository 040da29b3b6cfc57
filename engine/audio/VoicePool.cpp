/*
 * Hands out voice slots and tells live handles from stale ones: Acquire only proposes a slot,
 * Start claims it, and Find matches the slot's generation, which Release moves on.
 */
#include "engine/audio/VoicePool.h"

#include <algorithm>

namespace engine {

VoicePool::VoicePool(int size) : slots_(static_cast<size_t>(std::max(0, size))) {}

VoicePool::Claim VoicePool::Acquire() const {
    int oldest = -1;
    for (int i = 0; i < Size(); ++i) {
        const Slot& slot = slots_[i];
        if (!slot.busy) return {i, false};
        // Loops are passed over. With three busy slots of order 7, 3 (a loop) and 5, slot 2 is
        // taken.
        if (!slot.loop && (oldest < 0 || slot.order < slots_[oldest].order)) oldest = i;
    }
    return {oldest, oldest >= 0};
}

VoiceHandle VoicePool::Start(int slot, bool loop) {
    // Releasing a stolen slot first makes the old handle stale and keeps busy_ from counting the
    // slot twice.
    if (slots_[slot].busy) Release(slot);
    Slot& s = slots_[slot];
    s.busy = true;
    s.loop = loop;
    s.order = ++started_;
    ++busy_;
    return {static_cast<uint32_t>(slot), s.generation};
}

void VoicePool::Release(int slot) {
    Slot& s = slots_[slot];
    if (!s.busy) return;
    s.busy = false;
    if (++s.generation == 0) s.generation = 1;  // 0 marks an invalid handle
    --busy_;
}

int VoicePool::Find(VoiceHandle voice) const {
    if (!voice.Valid() || voice.slot >= slots_.size()) return -1;
    const Slot& s = slots_[voice.slot];
    return s.busy && s.generation == voice.generation ? static_cast<int>(voice.slot) : -1;
}

}  // namespace engine
