#include "Engine/Core/Services.h"

#include "Engine/Core/Errors.h"

namespace Engine {

Services::~Services() {
    while (!entries.empty()) {
        const auto last = std::move(entries.back());
        entries.pop_back();
    }
}

void* Services::Find(const std::type_info& type) const {
    for (const auto& [bound, instance] : entries) {
        if (bound == type) return instance.get();
    }
    return nullptr;
}

void* Services::Get(const std::type_info& type) const {
    void* instance = Find(type);
    if (!instance) throw InvalidOperationError("no " + ShortTypeName(type) + " is bound");
    return instance;
}

}  // namespace Engine
