#pragma once

#include <optional>
#include <string>
#include <vector>

// The part of the driver that knows the board. Rows and columns count from 0.
namespace Playtest {

struct PlayerState {
    int ps = 0;
    int pf = 0;
    int c = 0;
    int f = 0;
    int t = 0;
    int row = 0;
    int column = 0;
};

struct CardState {
    int row = 0;
    int column = 0;
    std::string type;
    bool active = false;
    bool clickable = false;
    bool revealed = false;
    bool visited = false;
    // Of an enemy, with its buffs.
    std::optional<int> strength;
    bool onScreen = false;
};

struct ChapterState {
    PlayerState player;
    bool boardTaps = false;
    std::vector<CardState> cards;
};

// At the centre of the cell's card, which must be active and on the screen.
void TapCard(int row, int column);
// Nothing outside a chapter.
std::optional<ChapterState> GetChapterState();

}  // namespace Playtest
