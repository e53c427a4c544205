#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Engine {

class Component;
class Reader;
class Services;

// Which object or component of a copy stands for which of the tree that was copied.
class CopyMap {
public:
    void Add(const Tracked& source, Tracked& copy) { copies[&source] = &copy; }

    // What lies outside the copied tree stands for itself.
    template <class T>
    T* Translate(T* source) const {
        const auto found = copies.find(dynamic_cast<const Tracked*>(source));
        return found == copies.end() ? source : dynamic_cast<T*>(found->second);
    }

private:
    std::unordered_map<const Tracked*, Tracked*> copies;
};

// A field's value as tools see it; nothing for lists, records and the like.
using FieldValue = std::variant<std::monostate, bool, double, std::string, Ref<Tracked>>;

// Wherever these classes take `self`, it is the Component* of a component, and the plain address of anything else.

class FieldInfo {
public:
    explicit FieldInfo(std::string_view name) : name(name) {}
    FieldInfo(const FieldInfo&) = delete;
    FieldInfo& operator=(const FieldInfo&) = delete;
    virtual ~FieldInfo() = default;

    virtual void Read(void* self, const Reader& reader) const = 0;
    virtual void Copy(void* /*self*/, void* /*copy*/, const CopyMap& /*map*/) const {}
    virtual FieldValue Inspect(void* /*self*/) const { return {}; }

    const std::string_view name;
};

// The arguments that scene data gives to a wired method.
class FixedArguments {
public:
    FixedArguments() = default;
    FixedArguments(const FixedArguments&) = delete;
    FixedArguments& operator=(const FixedArguments&) = delete;
    virtual ~FixedArguments() = default;

    virtual std::span<const void* const> Addresses() const = 0;
    virtual std::shared_ptr<const FixedArguments> Copy(const CopyMap& map) const = 0;
};

using Signature = std::vector<const std::type_info*>;

class MethodInfo {
public:
    MethodInfo(std::string_view name, Signature parameters) : name(name), parameters(std::move(parameters)) {}
    MethodInfo(const MethodInfo&) = delete;
    MethodInfo& operator=(const MethodInfo&) = delete;
    virtual ~MethodInfo() = default;

    // The first arguments must be of the parameters' types.
    virtual void Call(Component* self, std::span<const void* const> arguments) const = 0;
    // Takes one value for each parameter.
    virtual std::shared_ptr<const FixedArguments> ReadArguments(std::span<const Reader> values) const = 0;

    const std::string_view name;
    const Signature parameters;
};

// What a class has said about itself in its Describe.
class TypeInfo {
public:
    const FieldInfo* FindField(std::string_view fieldName) const;
    const MethodInfo* FindMethod(std::string_view methodName, const Signature& parameters) const;
    // The method without parameters; throws when there is none.
    const MethodInfo& PlainMethod(std::string_view methodName) const;

    // Sets the fields that the map names, in the order written, and leaves the others.
    void ReadFields(void* self, const Reader& map) const;
    void CopyFields(void* self, void* copy, const CopyMap& map) const;

    std::string name;
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<std::unique_ptr<MethodInfo>> methods;
    std::vector<std::function<void(Component&, const Services&)>> injections;
    // Set for components.
    std::unique_ptr<Component> (*create)() = nullptr;
    bool isTransform = false;
    bool needsRect = false;
};

}  // namespace Engine
