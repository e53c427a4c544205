/*
 * Checks the text tables against one another, against the picture and scene files, and against the
 * rules that cards, dialogues and chapters follow. CheckTexts compares the two languages of every
 * table first and then goes through the rows, so the later checks can often read one language and
 * leave differences to CheckPair. A failed Require does not end a check, which is why code after
 * it still guards against a row that was not found.
 */
#include <algorithm>
#include <set>

#include "Content/ContentCheck.h"
#include "Engine/Engine.h"
#include "Engine/Math/Numbers.h"
#include "Engine/Rendering/Texture.h"
#include "Engine/Scenes/SceneList.h"
#include "Engine/Settings/Settings.h"
#include "Engine/Unicode/Unicode.h"
#include "Scripts/Dialogue/DialogueCharacterImageProvider.h"
#include "Scripts/Dialogue/Speakers.h"
#include "Scripts/Overlay/NumberedRows.h"

using namespace Engine;

namespace {

// Matched letter for letter against the type column, so a new type of card has to be added here
// too.
const std::set<std::string> CardTypes{"Character", "Event", "Item", "Key", "Door", "Exit", "Buff", "Shop", "Enemy"};
const std::set<std::string> Items{"card15", "card16"};

// Stores an outcome for the enemy, runs the game's own deletion and looks whether the key is gone.
// The answer is false for an enemy that the deletion passes over. This changes the current
// settings: outcomes stored earlier are deleted as well.
bool AreOutcomesForgotten(const std::string& enemy) {
    const std::string key = PlayerPrefsManager::EnemyOutcomeKey(enemy, "C");
    Settings().SetString(key, "remembered");
    PlayerPrefsManager::DeleteAllEnemyOutcomes();
    return !Settings().Has(key);
}

}  // namespace

void ContentCheck::CheckTexts() {
    // The columns named here may differ between the languages. A column left out, such as type,
    // must hold the same in both.
    CheckPair(cards, {"name", "balloon", "outcome C", "outcome F", "outcome T"});
    CheckPair(dialogues, {"character", "text"});
    CheckPair(tutorials, {"title", "text"});
    for (const TablePair* pair : {&chapters, &general, &interface}) CheckPair(*pair, {"text"});

    // One language is enough for cards and tutorials, since CheckPair has already reported a key
    // or a driving cell that differs in the other.
    for (const Row& card : cards.en.rows) CheckCard(card);
    for (const Row& line : dialogues.it.rows) CheckLine(line);
    for (const Row& page : tutorials.en.rows) {
        CheckNumbering(tutorials.en, page);
        CheckPicture(page, "tutorials/" + page.key);
    }
    for (const Chapter chapter : Story()) CheckChapterRows(chapter);
}

// Every column that is not one of the `texts` drives the game.
void ContentCheck::CheckPair(const TablePair& pair, const std::vector<std::string>& texts) {
    Require(pair.it.columns == pair.en.columns, pair.it.path + ":1", "the columns differ from {}", pair.en.path);
    // Runs both ways, so that a row missing from either file is found. A cell that differs is
    // therefore reported twice, once at each file's own line.
    for (const auto& [table, other] : {std::pair(&pair.it, &pair.en), std::pair(&pair.en, &pair.it)}) {
        for (const Row& row : table->rows) {
            const Row* twin = other->Find(row.key);
            Require(twin, row.place, "missing from {}", other->path);
            for (const std::string& column : texts) {
                // Only an enemy must have outcome texts. For other cards they may stay empty, and
                // the comparison below skips them too, as they are still among the texts.
                if (column.starts_with("outcome") && row["type"] != "Enemy") continue;
                const std::string text = row[column];
                // A cell of nothing but spaces counts as empty, and so does one that merely
                // repeats its key, as card9 would with the name card9.
                Require(text.find_first_not_of(' ') != std::string::npos && text != row.key, row.place, "no {}",
                        column);
            }
            for (const auto& [column, cell] : row.cells) {
                if (!twin || std::ranges::count(texts, column) > 0) continue;
                Require(cell == (*twin)[column], row.place, "{} differs in {}", column, other->path);
            }
        }
    }
}

