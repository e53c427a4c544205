#include "Scripts/Board/BoardConfiguration.h"

using namespace Engine;

namespace {

// Line ends of a carriage return alone are not read as line ends, so that the whole file would be its first line.
bool EndsLinesInCarriageReturnsAlone(const std::string& text) {
    return text.find('\r') != std::string::npos && text.find('\n') == std::string::npos;
}

}  // namespace

std::shared_ptr<BoardConfiguration> BoardConfiguration::Load(AssetLibrary& assets, const std::string& name) {
    const std::string path = Files.PathOf(name);
    auto board = std::make_shared<BoardConfiguration>();
    try {
        const std::string text = assets.Files().Read(path, Document::MaxBytes);
        if (EndsLinesInCarriageReturnsAlone(text)) {
            throw ContentError(path + " ends its lines in a carriage return alone, not in LF or CRLF");
        }
        TypeOf<BoardConfiguration>().ReadFields(board.get(), Reader(Document::Parse(path, text)));
    } catch (const ContentError& error) {
        board = std::make_shared<BoardConfiguration>();
        board->fault = error.what();
        Log::Warning("{}, so no chapter can be laid out by it", board->fault);
    }
    board->path = path;
    return board;
}
