#pragma once
// DataMap: records of a configuration table by key, remembering the order the rows came in (the gallery
// lists skins in table order). Records never move once added, so pointers to them stay valid while the
// map lives.
#include <cstddef>
#include <deque>
#include <map>
#include <utility>

template <class K, class V>
class DataMap {
public:
    using Entry = std::pair<K, V>;

    // Adds `value` under `key` unless the key is already present; true when it was added.
    bool Add(const K& key, V value) {
        if (index_.count(key) != 0) return false;
        index_.emplace(key, entries_.size());
        entries_.emplace_back(key, std::move(value));
        return true;
    }

    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }

    int Count() const { return static_cast<int>(entries_.size()); }
    bool Empty() const { return entries_.empty(); }

    // Entries in the order they were added.
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::deque<Entry> entries_;
    std::map<K, size_t> index_;  // key -> position in entries_
};
