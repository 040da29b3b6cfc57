#pragma once
// RingMap: a small map from a ring's transform to a value, for the few dozen rings and trigger rings alive at
// a time. Lookups walk the entries. A removed entry leaves its slot for the next one, so placing and passing
// rings in play allocates nothing once the tower has held as many entries at a time as it will (a list
// value keeps its storage in its slot).
#include <cstddef>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

template <class V>
class RingMap {
public:
    using Key = const engine::Transform*;

    // The value under `key`, added (empty) when missing.
    V& operator[](Key key) {
        if (V* found = Find(key)) return *found;
        if (size_ == slots_.size()) slots_.emplace_back();
        auto& slot = slots_[size_++];
        slot.first = key;
        return slot.second;
    }
    V* Find(Key key) {
        for (size_t i = 0; i < size_; ++i) {
            if (slots_[i].first == key) return &slots_[i].second;
        }
        return nullptr;
    }
    const V* Find(Key key) const { return const_cast<RingMap*>(this)->Find(key); }
    const V& at(Key key) const {
        const V* found = Find(key);
        if (!found) throw std::out_of_range("RingMap: no entry for this ring");
        return *found;
    }
    size_t count(Key key) const { return Find(key) ? 1 : 0; }
    // Removes the entry; the last entry takes its slot.
    void erase(Key key) {
        for (size_t i = 0; i < size_; ++i) {
            if (slots_[i].first != key) continue;
            std::swap(slots_[i], slots_[size_ - 1]);
            Empty(slots_[--size_].second);
            return;
        }
    }
    void clear() {
        for (size_t i = 0; i < size_; ++i) Empty(slots_[i].second);
        size_ = 0;
    }
    // Room for `count` entries at a time.
    void reserve(size_t count) { slots_.reserve(count); }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    // A freed slot's value is emptied; a list keeps its storage for the next entry in the slot.
    static void Empty(V& value) {
        if constexpr (requires { value.clear(); }) {
            value.clear();
        } else {
            value = V{};
        }
    }

    std::vector<std::pair<Key, V>> slots_;  // the first size_ are in use
    size_t size_ = 0;
};
