#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

// Base of everything that a Ref can point to or that can own a listener.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() { Expire(); }

    // Says in the log who failed.
    virtual std::string Path() const { return {}; }

protected:
    // From here on every Ref to this reads as null, although the memory may be released later.
    void Expire() { *alive = false; }

private:
    template <class T>
    friend class Ref;

    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

[[noreturn]] void ThrowNullRef(const std::type_info& pointerType);

// A checked handle: it reads as null once its target is gone, and following a null one throws.
// T may be an interface of a Tracked class, and may be incomplete where the Ref is only stored.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Ref(U* pointer) : target(pointer) {
        if (!pointer) return;
        if constexpr (std::derived_from<U, Tracked>) {
            alive = static_cast<const Tracked*>(pointer)->alive;
        } else {
            alive = dynamic_cast<const Tracked&>(*pointer).alive;
        }
    }

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : target(other.Get()), alive(other.alive) {}

    T* Get() const { return alive && *alive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T& operator*() const { return *operator->(); }
    T* operator->() const {
        T* pointer = Get();
        if (!pointer) ThrowNullRef(typeid(T*));
        return pointer;
    }

    // Null when the target is gone or is no U.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    template <class U>
    friend class Ref;

    T* target = nullptr;
    std::shared_ptr<const bool> alive;
};

}  // namespace Engine
