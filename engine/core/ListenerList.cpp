#include "engine/core/ListenerList.h"

#include <utility>

namespace engine {

void ListenerList::Add(Listener listener) {
    auto next =
        list_ ? std::make_shared<std::vector<Listener>>(*list_) : std::make_shared<std::vector<Listener>>();
    next->push_back(std::move(listener));
    list_ = std::move(next);
}

void ListenerList::Run() const {
    // The run holds its own share of the list, so a listener that changes or clears it cannot free what
    // is running.
    const std::shared_ptr<const std::vector<Listener>> running = list_;
    if (!running) return;
    for (const Listener& listener : *running) listener();
}

}  // namespace engine
