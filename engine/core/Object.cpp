/*
 * Gives each object, copies included, a new id, counting from 1, and its own lifetime token.
 */
#include "engine/core/Object.h"

namespace engine {
namespace {
int NextInstanceId() {
    static int next = 0;
    return ++next;
}
}  // namespace

Object::Object() : id_(NextInstanceId()), lifetime_(std::make_shared<Lifetime>()) {}
Object::Object(const Object& other)
    : name_(other.name_), id_(NextInstanceId()), lifetime_(std::make_shared<Lifetime>()) {}
Object::~Object() {
    // The token is shared, so it can outlive the object and still report its end.
    lifetime_->alive = false;
}

}  // namespace engine
