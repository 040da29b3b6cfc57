#pragma once
// ListenerList: callbacks without arguments, run in the order they were added (a tween's "finished"
// listeners, say). A callback may add listeners or clear the list while a run is under way: the run goes
// on through the list as it stood when it began, and the change counts from the next run. The list is
// copied when it changes, not when it runs, so running it allocates nothing.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ListenerList {
public:
    using Listener = std::function<void()>;

    void Add(Listener listener);
    void Clear() { list_.reset(); }
    bool empty() const { return size() == 0; }
    size_t size() const { return list_ ? list_->size() : 0; }

    // Calls every listener once, in order.
    void Run() const;

private:
    std::shared_ptr<const std::vector<Listener>> list_;
};

}  // namespace engine
