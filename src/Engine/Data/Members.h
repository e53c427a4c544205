/*
 * Wraps pointers to members behind the FieldInfo, MethodInfo and FixedArguments interfaces, whose
 * callers know neither the class nor the member's type. OfRoot converts each pointer to the class
 * that Self later casts an untyped address to, so the two must agree on Root. Field leaves
 * reading, copying and inspecting to the Codec of its type. Method reads fixed arguments into an
 * Arguments tuple, whose addresses can then be handed to Method::Call.
 */
#pragma once

#include <array>
#include <tuple>
#include <utility>

#include "Engine/Core/Component.h"
#include "Engine/Data/Codec.h"

// What Type<T> stores for each member that it is told about.
namespace Engine::Members {

// The members of all components are stored as members of Component, so that the classes below are compiled once for
// each type of field or method, and not again for each component.
template <class T>
using Root = std::conditional_t<std::derived_from<T, Component>, Component, T>;

// The inner cast takes a member inherited from Owner to T; the outer one takes it from T up to its
// base Component. Calling or reading through the result is valid only on a Component that really
// is a T.
template <class T, class Member, class Owner>
Member Root<T>::*OfRoot(Member Owner::*member) {
    return static_cast<Member Root<T>::*>(static_cast<Member T::*>(member));
}

// A void* may only go back to the type it came from. A component must therefore be passed as its
// Component*, as the address of the derived object can differ under multiple inheritance.
template <class T>
T& Self(void* self) {
    return *static_cast<T*>(self);
}

template <class T, class Value>
class Field final : public FieldInfo {
    static_assert(
        !requires { requires Codec<Value>::IsUnreadable; }, "declare a ReadValue or a Describe for this type");

public:
    Field(std::string_view name, Value T::*member) : FieldInfo(name), member(member) {}

    void Read(void* self, const Reader& reader) const override { Codec<Value>::Read(reader, Self<T>(self).*member); }
    void Copy(void* self, void* copy, const CopyMap& map) const override {
        Codec<Value>::Copy(Self<T>(self).*member, Self<T>(copy).*member, map);
    }
    FieldValue Inspect(void* self) const override { return Codec<Value>::Inspect(Self<T>(self).*member); }

private:
    Value T::*member;
};

template <class T>
class Shorthand final : public FieldInfo {
public:
    Shorthand(std::string_view name, void (T::*read)(const Reader&)) : FieldInfo(name), read(read) {}

    void Read(void* self, const Reader& reader) const override { (Self<T>(self).*read)(reader); }

private:
    void (T::*read)(const Reader&);
};

template <class... Values>
class Arguments final : public FixedArguments {
public:
    // There must be a reader for each of Values, as the index is not checked. The fold over the
    // comma reads them from left to right, so the first bad argument is the one reported.
    static std::shared_ptr<const FixedArguments> Read([[maybe_unused]] std::span<const Reader> readers) {
        auto read = std::make_shared<Arguments>();
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (Codec<Values>::Read(readers[Index], std::get<Index>(read->values)), ...);
        }
        (std::index_sequence_for<Values...>());
        return read;
    }

    std::span<const void* const> Addresses() const override { return addresses; }

    std::shared_ptr<const FixedArguments> Copy([[maybe_unused]] const CopyMap& map) const override {
        auto copy = std::make_shared<Arguments>();
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            (Codec<Values>::Copy(std::get<Index>(values), std::get<Index>(copy->values), map), ...);
        }
        (std::index_sequence_for<Values...>());
        return copy;
    }

private:
    // Must be declared before `addresses`, which takes pointers into it during initialisation.
    // They stay valid because an instance cannot be copied or moved; Copy builds a new one with
    // addresses of its own.
    mutable std::tuple<Values...> values{};
    std::array<const void*, sizeof...(Values)> addresses =
        std::apply([](const auto&... value) { return std::array<const void*, sizeof...(Values)>{&value...}; }, values);
};

template <class Pointer, class... Parameters>
class Method final : public MethodInfo {
public:
    Method(std::string_view name, Pointer method) : MethodInfo(name, {&typeid(Parameters)...}), method(method) {}

    void Call(Component* self, std::span<const void* const> arguments) const override {
        Call(*self, arguments, std::index_sequence_for<Parameters...>());
    }

    std::shared_ptr<const FixedArguments> ReadArguments(std::span<const Reader> values) const override {
        // Without parameters there is nothing to store, so the result is null and its users must
        // expect that.
        if constexpr (sizeof...(Parameters) == 0) {
            return nullptr;
        } else {
            return Arguments<Parameters...>::Read(values);
        }
    }

private:
    template <std::size_t... Index>
    void Call(Component& self, [[maybe_unused]] std::span<const void* const> arguments,
              std::index_sequence<Index...>) const {
        // Any result other than a Routine is dropped. Arguments are passed as const, so a method
        // that takes a non-const reference does not compile here, and surplus entries in
        // `arguments` are ignored.
        if constexpr (std::same_as<std::invoke_result_t<Pointer, Component&, const Parameters&...>, Routine>) {
            self.StartRoutine((self.*method)(*static_cast<const Parameters*>(arguments[Index])...));
        } else {
            (self.*method)(*static_cast<const Parameters*>(arguments[Index])...);
        }
    }

    Pointer method;
};

}  // namespace Engine::Members
