#include "Orvik/Parsers/TextReader.h"

#include <algorithm>

namespace Orvik::Parsers {

std::optional<std::string_view> TextReader::ReadLine() {
    if (AtEnd()) return std::nullopt;
    const std::string_view rest = std::string_view(text).substr(position);
    const std::string_view line(rest.begin(),
                                std::ranges::find_if(rest, [](char byte) { return byte == '\n' || byte == '\r'; }));
    const std::size_t breakLength = rest.substr(line.size()).starts_with("\r\n") ? 2 : 1;
    position += std::min(line.size() + breakLength, rest.size());
    return line;
}

}  // namespace Orvik::Parsers
