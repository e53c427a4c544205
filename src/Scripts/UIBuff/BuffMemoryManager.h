#pragma once

#include <map>

#include "Engine/Engine.h"
#include "Scripts/UIBuff/BuffData.h"

// Draws the three offers of each buff card once, and remembers them for the chapter.
class BuffMemoryManager : public Engine::Component {
public:
    const std::vector<BuffData>& GetBuffsForCard(const std::string& cardId);
    // Together they cost each approach once and give each approach once.
    static std::vector<BuffData> GenerateBuffs();

    template <class T>
    static void Shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()) - 1; i > 0; --i) {
            std::iter_swap(list.begin() + i, list.begin() + Engine::Random::Range(0, i + 1));
        }
    }

    static inline Ref<BuffMemoryManager> Instance;

private:
    void OnCreate() override;

    std::map<std::string, std::vector<BuffData>> buffAssignments;
};
