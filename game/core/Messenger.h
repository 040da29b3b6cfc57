#pragma once
// Messenger: the game's one event bus. A sender broadcasts a named message with zero to three typed
// arguments; every handler registered under the name runs at once, in registration order. A handler is a
// receiver plus one of its methods, so registering the same pair again later finds the earlier handler.
//
// A broadcast works on the handler list as it was when the broadcast began: handlers added or removed while
// it runs take effect from the next broadcast. A list a broadcast is running over is copied on change, one
// nobody is running over is changed in place, so neither broadcasting nor removing a handler allocates. A
// handler whose receiver is a scene object that has since been destroyed is skipped and dropped, so a
// forgotten removal can never call into freed memory.
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Object.h"
#include "game/core/MessengerArgs.h"

class ListenerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class BroadcastException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Messenger {
public:
    // Sees every broadcast that has an entry or not, with its arguments as JSON (for the trace).
    using Observer = std::function<void(std::string_view name, const nlohmann::json& args)>;

    template <class R, class... A>
    static void AddListener(std::string_view name, R* receiver, void (R::*method)(A...)) {
        Add(name, MakeHandler(receiver, method));
    }
    template <class R, class... A>
    static void RemoveListener(std::string_view name, R* receiver, void (R::*method)(A...)) {
        Remove(name, MakeKey(receiver, method), typeid(Signature<std::decay_t<A>...>),
               &MessengerSignatureName<std::decay_t<A>...>);
    }

    template <class... A>
    static void Broadcast(std::string_view name, const A&... args) {
        if (Observer& observer = CurrentObserver())
            observer(name, nlohmann::json::array({MessengerArgToJson(args)...}));
        auto list = Snapshot(name, typeid(Signature<std::decay_t<A>...>));
        if (!list) return;
        for (const Handler& h : *list) {
            if (h.lifetime && !h.lifetime->alive) {
                PruneDead(name);
                continue;
            }
            (*static_cast<const std::function<void(const std::decay_t<A>&...)>*>(h.call.get()))(args...);
        }
    }

    static void SetObserver(Observer observer) { CurrentObserver() = std::move(observer); }
    // Forgets every handler, as at launch (the observer stays). A broadcast under way finishes its snapshot.
    static void RemoveAllListeners() { Table().clear(); }
    // Number of live handlers under a name (for tests and diagnostics).
    static int ListenerCount(std::string_view name);

private:
    template <class... A>
    struct Signature {};

    // Which receiver and method a handler calls: what finds it again.
    struct Key {
        const void* receiver = nullptr;
        std::type_index methodType = typeid(void);
        unsigned char method[32] = {};
        bool operator==(const Key& other) const {
            return receiver == other.receiver && methodType == other.methodType &&
                   std::memcmp(method, other.method, sizeof method) == 0;
        }
    };
    struct Handler {
        Key key;
        std::shared_ptr<engine::Lifetime> lifetime;  // set when the receiver is a scene object
        std::shared_ptr<const void> call;            // a std::function of the signature
        std::type_index signature = typeid(void);
        std::string signatureName;
    };
    using List = std::vector<Handler>;

    template <class R, class... A>
    static Key MakeKey(R* receiver, void (R::*method)(A...)) {
        static_assert(sizeof(method) <= sizeof(Key::method), "member pointer too large");
        Key key;
        key.receiver = receiver;
        key.methodType = typeid(method);
        std::memcpy(key.method, &method, sizeof(method));
        return key;
    }

    template <class R, class... A>
    static Handler MakeHandler(R* receiver, void (R::*method)(A...)) {
        Handler h;
        h.key = MakeKey(receiver, method);
        if constexpr (std::is_base_of_v<engine::Object, R>) {
            if (receiver) h.lifetime = static_cast<const engine::Object*>(receiver)->lifetime();
        }
        using Fn = std::function<void(const std::decay_t<A>&...)>;
        h.call = std::make_shared<Fn>(
            [receiver, method](const std::decay_t<A>&... args) { (receiver->*method)(args...); });
        h.signature = typeid(Signature<std::decay_t<A>...>);
        h.signatureName = MessengerSignatureName<std::decay_t<A>...>();
        return h;
    }

    static void Add(std::string_view name, Handler handler);
    // Removing builds no handler: the key finds it, and the signature's name is made only for an error.
    static void Remove(std::string_view name, const Key& key, std::type_index signature,
                       std::string (*signatureName)());
    static std::shared_ptr<const List> Snapshot(std::string_view name, std::type_index signature);
    static void PruneDead(std::string_view name);
    // The list to change: the table's own while no broadcast holds it, else a copy put in its place.
    static List& Writable(std::shared_ptr<List>& list);
    static Observer& CurrentObserver();
    static std::map<std::string, std::shared_ptr<List>, std::less<>>& Table();
};
