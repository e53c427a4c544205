/*
 * Runs ContentCheck on the content as it stands, where no problem may come up, and then once for
 * each entry of Spoilings with a single file altered, where a fitting problem must come up. The
 * second test guards the first: a check that stopped refusing anything would still pass there, but
 * fail here.
 */
#include <algorithm>

#include "Content/ContentCheck.h"
#include "Support/ChapterTest.h"

using namespace Engine;
using testing::HasSubstr;

namespace {

class ContentTest : public ChapterTest {};

TEST_F(ContentTest, TextsBoardsScenesAndTemplatesKeepTheRules) {
    LoadApplication();
    ContentCheck check;
    check.CheckTexts();
    check.CheckBoards();
    check.CheckScenesAndTemplates();
    // Each problem becomes a failure of its own, so one run shows them all.
    for (const std::string& problem : check.problems) ADD_FAILURE() << problem;
}

// The first `sound` in a file is replaced by `spoiled`, and that line must be refused.
struct Spoiling {
    std::string path;
    // Must occur in the file, or the test stops at the ASSERT; edits to the content may therefore
    // call for an edit here. Tabs and line ends in it tie the match to the edges of cells.
    std::string sound;
    std::string spoiled;
    // Part of the expected message, which must stand in the same problem as the place.
    std::string complaint;
    // For a fault that shows at another place.
    std::string refusedAt = {};
};

const std::string Cards = "text/cards_en.tsv";
const std::string LastBoard = "boards/Run2_Chapter5.yaml";

// A spoiling may cause further problems, since only one has to match. The second entry, for
// instance, cuts a row in two: home_newgame loses its text, and a new row named rest takes it
// over.
const Spoiling Spoilings[]{
    {"text/interface_it.tsv", "home_newgame\t", "home_new\t", "missing from text/interface_en.tsv"},
    {"text/interface_en.tsv", "home_newgame\t", "home_newgame\t\nrest\t", "no text"},
    {"text/cards_it.tsv", "card9\tEvent", "card9\tCharacter", "type differs"},
    {"text/dialogues_it.tsv", "dialogue1_2\t", "dialogue1_99\t", "never shown"},
    {"text/dialogues_it.tsv", "\tRed\tgioia", "\tRed\tnoia", "no picture portraits/red_noia"},
    {"text/dialogues_it.tsv", "\tRed\tgioia", "\tMamma\tgioia", "same side"},
    {"text/tutorials_en.tsv", "tutorial2_1\t", "tutorial99_1\t", "no picture tutorials/tutorial99_1"},
    {"text/chapters_it.tsv", "\tMeadow\n", "\tPrato\n", "no scene Prato"},
    {Cards, "card9\tEvent", "card9\tItem", "the items are"},
    {Cards, "card34\tEnemy", "card99\tEnemy", "enemyKeys"},
    {Cards, "TrasformCard\tbeak", "TransformCard\tbeak", "no effect TransformCard", LastBoard},
    {LastBoard, "card6#dialogue39", "card6#dialogue99", "no dialogue99"},
    {LastBoard, "card6#dialogue39", "card6#tutorial99", "no tutorial99"},
    {LastBoard, "card6#dialogue39", "card99#dialogue39", "no card card99"},
    {LastBoard, "Mutable#beak", "Mutable#bill", "no Mutable cell is named beak", LastBoard},
    {LastBoard, "card6#dialogue39", "card14#dialogue39", "card14 is not an enemy that is on this board once",
     LastBoard},
    {LastBoard, "card6#dialogue39", "card32#dialogue39", "the key card19 of card32 is not on this board"},
    {LastBoard, "card6#dialogue39", "card39#dialogue39", "no hidden path is named card39"},
    {LastBoard, "card6#dialogue39", "card17#dialogue39", "twice"},
    {LastBoard, "beak#card15", "beak#card18", "a key is a plain or a hidden card"},
    {LastBoard, "card10#Mutable", "card13_2#Mutable", "an enemy is never transformed"},
    {LastBoard, "card28#Hidden", "card11#Hidden", "never ends the chapter"},
    {LastBoard, "card6#dialogue39#Reveal", "", "walls the camera in"},
    {LastBoard, "card35#dialogue45", "card35#dialogue45#Reveal", "is not its neighbour"},
    {"scenes/Splash.yaml", "key: splash_presents", "key: splash_gone", "no label splash_gone"},
    {"scenes/MainMenu.yaml", "music/menu", "music/gone", "music/gone"},
    {"templates/overlay/SkipButton.yaml", "ui/icon_skip", "ui/gone", "ui/gone"},
};

TEST_F(ContentTest, SpoiledContentIsRefusedWithFileAndLine) {
    for (const Spoiling& spoiling : Spoilings) {
        SCOPED_TRACE(spoiling.path + ": " + spoiling.spoiled);
        // Every entry is written against unspoiled files, and many replace the same
        // card6#dialogue39, so the world starts anew before the file is read.
        Restart();
        std::string text = world->Files().Read(spoiling.path);
        const std::size_t at = text.find(spoiling.sound);
        ASSERT_NE(at, std::string::npos);
        const auto line = std::ranges::count(text.substr(0, at), '\n') + 1;
        AddFile(spoiling.path, text.replace(at, spoiling.sound.size(), spoiling.spoiled));

        ContentCheck check;
        // Texts and boards are checked together because a fault in a table may show only on a
        // board, as the misspelt effect does. These checks run without LoadApplication, unlike
        // those of scenes and templates.
        if (spoiling.path.starts_with("text/") || spoiling.path.starts_with("boards/")) {
            check.CheckTexts();
            check.CheckBoards();
        } else {
            LoadApplication();
            check.CheckScenesAndTemplates();
        }
        const std::string place =
            spoiling.refusedAt.empty() ? fmt::format("{}:{}:", spoiling.path, line) : spoiling.refusedAt;
        EXPECT_THAT(check.problems, testing::Contains(testing::AllOf(HasSubstr(place), HasSubstr(spoiling.complaint))));
    }
}

}  // namespace
