/*
 * Turns one line of a table into its fields. ReadFields takes the line from the TextReader,
 * refuses it when it has too many delimiters, splits it, and only then turns the escapes in each
 * field into line feeds. An error in the reader or the limit here leaves as an exception.
 */
#include "Orvik/Parsers/StupidCsvParser.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/Sources/FormatException.h"

namespace Orvik::Parsers {
namespace {

constexpr std::string_view EscapedLineFeed = "\\n";

// The field a\nb, four characters as stored, gives an escape at 1: "a" and a line feed go to
// `plain`, three characters leave `rest`, and "b" is added at the end. `rest` is a view of
// `field`, so the result is built apart and assigned last.
void Unescape(std::string& field) {
    std::size_t escape = field.find(EscapedLineFeed);
    if (escape == std::string::npos) return;
    std::string plain;
    std::string_view rest = field;
    for (; escape != std::string::npos; escape = rest.find(EscapedLineFeed)) {
        plain.append(rest.substr(0, escape)).push_back('\n');
        rest.remove_prefix(escape + EscapedLineFeed.size());
    }
    field = plain.append(rest);
}

// As a spreadsheet writes a table when told to quote every field.
bool AreAllQuoted(const std::vector<std::string>& fields) {
    return std::ranges::all_of(fields, [](const std::string& field) {
        const std::string_view cell = Engine::Unicode::Trimmed(field);
        return cell.size() >= 2 && cell.starts_with('"') && cell.ends_with('"');
    });
}

}  // namespace

std::vector<std::string> StupidCsvParser::ReadFields() {
    if (EndOfData()) return {};
    const std::string_view line = *reader->ReadLine();
    // One field more than delimiters: 1023 delimiters make 1024 fields and pass, 1024 make 1025
    // and throw.
    if (const auto count = static_cast<std::size_t>(std::ranges::count(line, delimiter)) + 1; count > MaxFields) {
        throw Localization::Sources::UnreadableTextException(
            fmt::format("csv line {} has {} fields, more than the {} that a line may have, so the rest of the table is "
                        "left out",
                        reader->LineNumber(), count, MaxFields));
    }
    std::vector<std::string> fields = Engine::Unicode::Split(line, delimiter);
    for (std::string& field : fields) Unescape(field);
    // The quotes would be part of every key, and no text would be found.
    if (reader->LineNumber() == 1 && AreAllQuoted(fields)) {
        reader->Tell(Engine::Log::Level::Warning,
                     "has its fields in quotes, which are read as part of them; save the table without quotes");
    }
    return fields;
}

}  // namespace Orvik::Parsers
