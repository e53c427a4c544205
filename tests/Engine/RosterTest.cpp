#include "Engine/Rendering/Roster.h"

#include <array>
#include <optional>
#include <sstream>

#include "Support/WorldTest.h"

using namespace Engine;

namespace {

struct Member : Tracked {};

class RosterTest : public WorldTest {
protected:
    // Steps: "+a" adds a, "-a" removes it, "xa" ends it without removing it, "na" makes a new one in its memory.
    void Run(const std::string& steps) {
        std::istringstream words(steps);
        for (std::string step; words >> step;) {
            std::optional<Member>& slot = slots.at(step.at(1) - 'a');
            switch (step.at(0)) {
                case '+': Roster<Member>::Add(&slot.value()); break;
                case '-': Roster<Member>::Remove(&slot.value()); break;
                case 'x': slot.reset(); break;
                case 'n': slot.emplace(); break;
                default: FAIL() << "no such step: " << step;
            }
        }
    }

    // The members by their letters, "_" for one that reads as null.
    std::string Members() const {
        std::string names;
        for (const Ref<Member>& member : Roster<Member>::Members()) {
            char name = '_';
            for (std::size_t slot = 0; slot < slots.size(); ++slot) {
                if (slots[slot] && member.Get() == &*slots[slot]) name = static_cast<char>('a' + slot);
            }
            names += name;
        }
        return names;
    }

    std::array<std::optional<Member>, 3> slots;
};

TEST_F(RosterTest, KeepsItsMembersInTheOrderTheyCameAndForgetsThoseThatWentOrDied) {
    const struct {
        std::string steps;
        std::string members;
    } cases[] = {
        {"+a +b +c", "abc"},
        {"+a +b +c -b", "ac"},
        // Removed and added again, it comes last.
        {"+a +b -a +a", "ba"},
        {"+a -b", "a"},
        {"+a +b +c -a -b -c", ""},
        {"+a +b +c -a -b -c +b", "b"},
        // Dead without being removed: null in its place, until a removal closes the gaps.
        {"+a +b +c xb", "a_c"},
        {"+a +b +c xb -a", "c"},
        {"+a xa +b", "_b"},
        // A new one in the memory of one that died is not taken for it.
        {"+a +b xb nb", "a_"},
        {"+a +b xb nb +b", "ab"},
        {"+a +b xb nb -b", "a"},
        {"+a +b xb nb +b -b", "a"},
    };
    for (const auto& [steps, members] : cases) {
        Restart();
        for (auto& slot : slots) slot.emplace();
        Run(steps);
        EXPECT_EQ(Members(), members) << steps;
    }
}

}  // namespace
