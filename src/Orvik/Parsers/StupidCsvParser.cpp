#include "Orvik/Parsers/StupidCsvParser.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Unicode/Unicode.h"
#include "Orvik/Localization/Sources/FormatException.h"

namespace Orvik::Parsers {
namespace {

constexpr std::string_view EscapedLineFeed = "\\n";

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

}  // namespace

std::vector<std::string> StupidCsvParser::ReadFields() {
    if (EndOfData()) return {};
    const std::string_view line = *reader->ReadLine();
    if (const auto count = static_cast<std::size_t>(std::ranges::count(line, delimiter)) + 1; count > MaxFields) {
        throw Localization::Sources::FormatException(
            fmt::format("{} fields, more than the {} that a line may have", count, MaxFields));
    }
    std::vector<std::string> fields = Engine::Unicode::Split(line, delimiter);
    for (std::string& field : fields) Unescape(field);
    return fields;
}

}  // namespace Orvik::Parsers
