#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "Engine/Core/Ref.h"

namespace Engine {

class RunningRoutine;

// Reads as null once the routine has ended.
using RoutineHandle = Ref<RunningRoutine>;

// Something a routine can co_await. Any other type becomes awaitable by offering `Wait ToWait() const`.
class Wait {
public:
    enum class Kind { Seconds, EndOfFrame, Condition };

    Wait() = default;
    Wait(Kind kind, float seconds) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::Condition), condition(std::move(condition)) {}

    Kind kind = Kind::Seconds;
    float seconds = 0;
    std::function<bool()> condition;
};

// Game time; even 0 seconds last until the next frame.
inline Wait Seconds(float seconds) {
    return {Wait::Kind::Seconds, seconds};
}

inline Wait NextFrame() {
    return Seconds(0);
}

// After this frame has been drawn.
inline Wait EndOfFrame() {
    return {Wait::Kind::EndOfFrame, 0};
}

// Does not wait at all when the condition already holds. It takes a named condition only: g++ 12 destroys the
// captures of a lambda written inside a co_await expression twice.
template <class Condition>
Wait Until(Condition& condition) {
    return Wait(std::ref(condition));
}
template <class Condition>
Wait Until(const Condition&& condition) = delete;

// A timed sequence, written as a coroutine. It does nothing until a component starts it or another routine awaits it.
// It outlives the call that made it, so it takes its parameters by value and is never a capturing lambda.
class [[nodiscard]] Routine {
public:
    class promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (handle) handle.destroy();
    }

private:
    friend class RunningRoutine;

    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

class Routine::promise_type {
    class WaitAwaiter {
    public:
        explicit WaitAwaiter(Wait wait) : wait(std::move(wait)) {}
        bool await_ready() const { return wait.kind == Wait::Kind::Condition && wait.condition(); }
        void await_suspend(Handle waiting);
        void await_resume() const {}

    private:
        Wait wait;
    };

    class CallAwaiter {
    public:
        explicit CallAwaiter(Routine callee) : callee(std::move(callee)) {}
        bool await_ready() const { return false; }
        Handle await_suspend(Handle caller) const;
        void await_resume() const;

    private:
        Routine callee;
    };

    struct ReturnAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle finished) const noexcept;
        void await_resume() const noexcept {}
    };

public:
    promise_type() = default;

    // A method's routine may be awaited on behalf of another component; it must not resume once `self` is gone.
    template <class Self, class... Parameters>
    requires std::derived_from<std::remove_cvref_t<Self>, Tracked>
    explicit promise_type(Self& self, Parameters&&...) : self(&self), isMethod(true) {}

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnAwaiter final_suspend() const noexcept { return {}; }
    void return_void() const {}
    void unhandled_exception() { failure = std::current_exception(); }

    WaitAwaiter await_transform(Wait wait) const { return WaitAwaiter(std::move(wait)); }
    CallAwaiter await_transform(Routine callee) const { return CallAwaiter(std::move(callee)); }
    template <class Awaitable>
    requires requires(const Awaitable& awaitable) { awaitable.ToWait(); }
    WaitAwaiter await_transform(const Awaitable& awaitable) const { return WaitAwaiter(awaitable.ToWait()); }

private:
    friend class RunningRoutine;

    RunningRoutine* running = nullptr;
    Handle caller;
    std::exception_ptr failure;
    Ref<const Tracked> self;
    bool isMethod = false;
};

}  // namespace Engine
