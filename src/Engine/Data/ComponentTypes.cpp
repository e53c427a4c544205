/*
 * Finds component types by name and ranks them for the step order, which can name only types added
 * before.
 */
#include "Engine/Data/ComponentTypes.h"

namespace Engine {

void ComponentTypes::Add(const TypeInfo& type) {
    if (!byName.emplace(type.name, &type).second) throw InvalidOperationError("two components are named " + type.name);
}

void ComponentTypes::SetStepOrder(const std::vector<std::string_view>& classNames) {
    ranks.clear();
    for (const auto className : classNames) {
        const TypeInfo* type = Find(className);
        if (!type) throw InvalidOperationError("the step order names the unknown " + std::string(className));
        // The rank is the count so far: 0, 1, 2.
        ranks.emplace(type, static_cast<int>(ranks.size()));
    }
}

const TypeInfo* ComponentTypes::Find(std::string_view className) const {
    const auto found = byName.find(className);
    return found == byName.end() ? nullptr : found->second;
}

int ComponentTypes::StepRank(const TypeInfo& type) const {
    const auto found = ranks.find(&type);
    // Unlisted types share the rank after the last: with three listed, 3.
    return found == ranks.end() ? static_cast<int>(ranks.size()) : found->second;
}

}  // namespace Engine
