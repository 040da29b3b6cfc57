#pragma once
// How message arguments appear in the trace and in the bus's error texts. Game types that travel over the
// bus give a `MessengerArgName` overload (for the texts) and a `to_json` (for the trace).
#include <string>
#include <type_traits>
#include <typeinfo>

#include <nlohmann/json.hpp>

#include "engine/core/Math.h"

template <class T>
std::string MessengerArgName() {
    if constexpr (std::is_same_v<T, int>)
        return "int";
    else if constexpr (std::is_same_v<T, bool>)
        return "bool";
    else if constexpr (std::is_same_v<T, float>)
        return "float";
    else if constexpr (std::is_same_v<T, std::string>)
        return "string";
    else if constexpr (std::is_same_v<T, engine::Vector3>)
        return "Vector3";
    else
        return typeid(T).name();
}

template <class... A>
std::string MessengerSignatureName() {
    std::string name = "Callback";
    if constexpr (sizeof...(A) > 0) {
        name += "<";
        bool first = true;
        ((name += (first ? "" : ", ") + MessengerArgName<A>(), first = false), ...);
        name += ">";
    }
    return name;
}

template <class T>
nlohmann::json MessengerArgToJson(const T& value) {
    if constexpr (std::is_same_v<T, engine::Vector3>)
        return nlohmann::json::array({value.x, value.y, value.z});
    else if constexpr (std::is_enum_v<T>)
        return static_cast<int>(value);
    else
        return nlohmann::json(value);
}
