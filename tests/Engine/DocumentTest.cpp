#include <fmt/core.h>
#include <gmock/gmock.h>

#include "Engine/Core/Errors.h"
#include "Engine/Data/Document.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

TEST(DocumentTest, ARepeatedKeyIsFoundAmongManyAndOnlyInItsOwnMap) {
    std::string keys;
    for (int key = 0; key < 80'000; ++key) keys += fmt::format("k{}: {{k{}: 1}}\n", key, key % 7);
    EXPECT_EQ(Document::Parse("boards/Many.yaml", keys).root.items.size(), 80'000u);
    EXPECT_THAT(
        [&] { Document::Parse("boards/Many.yaml", keys + "k123: 2\n"); },
        testing::ThrowsMessage<LocatedContentError>(HasSubstr("boards/Many.yaml:80001: the key k123 is repeated")));
}

}  // namespace
