#include "game/core/Singletons.h"

#include <cctype>

std::string SingletonTypeName(const std::type_info& type) {
    // Itanium names of plain classes are "<length><name>"; strip the length.
    std::string name = type.name();
    size_t i = 0;
    while (i < name.size() && std::isdigit(static_cast<unsigned char>(name[i]))) ++i;
    return i > 0 && i < name.size() ? name.substr(i) : name;
}
