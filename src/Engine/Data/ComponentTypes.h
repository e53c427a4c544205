#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Engine/Data/Type.h"

namespace Engine {

// The component classes that content may name, and the order in which their creation and start steps run.
class ComponentTypes {
public:
    template <class... Components>
    void Add() {
        (Add(TypeOf<Components>()), ...);
    }

    // These classes come first, in this order; all others follow. Ties go in hierarchy order.
    void SetStepOrder(const std::vector<std::string_view>& classNames);

    const TypeInfo* Find(std::string_view className) const;
    int StepRank(const TypeInfo& type) const;

private:
    void Add(const TypeInfo& type);

    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<const TypeInfo*, int> ranks;
};

}  // namespace Engine
