#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace cs {

/// What a suspended chain of tasks is waiting for. The scheduler reads it.
struct Suspension {
    std::coroutine_handle<> resumeAt;
    double seconds = 0;           ///< Game time to wait.
    std::function<bool()> until;  ///< If set, also has to hold.
};

namespace detail {

struct TaskPromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            return finished.promise().caller;
        }
    };

    Suspension* suspension = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { failure = std::current_exception(); }
};

template <class T>
struct TaskResult : TaskPromiseBase {
    std::optional<T> result;

    void return_value(T value) { result = std::move(value); }
    T take() { return std::move(*result); }
};

template <>
struct TaskResult<void> : TaskPromiseBase {
    void return_void() {}
    void take() {}
};

}  // namespace detail

/// A coroutine. It does nothing until a component runs it or another task awaits it.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::TaskResult<T> {
        Task get_return_object() { return Task(Handle::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (handle_) handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) noexcept {
        handle_.promise().suspension = caller.promise().suspension;
        handle_.promise().caller = caller;
        return handle_;
    }
    T await_resume() {
        if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
        return handle_.promise().take();
    }

private:
    friend class Scheduler;
    using Handle = std::coroutine_handle<promise_type>;

    explicit Task(Handle handle) : handle_(handle) {}

    Handle handle_;
};

using Routine = Task<void>;

/// Suspends a task for at least one frame. Made by the three functions below.
struct [[nodiscard]] Wait : std::suspend_always {
    double seconds = 0;
    std::function<bool()> until;

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        *waiting.promise().suspension = {waiting, seconds, std::move(until)};
    }
};

inline Wait nextFrame() {
    return {};
}

/// Counts game time, so a pause holds it.
inline Wait waitSeconds(double seconds) {
    return {.seconds = seconds};
}

/// Asks `condition` once a frame.
inline Wait waitUntil(std::function<bool()> condition) {
    return {.until = std::move(condition)};
}

}  // namespace cs
