#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Services.h"
#include "Engine/Data/Members.h"

namespace Engine {

// What a component, asset or record fills in, once, in `static void Describe(Type<T>& type)`. That one description
// serves the loader, copying, event wiring, delayed calls, messages, injection and the tools. A subclass with
// nothing to add needs no Describe of its own. Names must be string literals.
template <class T>
class Type {
public:
    explicit Type(TypeInfo& info) : info(info) {}

    // Takes over what a base class describes. Components extend Component without saying so.
    template <class Base>
    Type& Extends() {
        RunDescribe(&Base::Describe);
        return *this;
    }

    // A field that data may set, and that a copy of the object takes over. Its type must be complete here.
    template <class Value, class Owner>
    Type& Field(std::string_view name, Value Owner::*member) {
        info.fields.emplace_back(
            std::make_unique<Members::Field<Members::Root<T>, Value>>(name, Members::OfRoot<T>(member)));
        return *this;
    }

    // A key that data may use to set other fields more briefly.
    Type& Shorthand(std::string_view name, void (T::*read)(const Reader&)) {
        info.fields.emplace_back(
            std::make_unique<Members::Shorthand<Members::Root<T>>>(name, Members::OfRoot<T>(read)));
        return *this;
    }

    // A method that events, delayed calls and messages may call by name. One that returns a Routine is started.
    template <class Result, class Owner, class... Parameters>
    Type& Method(std::string_view name, Result (Owner::*method)(Parameters...)) {
        return AddMethod<std::remove_cvref_t<Parameters>...>(name, Members::OfRoot<T>(method));
    }

    template <class Result, class Owner, class... Parameters>
    Type& Method(std::string_view name, Result (Owner::*method)(Parameters...) const) {
        return AddMethod<std::remove_cvref_t<Parameters>...>(name, Members::OfRoot<T>(method));
    }

    // A method that is handed bound services before the creation step. Among overloads, name the services:
    // type.Inject<UIManager>(&Menu::Inject).
    template <class... Wanted, class Owner>
    Type& Inject(void (Owner::*method)(Wanted&...)) {
        info.injections.emplace_back([method](Component& self, const Services& services) {
            (static_cast<T&>(self).*method)(services.Get<Wanted>()...);
        });
        return *this;
    }

    // An object that is loaded with this component gets a RectTransform.
    Type& NeedsRect() {
        info.needsRect = true;
        return *this;
    }

private:
    template <class... Parameters, class Pointer>
    Type& AddMethod(std::string_view name, Pointer method) {
        info.methods.emplace_back(std::make_unique<Members::Method<Pointer, Parameters...>>(name, method));
        return *this;
    }

    // `Describer` is the class whose Describe was found, which may lie further up.
    template <class Describer>
    void RunDescribe(void (*describe)(Type<Describer>&)) {
        if constexpr (!std::same_as<Describer, Component>) {
            Type<Describer> type(info);
            describe(type);
        }
    }

    TypeInfo& info;
};

// A description that holds the class's name and, for a component, what all components have.
TypeInfo BeginTypeInfo(const std::type_info& type, std::unique_ptr<Component> (*create)(), bool isTransform);

template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo info = [] {
        std::unique_ptr<Component> (*create)() = nullptr;
        if constexpr (std::derived_from<T, Component>) {
            create = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        }
        TypeInfo described = BeginTypeInfo(typeid(T), create, std::is_convertible_v<T*, Transform*>);
        Type<T>(described).template Extends<T>();
        return described;
    }();
    return info;
}

}  // namespace Engine
