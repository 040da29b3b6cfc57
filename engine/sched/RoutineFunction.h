#pragma once
// RoutineFunction: the step of a routine given as a function, usually a lambda whose captures hold the
// routine's state. Unlike std::function it keeps the function inside itself, never on the heap, so starting
// and ending such routines allocates nothing once the scheduler's slots exist. A function whose captures do
// not fit in kCapacity bytes is refused when it is compiled: capture less, or write a Routine class.
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/sched/Wait.h"

namespace engine {

class RoutineFunction {
public:
    static constexpr std::size_t kCapacity = 128;

    RoutineFunction() = default;
    template <class F>
    requires std::is_invocable_r_v<Wait, F&> RoutineFunction(
        F step) {  // NOLINT: converts from any step function, like std::function
        static_assert(sizeof(F) <= kCapacity, "a routine's captures must fit in RoutineFunction::kCapacity");
        static_assert(alignof(F) <= alignof(std::max_align_t), "a routine's captures are over-aligned");
        static_assert(std::is_nothrow_move_constructible_v<F>,
                      "a routine's captures must move without throwing");
        ::new (static_cast<void*>(storage_)) F(std::move(step));
        ops_ = &kOps<F>;
    }
    RoutineFunction(RoutineFunction&& other) noexcept { TakeFrom(other); }
    RoutineFunction& operator=(RoutineFunction&& other) noexcept {
        if (this != &other) {
            Reset();
            TakeFrom(other);
        }
        return *this;
    }
    RoutineFunction(const RoutineFunction&) = delete;
    RoutineFunction& operator=(const RoutineFunction&) = delete;
    ~RoutineFunction() { Reset(); }

    explicit operator bool() const { return ops_ != nullptr; }
    Wait operator()() { return ops_->step(storage_); }
    void Reset() {
        if (ops_) ops_->destroy(storage_);
        ops_ = nullptr;
    }

private:
    // What the stored function's type knows how to do, chosen when the function is stored.
    struct Ops {
        Wait (*step)(void* self);
        void (*moveTo)(void* from, void* to);  // move-constructs at `to`, then destroys `from`
        void (*destroy)(void* self);
    };
    template <class F>
    static constexpr Ops kOps = {
        [](void* self) -> Wait { return (*static_cast<F*>(self))(); },
        [](void* from, void* to) {
            ::new (to) F(std::move(*static_cast<F*>(from)));
            static_cast<F*>(from)->~F();
        },
        [](void* self) { static_cast<F*>(self)->~F(); },
    };

    void TakeFrom(RoutineFunction& other) noexcept {
        if (!other.ops_) return;
        other.ops_->moveTo(other.storage_, storage_);
        ops_ = other.ops_;
        other.ops_ = nullptr;
    }

    alignas(std::max_align_t) unsigned char storage_[kCapacity];
    const Ops* ops_ = nullptr;
};

}  // namespace engine
