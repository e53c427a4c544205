/*
 * Turns YAML nodes into field values and event wires. The ReadValue overloads either fill the
 * value or fail through the reader, which knows the place in the file. References and wires share
 * one path: Follow splits the text into an object and its candidate components, and the caller
 * then picks the first candidate that fits. CopyWires later points the wires of a copied object at
 * the copied targets.
 */
#include "Engine/Data/Codec.h"

#include <fmt/core.h>

#include "Engine/Core/Errors.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Math/Numbers.h"

namespace Engine {
namespace {

template <glm::length_t Length>
void ReadVector(const Reader& reader, glm::vec<Length, float>& value, std::size_t leastLength) {
    // One number fills every component, so 0.5 read into a Vec3 gives (0.5, 0.5, 0.5), z included.
    if (reader.IsScalar()) {
        value = glm::vec<Length, float>(reader.As<float>());
        return;
    }
    // Anything but a list counts as an empty one, so that it fails below with the same message as
    // a wrong count.
    const auto items = reader.IsList() ? reader.Items() : std::vector<Reader>();
    if (items.size() < leastLength || items.size() > Length) reader.FailExpecting(fmt::format("{} numbers", Length));
    // Components beyond the list keep what they held: [1, 2] read into (0, 0, 5) gives (1, 2, 5).
    for (std::size_t index = 0; index < items.size(); ++index)
        value[static_cast<int>(index)] = items[index].As<float>();
}

// What "path" or "path:Class" names.
struct Address {
    SceneObject& object;
    // A view into the text given to Follow, which must outlive the address.
    std::string_view className;
    std::vector<Component*> components;
};

// Splits at the first colon; without one, the whole text is the path and all components are
// candidates. A class name must match exactly, and when none does the list is left empty for the
// caller to report.
Address Follow(const Reader& reader, std::string_view text) {
    const auto colon = text.find(':');
    Address address{reader.FindObject(text.substr(0, colon)), colon == text.npos ? "" : text.substr(colon + 1), {}};
    for (const auto& component : address.object.Components()) {
        if (address.className.empty() || component->GetType().name == address.className) {
            address.components.push_back(component.get());
        }
    }
    return address;
}

// Of several methods with one name, the first that can read the values.
Wire WireWithValues(const Reader& call, const Address& address, std::string_view name, const Reader& with) {
    // A list is always the list of arguments, so a method whose single parameter is itself a list
    // needs [[1, 2]]; a lone 5 is short for [5].
    const auto values = with.IsList() ? with.Items() : std::vector{with};
    std::exception_ptr refusal;
    for (Component* component : address.components) {
        for (const auto& method : component->GetType().methods) {
            if (method->name != name || method->parameters.size() != values.size()) continue;
            try {
                return {component, method.get(), method->ReadArguments(values)};
            } catch (const ContentError&) {
                // Kept while other overloads are tried. If none can read the values, the last
                // refusal is thrown, since it tells more than that no method was found.
                refusal = std::current_exception();
            }
        }
    }
    if (refusal) std::rethrow_exception(refusal);
    call.Fail(fmt::format("{} has no method {} with {} parameters", address.object.Path(), name, values.size()));
}

Wire ReadWire(const Reader& item, const Signature& eventArguments) {
    if (item.IsMap() && item.Entries().size() != 2) item.FailExpecting("{call: path.Method, with: arguments}");
    const Reader call = item.IsMap() ? item["call"] : item;
    const std::string_view text = call.Text("path.Method");
    // The last dot, so that names in the path may hold dots themselves.
    const auto dot = text.rfind('.');
    if (dot == text.npos) call.FailExpecting("path.Method");
    const Address address = Follow(call, text.substr(0, dot));
    const std::string_view name = text.substr(dot + 1);

    if (item.IsMap()) return WireWithValues(call, address, name, item["with"]);
    for (Component* component : address.components) {
        // A method that takes the event's arguments is preferred to one without parameters, but
        // only within one component: either kind on an earlier component wins over a later one.
        for (const Signature& parameters : {eventArguments, Signature()}) {
            if (const MethodInfo* method = component->GetType().FindMethod(name, parameters)) {
                return {component, method, nullptr};
            }
        }
    }
    call.Fail(fmt::format("{} has no method {} that this event can call", address.object.Path(), name));
}

}  // namespace

void ReadValue(const Reader& reader, bool& value) {
    value = reader.Choose<bool>({{"true", true}, {"false", false}});
}

void ReadValue(const Reader& reader, int& value) {
    const auto parsed = ParseInt(reader.Text("an integer"));
    if (!parsed) reader.FailExpecting("an integer");
    value = *parsed;
}

void ReadValue(const Reader& reader, float& value) {
    const auto parsed = ParseFloat(reader.Text("a number"));
    if (!parsed) reader.FailExpecting("a number");
    value = *parsed;
}

void ReadValue(const Reader& reader, double& value) {
    // Read as a float, so the value has no more than a float's precision and range.
    value = reader.As<float>();
}

void ReadValue(const Reader& reader, char& value) {
    // Counts bytes, so a letter that takes two in UTF-8 is refused.
    if (reader.Text("one character").size() != 1) reader.FailExpecting("one character");
    value = reader.Text().front();
}

void ReadValue(const Reader& reader, std::string& value) {
    value = reader.Text();
}

void ReadValue(const Reader& reader, Vec2& value) {
    ReadVector(reader, value, 2);
}

void ReadValue(const Reader& reader, Vec3& value) {
    ReadVector(reader, value, 2);
}

void ReadValue(const Reader& reader, Vec4& value) {
    ReadVector(reader, value, 4);
}

void ReadValue(const Reader& reader, Quat& value) {
    // Checked first because a Vec3 would also accept a single number or two.
    if (!reader.IsList() || reader.Items().size() != 3) reader.FailExpecting("3 angles in degrees");
    value = FromEuler(reader.As<Vec3>());
}

void ReadValue(const Reader& reader, Color& value) {
    constexpr std::string_view Expected = "a colour such as \"#EDB877\" (in quotes) or [1, 0.5, 0, 1]";
    if (reader.IsList()) {
        // Starts at one so that a list of three channels is opaque: [1, 0.5, 0] gives an alpha of
        // 1.
        Vec4 channels(1);
        ReadVector(reader, channels, 3);
        value = {channels.r, channels.g, channels.b, channels.a};
    } else if (const auto parsed = Color::FromHtml(reader.Text(Expected))) {
        value = *parsed;
    } else {
        reader.FailExpecting(Expected);
    }
}

Tracked& ReadReference(const Reader& reader, bool (*fits)(Tracked&), const std::type_info& type) {
    const Address address = Follow(reader, reader.Text("the path of an object"));
    // Without a class name the object itself comes before its components; with one, only
    // components of that class are considered.
    if (address.className.empty() && fits(address.object)) return address.object;
    for (Component* component : address.components) {
        if (fits(*component)) return *component;
    }
    reader.Fail(
        fmt::format("expected a {} at {}, but {} has none", ShortTypeName(type), reader.Text(), address.object.Path()));
}

std::vector<Wire> ReadWires(const Reader& reader, const Signature& eventArguments) {
    std::vector<Wire> wires;
    for (const Reader& item : reader.Items()) wires.push_back(ReadWire(item, eventArguments));
    return wires;
}

std::vector<Wire> CopyWires(std::vector<Wire> wires, const CopyMap& map) {
    for (Wire& wire : wires) {
        wire.target = map.Translate(wire.target.Get());
        // Null when the file gave no arguments, and then left so.
        if (wire.arguments) wire.arguments = wire.arguments->Copy(map);
    }
    return wires;
}

}  // namespace Engine
