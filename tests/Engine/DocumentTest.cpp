#include <fcntl.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

#include "Engine/Core/Errors.h"
#include "Engine/Data/Assets.h"
#include "Support/HostileText.h"
#include "Support/ScratchFolder.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

// What a damaged file may cost beyond what is already in use.
constexpr std::size_t BudgetBytes = 64 * MiB;

// From here on, the process can take no more than this much further address space.
void LimitGrowthTo(std::size_t bytes) {
    std::size_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages;
    const rlim_t limit = pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)) + bytes;
    const rlimit bound{limit, limit};
    setrlimit(RLIMIT_AS, &bound);
}

// Ends the process with 0 when the load ends in a refusal that says this, and tells how it ended otherwise.
template <class Load>
[[noreturn]] void EndWith(const Load& load, const std::string& complaint) {
    try {
        load();
        std::fputs("it was read", stderr);
    } catch (const ContentError& error) {
        if (std::string_view(error.what()).find(complaint) != std::string_view::npos) std::_Exit(0);
        std::fputs(error.what(), stderr);
    } catch (const std::exception& error) {
        std::fputs(error.what(), stderr);
    }
    std::_Exit(1);
}

struct Damage {
    const char* shape;
    std::string text;
    std::string complaint;
};

// The sanitizers reserve address space of their own, far beyond any bound.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool CanBoundAddressSpace = false;
#else
constexpr bool CanBoundAddressSpace = true;
#endif

TEST(DocumentDeathTest, ADamagedFileIsRefusedBeforeItCostsMoreThan64MiB) {
    if (!CanBoundAddressSpace) GTEST_SKIP() << "the address space cannot be bounded under the sanitizers";
    std::string laughs = "a0: &a0 [x, x, x, x, x, x, x, x, x, x]\n";
    for (int level = 1; level < 10; ++level)
        laughs +=
            fmt::format("a{}: &a{} [{}*a{}]\n", level, level, Repeated(fmt::format("*a{}, ", level - 1), 9), level - 1);
    std::string stairs;
    for (int step = 0; step < 1000; ++step) stairs += std::string(step, ' ') + "k:\n";
    const Damage damages[] = {
        {"brackets", Repeated("[", 4 * MiB), "boards/Bad.yaml: the file is larger than 1048576 bytes"},
        {"brackets within the size", Repeated("[", MiB), "boards/Bad.yaml:1: the lists and maps nest more than"},
        {"braces over lines", Repeated("{a:\n", MiB / 4), "boards/Bad.yaml:101: the lists and maps nest more than"},
        {"a wide list", "cardTypes: [" + Repeated("\"\", ", 200'000) + "]",
         "boards/Bad.yaml:1: a list or map in brackets is longer than 64 KiB"},
        {"an unclosed list", "cardTypes: [\n" + Repeated("a,\n", 300'000), "boards/Bad.yaml:1: a list or map"},
        {"a long text aliased",
         fmt::format("a: &a \"{}\"\nb: [{}*a]\n", std::string(MiB / 2, 'x'), Repeated("*a, ", 200)),
         "boards/Bad.yaml:2: the file is too large"},
        {"aliases of aliases", laughs, "the file is too large"},
        {"many items", Repeated("-\n", MiB / 2), "the file is too large"},
        {"a stair of keys", stairs, "boards/Bad.yaml:100: the lists and maps nest more than 100 deep"},
        {"a huge text", "cardTypes: \"" + std::string(3 * MiB, '#') + "\"", "the file is larger than"},
    };
    for (const auto& [shape, text, complaint] : damages) {
        EXPECT_EXIT(
            {
                LimitGrowthTo(BudgetBytes);
                EndWith([&] { Document::Parse("boards/Bad.yaml", text); }, complaint);
            },
            testing::ExitedWithCode(0), "")
            << shape;
    }
}

// A sparse file says it is huge; it must be refused before any of it is read.
TEST(DocumentDeathTest, AFileLargerThanItsKindAllowsIsNotRead) {
    if (!CanBoundAddressSpace) GTEST_SKIP() << "the address space cannot be bounded under the sanitizers";
    const ScratchFolder folder;
    std::filesystem::create_directories(folder / "scenes");
    std::filesystem::create_directories(folder / "text");
    for (const char* name : {"scenes/Huge.yaml", "text/huge_it.tsv"}) {
        const int file = open((folder / name).c_str(), O_CREAT | O_WRONLY, 0600);
        ASSERT_EQ(ftruncate(file, std::int64_t{8} << 30), 0);
        close(file);
    }
    const ContentFiles files({folder.path});
    AssetLibrary assets(files);
    EXPECT_EXIT(
        {
            LimitGrowthTo(BudgetBytes);
            EndWith([&] { assets.Parsed("scenes/Huge.yaml"); }, "scenes/Huge.yaml: the file is larger than");
        },
        testing::ExitedWithCode(0), "");
    // A table is left out, and the game goes on without its texts.
    EXPECT_EXIT(
        {
            LimitGrowthTo(BudgetBytes);
            std::_Exit(assets.Load<TextAsset>("huge_it")->isLeftOut ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "text/huge_it.tsv: the file is larger than 4194304 bytes, so its texts are left out");
}

TEST(DocumentTest, ARepeatedKeyIsFoundAmongManyAndOnlyInItsOwnMap) {
    std::string keys;
    for (int key = 0; key < 60'000; ++key) keys += fmt::format("k{}: {{k{}: 1}}\n", key, key % 7);
    EXPECT_EQ(Document::Parse("boards/Many.yaml", keys).root.items.size(), 60'000u);
    EXPECT_THAT(
        [&] { Document::Parse("boards/Many.yaml", keys + "k123: 2\n"); },
        testing::ThrowsMessage<LocatedContentError>(HasSubstr("boards/Many.yaml:60001: the key k123 is repeated")));
}

// Brackets in plain, quoted and block texts and in comments begin no list, however long the file.
TEST(DocumentTest, ALargeFileWhoseTextsHoldBracketsIsRead) {
    const std::string item = R"(- name: Row [1 {
  quoted: "[[{ \" ["
  single: '[ it''s {'
  note: |
    [[[[ {{{{
     ]] {
  # [[[[ {{{{
  cells: [a, "]", '}', b]  # ]]]
)";
    const Document document = Document::Parse("scenes/Long.yaml", Repeated(item, 6'000));
    ASSERT_GT(6'000 * item.size(), MiB / 2);
    ASSERT_EQ(document.root.items.size(), 6'000u);
    const Node& last = document.root.items.back();
    EXPECT_EQ(last.Find("name")->text, "Row [1 {");
    EXPECT_EQ(last.Find("quoted")->text, "[[{ \" [");
    EXPECT_EQ(last.Find("single")->text, "[ it's {");
    EXPECT_EQ(last.Find("note")->text, "[[[[ {{{{\n ]] {\n");
    EXPECT_EQ(last.Find("cells")->items.at(2).text, "}");
}

}  // namespace
