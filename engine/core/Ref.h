#pragma once
// Ref<T>: a weak handle to a scene object or component. It reads as empty (get() == nullptr) once its
// target has been destroyed, so code may keep references across frames without dangling pointers.
// Copying a Ref never allocates.
#include <memory>

#include "engine/core/Check.h"
#include "engine/core/Object.h"

namespace engine {

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : ptr_(target) {
        if (target) lifetime_ = static_cast<const Object*>(target)->lifetime();
    }
    template <class U>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return lifetime_ && lifetime_->alive ? ptr_ : nullptr; }
    // Dereferencing an empty Ref, or one whose object is gone, is a checked mistake: test it first.
    T* operator->() const { return Checked(); }
    T& operator*() const { return *Checked(); }
    explicit operator bool() const { return get() != nullptr; }
    void reset() {
        ptr_ = nullptr;
        lifetime_.reset();
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }
    friend bool operator==(const Ref& a, const T* b) { return a.get() == b; }

private:
    T* Checked() const {
        T* target = get();
        ENGINE_CHECK(target,
                     ptr_ ? "dereferencing a Ref whose object was destroyed" : "dereferencing an empty Ref");
        return target;
    }

    T* ptr_ = nullptr;
    std::shared_ptr<Lifetime> lifetime_;
};

}  // namespace engine
