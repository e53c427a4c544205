#include "Orvik/DI/Localization/TableLoader.h"

#include <fmt/core.h>

#include "Engine/Core/World.h"
#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/Sources/CsvLocalizationSource.h"
#include "Orvik/Localization/Sources/FormatException.h"
#include "Orvik/Localization/StoredLanguage.h"
#include "Orvik/Localization/TableService.h"
#include "Orvik/Parsers/StupidCsvParser.h"

using namespace Engine;

namespace Orvik::Localization {
namespace {

// Counted as the table's reader counts them: a carriage return, a line feed, or the two together end a line.
std::size_t LineAt(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    for (std::size_t at = 0; at < offset; ++at) {
        if (text[at] == '\n' || (text[at] == '\r' && (at + 1 == text.size() || text[at + 1] != '\n'))) ++line;
    }
    return line;
}

// As a spreadsheet writes a table when told to quote every field: a table knows no quoting, so its keys would hold the
// quotes and no text would be found.
bool HasQuotedHeader(std::string_view text) {
    std::string_view rest = text.substr(0, text.find_first_of("\r\n"));
    // Walked in place: a damaged header may have millions of fields.
    for (;;) {
        const std::size_t end = rest.find('\t');
        const std::string_view cell = Unicode::Trimmed(rest.substr(0, end));
        if (cell.size() < 2 || !cell.starts_with('"') || !cell.ends_with('"')) return false;
        if (end == std::string_view::npos) return true;
        rest.remove_prefix(end + 1);
    }
}

}  // namespace

void TableLoader::Describe(Type<TableLoader>& type) {
    type.Field("fileITA", &TableLoader::fileITA).Field("fileENG", &TableLoader::fileENG);
}

void TableLoader::OnCreate() {
    if (!fileITA || !fileENG) {
        Log::Error("no {} {} set", kind, fileITA ? "fileENG" : "fileITA");
        return;
    }
    // The failed injection has been logged.
    if (!manager) return;
    Read(*fileITA);
    Read(*fileENG);

    manager->SetCurrentLanguage(StoredLanguage::Read());
}

void TableLoader::Read(const TextAsset& file) const {
    if (file.isLeftOut) return;
    // Its rows are still read, since the tabs and line breaks of an export in another encoding stand where they belong:
    // only the letters beyond ASCII show as marks.
    if (const std::size_t invalid = Unicode::FindInvalid(file.bytes); invalid != std::string::npos) {
        Log::Error("{}: line {} is not UTF-8; save the table as UTF-8", file.path, LineAt(file.bytes, invalid));
    }
    if (HasQuotedHeader(file.bytes)) {
        Log::Warning(
            "{}: its fields are quoted, and the quotes are read as part of them; save the table without quotes",
            file.path);
    }
    Parsers::TextReader reader(Unicode::Sanitize(file.bytes));
    Sources::CsvLocalizationSource source(std::make_unique<Parsers::StupidCsvParser>(std::move(reader), '\t'));
    try {
        manager->ReadSource(source, true);
    } catch (const Sources::FormatException& error) {
        // Which of the two assets is broken.
        throw ContentError(fmt::format("{}: {}", file.path, error.what()));
    }
}

}  // namespace Orvik::Localization
