/*
 * Stores, removes and calls the listeners of an event without knowing its argument types. The
 * typed Event wraps each callback to take a span of argument addresses, and Raise packs its values
 * into such a span for RaiseWith. A listener whose owner reads as null counts as removed, whether
 * the owner died or RemoveIf cleared it.
 */
#include "Engine/Core/Event.h"

#include "Engine/Core/Component.h"
#include "Engine/Core/Errors.h"
#include "Engine/Data/TypeInfo.h"

namespace Engine {
namespace {

// Includes removed listeners that a raise under way still holds.
int liveListeners = 0;

}  // namespace

struct EventBase::Listener {
    Listener(const Tracked* owner, const MethodKey& key, std::function<void(Arguments)> call)
        : owner(owner), key(key), call(std::move(call)) {
        ++liveListeners;
    }
    // A default copy would skip the increment and still run the decrement.
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;
    ~Listener() { --liveListeners; }

    Ref<const Tracked> owner;
    MethodKey key;
    std::function<void(Arguments)> call;
};

int EventBase::LiveListeners() {
    return liveListeners;
}

template <class Predicate>
void EventBase::RemoveIf(Predicate matches) {
    // A raise under way holds its own list, and skips the listeners that have lost their owner.
    for (const auto& listener : listeners) {
        if (matches(*listener)) listener->owner = nullptr;
    }
    std::erase_if(listeners, [](const auto& listener) { return !listener->owner; });
}

void EventBase::Add(const Tracked* owner, const MethodKey& key, std::function<void(Arguments)> call) {
    if (!owner) throw InvalidOperationError("a listener needs an owner");
    // Clears out the dead on each addition, so an event that outlives many owners does not pile up
    // their listeners.
    RemoveIf([](const Listener& listener) { return !listener.owner; });
    listeners.push_back(std::make_shared<Listener>(owner, key, std::move(call)));
}

void EventBase::Remove(const Tracked* owner, const MethodKey& key) {
    RemoveIf([&](const Listener& listener) { return listener.owner.Get() == owner && listener.key == key; });
}

void EventBase::RemoveListeners(const Tracked* owner) {
    RemoveIf([&](const Listener& listener) { return listener.owner.Get() == owner; });
}

void EventBase::RemoveAllListeners() {
    RemoveIf([](const Listener&) { return true; });
}

void EventBase::RaiseWith(Arguments arguments) const {
    // Copies, because a listener may change the lists or destroy the event itself.
    const auto wired = wires;
    // The copied list shares its Listener objects with the original, so an owner cleared during
    // the raise is seen here too.
    const auto added = listeners;
    for (const Wire& wire : wired) {
        Component* target = wire.target.Get();
        if (!target) continue;
        Guarded(wire.target,
                [&] { wire.method->Call(target, wire.arguments ? wire.arguments->Addresses() : arguments); });
    }
    for (const auto& listener : added) {
        // The owner is looked up just before the call, since an earlier listener may have
        // destroyed it or removed this one.
        if (const auto owner = listener->owner) Guarded(owner, [&] { listener->call(arguments); });
    }
}

}  // namespace Engine
