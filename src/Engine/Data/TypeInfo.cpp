/*
 * Finds described fields and methods by name, and reads or copies an object through its list of
 * fields. Lookups run from the front, so the first of several matching entries wins. ReadFields
 * gives errors that lack a place the one of the entry being read.
 */
#include "Engine/Data/TypeInfo.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Core/Errors.h"
#include "Engine/Data/Reader.h"

namespace Engine {

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    const auto found = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return found == fields.end() ? nullptr : found->get();
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, const Signature& parameters) const {
    // Compares the type_info objects themselves, as one type may have several at different
    // addresses.
    const auto sameType = [](const std::type_info* a, const std::type_info* b) { return *a == *b; };
    for (const auto& method : methods) {
        if (method->name == methodName && std::ranges::equal(method->parameters, parameters, sameType)) {
            return method.get();
        }
    }
    return nullptr;
}

// An overload that takes parameters does not count, since the signature must match exactly.
const MethodInfo& TypeInfo::PlainMethod(std::string_view methodName) const {
    const MethodInfo* method = FindMethod(methodName, {});
    if (!method) throw InvalidOperationError(fmt::format("{} describes no method {}()", name, methodName));
    return *method;
}

void TypeInfo::ReadFields(void* self, const Reader& map) const {
    for (const Reader& entry : map.Entries()) {
        const FieldInfo* field = FindField(entry.Key());
        if (!field) {
            std::vector<std::string_view> known;
            for (const auto& each : fields) known.push_back(each->name);
            entry.Fail(fmt::format("{} has no such field; expected one of {}", name, fmt::join(known, ", ")));
        }
        try {
            field->Read(self, entry);
        } catch (const LocatedContentError&) {
            // An error from a nested value already has its more exact place; the handler below
            // would put a second one in front.
            throw;
        } catch (const std::exception& error) {
            entry.Fail(error.what());
        }
    }
}

void TypeInfo::CopyFields(void* self, void* copy, const CopyMap& map) const {
    // A Shorthand does nothing here, as it keeps the empty FieldInfo::Copy.
    for (const auto& field : fields) field->Copy(self, copy, map);
}

}  // namespace Engine