// A row counts only if the one numbered just before it exists: dialogue1_99 needs dialogue1_98. A
// gap is reported once, at the first row after it, because the rows that follow do find their
// predecessor.
void ContentCheck::CheckNumbering(const TextTable& table, const Row& row) {
    const int number = NumberedRows::NumberOf(row.key);
    const std::string previous = NumberedRows::Key(NumberedRows::IdOf(row.key), number - 1);
    Require(number == 1 || table.Find(previous), row.place, "never shown, since there is no {}", previous);
}

void ContentCheck::CheckPicture(const Row& row, const std::string& picture) {
    Require(Assets().Files().Exists(Texture::Files.PathOf(picture)), row.place, "there is no picture {}", picture);
}

void ContentCheck::CheckCard(const Row& card) {
    const std::string type = card["type"];
    Require(card.key.starts_with("card"), card.place, "an id begins with card");
    Require(CardTypes.contains(type), card.place, "there is no type {}", type);
    // Holds in both directions: card9 as an Item fails (true against false), and so does card15
    // with any other type.
    Require((type == "Item") == Items.contains(card.key), card.place, "the items are card15 and card16");
    CheckPicture(card, "cards/" + card.key);
    // The lock is optional, so a door with an empty doorkey passes.
    if (const std::string key = card["doorkey"]; !key.empty()) {
        Require(type == "Door" || type == "Exit", card.place, "only a door or an exit has a lock");
        Require(TypeOf(key) == "Key", card.place, "{} is not a key", key);
    }
    if (type == "Enemy") CheckEnemy(card);
}

void ContentCheck::CheckEnemy(const Row& enemy) {
    // The column name must match the header letter for letter, since a row answers an unknown
    // column with an empty string.
    Require(ParseInt(enemy["strenght"]).has_value(), enemy.place, "strenght is not a number");
    // The reward may be left empty, unlike the strength. What is tested is whether a number was
    // read, not its value, so 0 passes.
    Require(enemy["reward"].empty() || ParseInt(enemy["reward"]), enemy.place, "reward is not a number");
    Require(AreOutcomesForgotten(enemy.key), enemy.place, "not among PlayerPrefsManager's enemyKeys");
    for (const std::string approach : Approaches) {
        // Compares emptiness only: both filled or both empty passes, one alone fails.
        Require(enemy[approach + " effect"].empty() == enemy[approach + " parameter"].empty(), enemy.place,
                "{} needs both an effect and a parameter, or neither", approach);
    }
}

// Portraits go by the Italian row.
void ContentCheck::CheckLine(const Row& line) {
    CheckNumbering(dialogues.it, line);
    const std::string speaker = line["character"];
    const bool isNarrator = Speakers::IsNarratorCharacter(speaker);
    // Red with the emotion gioia needs portraits/red_gioia. The narrator and the unknown character
    // need no portrait.
    if (!isNarrator && speaker != DialogueCharacterImageProvider::UnknownCharacter) {
        CheckPicture(line, "portraits/" + Unicode::ToLower(speaker + "_" + line["emotion"]));
    }
    if (const Row* twin = dialogues.en.Find(line.key)) {
        const std::string english = (*twin)["character"];
        // Names may be translated, but the narrator and Red must be the same lines in both
        // languages. Mamma against an English Red fails, because only one of the two is Red.
        Require(isNarrator == Speakers::IsNarratorCharacter(english) && (speaker == "Red") == (english == "Red"),
                line.place, "{} and {} do not speak from the same side", speaker, english);
    }
}

void ContentCheck::CheckChapterRows(Chapter chapter) {
    const std::string prefix = fmt::format("run{}_chapter{}_", chapter.run, chapter.number);
    // For run 2, chapter 5 this looks for run2_chapter5_name and its siblings. English alone will
    // do, as CheckPair reports a row that Italian lacks.
    for (const char* row : {"name", "scope", "environment"}) {
        Require(chapters.en.Find(prefix + row), chapters.en.path, "there is no row {}{}", prefix, row);
    }
    for (const TextTable* table : {&chapters.it, &chapters.en}) {
        const Row* environment = table->Find(prefix + "environment");
        if (!environment) continue;
        const std::string scene = (*environment)["text"];
        Require(Scenes().Exists(scene), environment->place, "there is no scene {}", scene);
        // CheckPair lets the text column differ, but here it holds a scene's name, so it is
        // compared separately. The English table meets itself in this step and passes.
        if (const Row* english = chapters.en.Find(environment->key)) {
            Require(scene == (*english)["text"], environment->place, "the scene differs in {}", chapters.en.path);
        }
    }
}
