/*
 * Begins a TypeInfo and, given a create function, runs Component::Describe at once, so Component's
 * members precede the class's own in lookups.
 */
#include "Engine/Data/Type.h"

namespace Engine {

TypeInfo BeginTypeInfo(const std::type_info& type, std::unique_ptr<Component> (*create)(), bool isTransform) {
    TypeInfo info;
    info.name = ShortTypeName(type);
    info.create = create;
    info.isTransform = isTransform;
    if (create) {
        Type<Component> common(info);
        Component::Describe(common);
    }
    return info;
}

}  // namespace Engine
