/*
 * Turns a board file into a layout, and a content error into a layout that carries its fault.
 */
#include "Scripts/Board/BoardConfiguration.h"

using namespace Engine;

std::shared_ptr<BoardConfiguration> BoardConfiguration::Load(AssetLibrary& assets, const std::string& name) {
    const std::string path = Files.PathOf(name);
    auto board = std::make_shared<BoardConfiguration>();
    try {
        TypeOf<BoardConfiguration>().ReadFields(board.get(), Reader(assets.Parsed(path)));
    } catch (const ContentError& error) {
        // Starting afresh drops fields filled before the error, leaving only defaults.
        board = std::make_shared<BoardConfiguration>();
        board->fault = error.what();
        Log::Warning("{}, so no chapter can be laid out by it", board->fault);
    }
    board->path = path;
    return board;
}
