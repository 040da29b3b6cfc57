/*
 * Holds the handler lists behind the typed templates of the header, one shared list per message
 * name. Adding and removing go through Writable, which copies a list only while a broadcast still
 * holds it, and Snapshot is what gives a broadcast that hold. Within a non-empty list every
 * handler has the same signature, and the first one stands for all when it is checked. There is no
 * locking, so calls must not overlap across threads.
 */
#include "game/core/Messenger.h"

#include <algorithm>

#include "engine/core/Log.h"

// Built on first use, so a listener may register during static initialisation. The transparent
// std::less<> lets a string_view be looked up without building a string.
std::map<std::string, std::shared_ptr<Messenger::List>, std::less<>>& Messenger::Table() {
    static std::map<std::string, std::shared_ptr<List>, std::less<>> table;
    return table;
}

Messenger::Observer& Messenger::CurrentObserver() {
    static Observer observer;
    return observer;
}

// A broadcast holds the list it runs over; the table alone holding it means nobody runs over it now. An
// emptied list stays in the table, so adding its handlers back later finds its room.
Messenger::List& Messenger::Writable(std::shared_ptr<List>& list) {
    // The count is 1 when only the table owns the list. During a broadcast it is at least 2, so
    // the table gets a fresh copy and the loop under way keeps its old one.
    if (list.use_count() > 1) list = std::make_shared<List>(*list);
    return *list;
}

// Handlers without a lifetime are never dropped here. The search comes before Writable so that a
// list with nothing dead is not copied.
void Messenger::PruneDead(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return;
    auto dead = [](const Handler& h) { return h.lifetime && !h.lifetime->alive; };
    if (std::none_of(it->second->begin(), it->second->end(), dead)) return;
    std::erase_if(Writable(it->second), dead);
}

// Pruning comes first so that a destroyed receiver's signature cannot block a new handler. An
// empty list accepts any signature.
void Messenger::Add(std::string_view name, Handler handler) {
    PruneDead(name);
    auto& table = Table();
    auto it = table.find(name);
    if (it != table.end() && !it->second->empty() && it->second->front().signature != handler.signature) {
        throw ListenerException("Attempting to add listener with inconsistent signature for event type " +
                                std::string(name) + ". Current listeners have type " +
                                it->second->front().signatureName + " and listener being added has type " +
                                handler.signatureName);
    }
    if (it == table.end()) it = table.emplace(std::string(name), std::make_shared<List>()).first;
    Writable(it->second).push_back(std::move(handler));
}

void Messenger::Remove(std::string_view name, const Key& key, std::type_index signature,
                       std::string (*signatureName)()) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end() || it->second->empty()) {
        engine::Log::Info("Attempting to remove listener for type \"" + std::string(name) +
                          "\" but Messenger doesn't know about this event type.");
        return;
    }
    if (it->second->front().signature != signature) {
        throw ListenerException("Attempting to remove listener with inconsistent signature for event type " +
                                std::string(name) + ". Current listeners have type " +
                                it->second->front().signatureName + " and listener being removed has type " +
                                signatureName());
    }
    // Searches from the back, so of a pair registered twice the newest goes and one call removes
    // one. In a list of four with the match at index 2, the distance to rend is 3 and the index 2.
    // An index is kept because Writable may swap the list, and an iterator would still point into
    // the old one.
    const List& current = *it->second;
    auto last =
        std::find_if(current.rbegin(), current.rend(), [&](const Handler& h) { return h.key == key; });
    if (last == current.rend()) return;
    const auto at = std::distance(last, current.rend()) - 1;
    List& list = Writable(it->second);
    list.erase(list.begin() + at);
}

// Returns null for a name that was never registered, and the broadcast then ends quietly. Sharing
// the list costs no copy.
std::shared_ptr<const Messenger::List> Messenger::Snapshot(std::string_view name, std::type_index signature) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return nullptr;
    if (!it->second->empty() && it->second->front().signature != signature) {
        throw BroadcastException("Broadcasting message \"" + std::string(name) +
                                 "\" but listeners have a different signature than the broadcaster.");
    }
    return it->second;
}

int Messenger::ListenerCount(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return 0;
    return static_cast<int>(std::count_if(it->second->begin(), it->second->end(),
                                          [](const Handler& h) { return !h.lifetime || h.lifetime->alive; }));
}
