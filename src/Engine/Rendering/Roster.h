#pragma once

#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"

namespace Engine {

// The enabled components of one kind in the current world, in the order they were enabled.
template <class T>
class Roster {
public:
    static void Add(T* member) {
        Remove(member);
        Mutable().emplace_back(member);
    }
    static void Remove(const T* member) {
        std::erase_if(Mutable(), [member](const Ref<T>& entry) { return !entry || entry.Get() == member; });
    }
    // One that died without being removed reads as null.
    static const std::vector<Ref<T>>& Members() { return Mutable(); }

private:
    static std::vector<Ref<T>>& Mutable() { return World::Current().Use<Roster>().members; }

    std::vector<Ref<T>> members;
};

}  // namespace Engine
