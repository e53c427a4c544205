#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Engine/Data/Assets.h"
#include "Engine/Data/Reader.h"
#include "Engine/Data/TypeInfo.h"
#include "Engine/Math/Color.h"
#include "Engine/Math/Vectors.h"

// How each type of field is read from content, copied with its object and shown to tools. A type of your own becomes
// a field type through one of these, declared beside it:
//     static void Describe(Type<Record>& type);                  a record, written as a map
//     void ReadValue(const Reader& reader, MyType& value);       any other notation, and enumerations
namespace Engine {

void ReadValue(const Reader& reader, bool& value);
void ReadValue(const Reader& reader, int& value);
void ReadValue(const Reader& reader, float& value);
void ReadValue(const Reader& reader, double& value);
void ReadValue(const Reader& reader, char& value);
void ReadValue(const Reader& reader, std::string& value);
// A list of components, or one number for all. Two components of a Vec3 leave its z as it is.
void ReadValue(const Reader& reader, Vec2& value);
void ReadValue(const Reader& reader, Vec3& value);
void ReadValue(const Reader& reader, Vec4& value);
// Euler angles.
void ReadValue(const Reader& reader, Quat& value);
// An HTML colour, or a list of three or four channels.
void ReadValue(const Reader& reader, Color& value);

template <class T>
concept Described = requires {
    &T::Describe;
};

template <class T>
concept HasNotation = requires(const Reader& reader, T& value) {
    ReadValue(reader, value);
};

template <class T>
struct Codec {
    static void Read(const Reader& reader, T& value) {
        if constexpr (HasNotation<T>) {
            ReadValue(reader, value);
        } else if constexpr (Described<T>) {
            TypeOf<T>().ReadFields(&value, reader);
        } else {
            // Reached only for a wired method's parameter: fields of such a type do not compile.
            reader.Fail("a value of this type cannot be written in a file");
        }
    }

    static void Copy(T& value, T& copy, const CopyMap& map) {
        if constexpr (Described<T>) {
            TypeOf<T>().CopyFields(&value, &copy, map);
        } else {
            copy = value;
        }
    }

    static FieldValue Inspect(const T& value) {
        if constexpr (std::same_as<T, bool> || std::same_as<T, std::string>) {
            return value;
        } else if constexpr (std::same_as<T, char>) {
            return value ? std::string(1, value) : std::string();
        } else if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            return static_cast<double>(value);
        } else {
            return {};
        }
    }

    static constexpr bool IsUnreadable = !HasNotation<T> && !Described<T>;
};

// What a reference names: the object, or the first of its components that fits ("path:Class" narrows them down).
Tracked& ReadReference(const Reader& reader, bool (*fits)(Tracked&), const std::type_info& type);

template <class T>
struct Codec<Ref<T>> {
    static void Read(const Reader& reader, Ref<T>& value) {
        const auto fits = [](Tracked& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        value = reader.IsNothing() ? nullptr : dynamic_cast<T*>(&ReadReference(reader, fits, typeid(T)));
    }
    static void Copy(Ref<T>& value, Ref<T>& copy, const CopyMap& map) { copy = map.Translate(value.Get()); }
    static FieldValue Inspect(const Ref<T>& value) { return value.template As<Tracked>(); }
};

// The asset that a value names. A fault located in the asset's own file is reported there and where it was named.
template <class T>
std::shared_ptr<T> LoadNamedAsset(const Reader& reader, const std::string& name) {
    try {
        return Assets().Load<T>(name, reader.Place());
    } catch (const LocatedContentError& error) {
        reader.FailWithin(error);
    }
}

// An asset by name; or, written in place as a map, an asset or record that copies of the object then share.
template <class T>
struct Codec<std::shared_ptr<T>> {
    static void Read(const Reader& reader, std::shared_ptr<T>& value) {
        value = nullptr;
        if (reader.IsNothing()) return;
        if constexpr (requires { T::Files; }) {
            if (reader.IsScalar() || !Described<T>) {
                value = LoadNamedAsset<T>(reader, reader.Text("the name of an asset"));
                return;
            }
        }
        if constexpr (Described<T>) {
            value = std::make_shared<T>();
            TypeOf<T>().ReadFields(value.get(), reader);
        } else if constexpr (!requires { T::Files; }) {
            reader.Fail("a value of this type cannot be written in a file");
        }
    }
    static void Copy(std::shared_ptr<T>& value, std::shared_ptr<T>& copy, const CopyMap&) { copy = value; }
    static FieldValue Inspect(const std::shared_ptr<T>& value) {
        if constexpr (std::derived_from<T, Asset>) {
            if (value) return value->Name();
        }
        return {};
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(const Reader& reader, std::vector<T>& values) {
        values.clear();
        for (const Reader& item : reader.Items()) {
            if constexpr (requires { T::element_type::Files; }) {
                using Kind = typename T::element_type;
                if (item.IsScalar()) {
                    for (const auto& name : Assets().Expand(Kind::Files, item.Text())) {
                        values.push_back(LoadNamedAsset<Kind>(item, name));
                    }
                    continue;
                }
            }
            Codec<T>::Read(item, values.emplace_back());
        }
    }
    static void Copy(std::vector<T>& values, std::vector<T>& copies, const CopyMap& map) {
        copies = std::vector<T>(values.size());
        for (std::size_t index = 0; index < values.size(); ++index) Codec<T>::Copy(values[index], copies[index], map);
    }
    static FieldValue Inspect(const std::vector<T>&) { return {}; }
};

template <class T>
struct Codec<std::map<std::string, T>> {
    using Map = std::map<std::string, T>;

    static void Read(const Reader& reader, Map& values) {
        for (const Reader& entry : reader.Entries()) Codec<T>::Read(entry, values[entry.Key()]);
    }
    static void Copy(Map& values, Map& copies, const CopyMap& map) {
        copies.clear();
        for (auto& [key, value] : values) Codec<T>::Copy(value, copies[key], map);
    }
    static FieldValue Inspect(const Map&) { return {}; }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(const Reader& reader, std::optional<T>& value) {
        value.reset();
        if (!reader.IsNothing()) Codec<T>::Read(reader, value.emplace(T{}));
    }
    static void Copy(std::optional<T>& value, std::optional<T>& copy, const CopyMap& map) {
        copy.reset();
        if (value) Codec<T>::Copy(*value, copy.emplace(T{}), map);
    }
    static FieldValue Inspect(const std::optional<T>& value) {
        return value ? Codec<T>::Inspect(*value) : FieldValue();
    }
};

// A list of "path.Method" or "path:Class.Method", or of {call: path.Method, with: [arguments]}.
std::vector<Wire> ReadWires(const Reader& reader, const Signature& eventArguments);
std::vector<Wire> CopyWires(std::vector<Wire> wires, const CopyMap& map);

template <class... Args>
Signature SignatureOf(const Event<Args...>&) {
    return {&typeid(Args)...};
}

template <std::derived_from<EventBase> T>
struct Codec<T> {
    static void Read(const Reader& reader, T& event) { event.wires = ReadWires(reader, SignatureOf(event)); }
    static void Copy(T& event, T& copy, const CopyMap& map) { copy.wires = CopyWires(event.wires, map); }
    static FieldValue Inspect(const T&) { return {}; }
};

}  // namespace Engine
