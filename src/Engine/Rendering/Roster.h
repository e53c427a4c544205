#pragma once

#include <unordered_map>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Core/World.h"

namespace Engine {

// The enabled components of one kind in the current world, in the order they were enabled. Adding and removing one
// take the same time however many there are, so that a scene of many thousands loads in time linear in its size.
template <class T>
class Roster {
public:
    static void Add(T* member) {
        Roster& roster = Current();
        roster.Erase(member);
        roster.places[member] = roster.members.size();
        roster.members.emplace_back(member);
    }
    static void Remove(const T* member) { Current().Erase(member); }
    // One that died without being removed reads as null.
    static const std::vector<Ref<T>>& Members() {
        Roster& roster = Current();
        roster.Compact();
        return roster.members;
    }

private:
    static Roster& Current() { return World::Current().Use<Roster>(); }

    // Leaves a null in the member's place, which the next look at the members closes up, or the next removal once
    // they are half gaps.
    void Erase(const T* member) {
        const auto place = places.find(member);
        if (place == places.end()) return;
        members[place->second] = nullptr;
        places.erase(place);
        if (++gaps > members.size() / 2) Compact();
    }

    // Also drops those that died without being removed.
    void Compact() {
        if (gaps == 0) return;
        std::erase_if(members, [](const Ref<T>& member) { return !member; });
        places.clear();
        for (std::size_t place = 0; place < members.size(); ++place) places[members[place].Get()] = place;
        gaps = 0;
    }

    std::vector<Ref<T>> members;
    std::unordered_map<const T*, std::size_t> places;
    std::size_t gaps = 0;
};

}  // namespace Engine
