#pragma once

#include <array>
#include <bit>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class FixedArguments;
class MethodInfo;

// A listener that scene data attached to an event.
struct Wire {
    Ref<Component> target;
    const MethodInfo* method = nullptr;
    // Null when the method takes the event's own arguments, or none.
    std::shared_ptr<const FixedArguments> arguments;
};

// What all events share, whatever their arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    // Neither removes what scene data wired.
    void RemoveListeners(const Tracked* owner);
    void RemoveAllListeners();

    // How many listeners exist in all events, for finding leaks.
    static int LiveListeners();

    std::vector<Wire> wires;

protected:
    using Arguments = std::span<const void* const>;
    // The bits of a pointer to a method, by which its listeners are found again.
    using MethodKey = std::array<std::byte, sizeof(void (Tracked::*)())>;

    void Add(const Tracked* owner, const MethodKey& key, std::function<void(Arguments)> call);
    void Remove(const Tracked* owner, const MethodKey& key);
    void RaiseWith(Arguments arguments) const;

private:
    struct Listener;

    template <class Predicate>
    void RemoveIf(Predicate matches);

    std::vector<std::shared_ptr<Listener>> listeners;
};

// Calls its listeners in the order added, those wired in scene data first. A listener dies with its owner, and may
// take all of the event's arguments or none. One added while the event is being raised waits for the next raise; one
// removed then is not called. An exception that leaves a listener is logged and the others still run.
template <class... Args>
class Event : public EventBase {
public:
    template <class Callback>
    requires(!std::is_member_function_pointer_v<Callback>) void AddListener(const Tracked* owner, Callback callback) {
        Add(owner, {}, Unpacking(std::move(callback)));
    }

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void AddListener(Owner* owner, Method method) {
        if constexpr (std::is_invocable_v<Method, Owner*, const Args&...>) {
            Add(owner, std::bit_cast<MethodKey>(method), Unpacking(std::bind_front(method, owner)));
        } else {
            Add(owner, std::bit_cast<MethodKey>(method), [owner, method](Arguments) { (owner->*method)(); });
        }
    }

    // Removes every subscription of this method.
    template <class Method>
    void RemoveListener(const Tracked* owner, Method method) {
        Remove(owner, std::bit_cast<MethodKey>(method));
    }

    void Raise(const Args&... values) const {
        const std::array<const void*, sizeof...(Args)> arguments{std::addressof(values)...};
        RaiseWith(arguments);
    }

private:
    template <class Callback>
    static std::function<void(Arguments)> Unpacking(Callback callback) {
        return [callback = std::move(callback)]([[maybe_unused]] Arguments arguments) mutable {
            if constexpr (std::is_invocable_v<Callback&, const Args&...>) {
                Apply(callback, arguments, std::index_sequence_for<Args...>());
            } else {
                callback();
            }
        };
    }

    template <class Callback, std::size_t... Index>
    static void Apply(Callback& callback, [[maybe_unused]] Arguments arguments, std::index_sequence<Index...>) {
        callback(*static_cast<const Args*>(arguments[Index])...);
    }
};

}  // namespace Engine
