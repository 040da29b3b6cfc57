#include "game/core/Messenger.h"

#include <algorithm>

#include "engine/core/Log.h"

std::map<std::string, std::shared_ptr<const Messenger::List>, std::less<>>& Messenger::Table() {
    static std::map<std::string, std::shared_ptr<const List>, std::less<>> table;
    return table;
}

Messenger::Observer& Messenger::CurrentObserver() {
    static Observer observer;
    return observer;
}

void Messenger::PruneDead(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) return;
    auto list = std::make_shared<List>(*it->second);
    std::erase_if(*list, [](const Handler& h) { return h.lifetime && !h.lifetime->alive; });
    if (list->empty()) {
        table.erase(it);
    } else {
        it->second = std::move(list);
    }
}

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
    auto list = it == table.end() ? std::make_shared<List>() : std::make_shared<List>(*it->second);
    list->push_back(std::move(handler));
    table[std::string(name)] = std::move(list);
}

void Messenger::Remove(std::string_view name, const Key& key, std::type_index signature,
                       std::string (*signatureName)()) {
    auto& table = Table();
    auto it = table.find(name);
    if (it == table.end()) {
        engine::Log::Info("Attempting to remove listener for type \"" + std::string(name) +
                          "\" but Messenger doesn't know about this event type.");
        return;
    }
    if (!it->second->empty() && it->second->front().signature != signature) {
        throw ListenerException("Attempting to remove listener with inconsistent signature for event type " +
                                std::string(name) + ". Current listeners have type " +
                                it->second->front().signatureName + " and listener being removed has type " +
                                signatureName());
    }
    const List& current = *it->second;
    auto last =
        std::find_if(current.rbegin(), current.rend(), [&](const Handler& h) { return h.key == key; });
    if (last == current.rend()) return;
    auto list = std::make_shared<List>(current);
    list->erase(list->begin() + (std::distance(last, current.rend()) - 1));
    if (list->empty()) {
        table.erase(it);
    } else {
        it->second = std::move(list);
    }
}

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
