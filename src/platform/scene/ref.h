#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <vector>

namespace cs {

/// A mistake in a scene's wiring. It fails the callback that ran into it, and the game carries on.
class SceneError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The counters behind `Ref`. Each belongs to one living target and moves on when that target goes.
class Generations {
public:
    std::uint32_t& acquire();
    void release(std::uint32_t& generation);

private:
    std::deque<std::uint32_t> counters_;  // A deque never moves its elements.
    std::vector<std::uint32_t*> free_;
};

/// What a `Ref` can point to: objects and components.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    Referable() = default;
    ~Referable() = default;

private:
    template <class>
    friend class Ref;
    friend class Scene;

    std::uint32_t* generation_ = nullptr;
};

[[noreturn]] void throwEmptyRef();

/// A reference that reads as empty once its target is destroyed. Using an empty one throws `SceneError`.
/// It may outlive its target, but not the engine.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : target_(target) {
        if (target) generation_ = static_cast<const Referable*>(target)->generation_;
        if (generation_) expected_ = *generation_;
    }
    template <class Derived>
    requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other)
        : Ref(other.get()) {}

    /// The target, or null.
    T* get() const { return generation_ && *generation_ == expected_ ? target_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T& operator*() const {
        T* target = get();
        if (!target) throwEmptyRef();
        return *target;
    }
    T* operator->() const { return &**this; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.get() == b.get(); }

private:
    T* target_ = nullptr;
    const std::uint32_t* generation_ = nullptr;
    std::uint32_t expected_ = 0;
};

}  // namespace cs
