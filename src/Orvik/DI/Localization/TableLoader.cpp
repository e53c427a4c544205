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
