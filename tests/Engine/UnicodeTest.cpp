#include "Engine/Unicode/Unicode.h"

#include <gmock/gmock.h>

#include "Engine/Unicode/Culture.h"

using namespace Engine::Unicode;

namespace {

TEST(UnicodeTest, WhiteSpaceCaseAndLengthGoBeyondAscii) {
    EXPECT_EQ(Trim("\u00A0\t à b\u2003à\u3000\r\n"), "à b\u2003à");
    EXPECT_EQ(Trim("\xA0 x \xC2"), "\xA0 x \xC2");
    EXPECT_EQ(ToLower("PERCHÉ"), "perché");
    EXPECT_EQ(ToUpper(FirstCharacter("è così")), "È");
    EXPECT_TRUE(EqualsIgnoringCase("CITTÀ", "città"));
    EXPECT_FALSE(EqualsIgnoringCase("citta", "città"));
    EXPECT_EQ(Utf16Length("aè\U0001F43A"), 4);
    EXPECT_THAT(Split("#a##", '#'), testing::ElementsAre("", "a", "", ""));
}

TEST(UnicodeTest, AStartWithinABoundEndsBetweenTwoCharacters) {
    const std::string strayBytes(5000, '\x80');
    std::string underMarks = "a";
    for (int mark = 0; mark < 2000; ++mark) underMarks += "\u0301";
    const struct {
        std::string text;
        std::size_t limit;
        std::size_t length;
    } cases[] = {
        {"cappuccetto", 20, 11},
        {"cappuccetto", 5, 5},
        {"cappuccetto", 0, 0},
        // A letter of two bytes, one under an accent of its own, a flag of two code points and a family of five.
        {"aè", 2, 1},
        {"ae\u0301x", 3, 1},
        {"ae\u0301x", 4, 4},
        {"a\U0001F1EE\U0001F1F9", 5, 1},
        {"a\U0001F468\u200D\U0001F469\u200D\U0001F467", 12, 1},
        {"ab\U0001F468\u200D\U0001F469\u200D\U0001F467", 19, 2},
        // One character longer than the bound is cut between its code points, and bytes that are none where they lie.
        {underMarks, 1001, 1001},
        {underMarks, 1000, 999},
        {"a" + strayBytes, 3, 3},
    };
    for (const auto& [text, limit, length] : cases) {
        EXPECT_EQ(WholeCharactersWithin(text, limit), length) << text.substr(0, 20) << " within " << limit;
    }
}

TEST(UnicodeTest, AFileIsDecodedFromTheEncodingThatItsMarkNamesAndElseKeptAsItIs) {
    using namespace std::string_literals;
    const std::pair<std::string, std::string> cases[] = {
        {"\xFF\xFE"
         "a\0\xE8\0\x3D\xD8\x3A\xDC"s,
         "aè\U0001F43A"},
        {"\xFE\xFF"
         "\0a\0\xE8\xD8\x3D\xDC\x3A"s,
         "aè\U0001F43A"},
        // An unpaired surrogate, and a byte left over.
        {"\xFF\xFE"
         "\x3D\xD8"
         "a\0"
         "b"s,
         "\uFFFDa\uFFFD"},
        {"\xFE\xFF", ""},
        {"\uFEFFè\uFEFF\xFF", "è\uFEFF\xFF"},
        {"\xFF\xFE\0\0a\0\0\0"s, "\xFF\xFE\0\0a\0\0\0"s},
        {"a\0b\xFE\xFF"s, "a\0b\xFE\xFF"s},
    };
    for (const auto& [bytes, text] : cases) EXPECT_EQ(ToUtf8(bytes), text) << bytes;
}

// An invalid sequence is as long as the bytes that could begin a valid one, and stops before the next ASCII byte.
TEST(UnicodeTest, ASequenceIsValidUtf8OrAsLongAsWhatCouldHaveBegunOne) {
    struct Case {
        std::string_view text;
        std::size_t bytes;
        bool isValid;
    };
    for (const auto& [text, bytes, isValid] :
         {Case{"a", 1, true}, Case{"è!", 2, true}, Case{"\U0001F43A", 4, true}, Case{"\xFF\xFE", 1, false},
          Case{"\xE2\x82\t", 2, false}, Case{"\xE8 b", 1, false}, Case{"\xC3", 1, false},
          Case{"\xED\xA0\x80", 1, false}}) {
        const auto sequence = FirstSequence(text);
        EXPECT_EQ(sequence.bytes, bytes) << text;
        EXPECT_EQ(sequence.isValid, isValid) << text;
    }
}

TEST(UnicodeTest, DatesAndNumbersFollowTheCulture) {
    using namespace std::chrono;
    const Engine::LocalTime time = local_days(2025y / December / 5) + 21h + 7min;
    EXPECT_EQ(FormatDate(time, "MMM dd - HH:mm", "en_US"), "Dec 05 - 21:07");
    EXPECT_EQ(FormatDate(time, "dd MMM - HH:mm", "it_IT"), "05 dic - 21:07");
    EXPECT_EQ(FormatNumber(2.5, "0", "en"), "3");
    EXPECT_EQ(FormatNumber(-0.2, "0", "en"), "0");
    EXPECT_EQ(FormatNumber(-12345.678, "#,##0.00", "it_IT"), "-12.345,68");
    EXPECT_EQ(FormatFloat(59.876f, "it_IT"), "59,876");
    EXPECT_EQ(FormatFloat(1200, "en"), "1200");
    EXPECT_THROW(FormatNumber(1, "0#", "en"), std::invalid_argument);
}

}  // namespace
