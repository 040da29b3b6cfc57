/*
 * Turns a type_info into a short class name, keeping the raw name when demangling fails.
 */
#include "game/core/Singletons.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string SingletonTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns malloc memory, so std::free must release it.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The class's own name, without its namespaces.
    size_t colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}
