/*
 * Appends this step's pairs unsorted and sorts them once in EndStep, so lookups can binary-search
 * the previous step's list while the new one grows.
 */
#include "engine/physics/OverlapTracker.h"

#include <algorithm>

namespace engine {

bool OverlapTracker::Record(Key key) {
    current_.push_back(key);
    return !std::binary_search(previous_.begin(), previous_.end(), key);
}

bool OverlapTracker::WasOverlapping(Key key) const {
    return std::binary_search(previous_.begin(), previous_.end(), key);
}

void OverlapTracker::EndStep() {
    std::sort(current_.begin(), current_.end());
    std::swap(previous_, current_);
    current_.clear();
}

}  // namespace engine
