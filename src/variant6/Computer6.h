// The computer of variant 6 and its board check, as plain functions of the cells.
#pragma once

#include "board/Board.h"
#include "board/Random.h"

#include <array>
#include <optional>
#include <string_view>

namespace kruizel::Oxo6 {

// A cell as the screen shows it: the picture (X, O or none) and whether it takes clicks.
// The computer counts a cell as empty exactly when it is open; a closed cell holds the mark
// it shows. A cell can show O and still be open for one tick.
struct Cel {
    Mark toont = Mark::Empty;
    bool open = true;
    bool operator==(const Cel &) const = default;
};
using Bord = std::array<Cel, 9>; // index 0..8 is cell 1..9

// Reads "XO./.x./..o": X and O closed, x and o shown but still open, '.' open and empty,
// '#' closed and empty (a finished board); '/' and blanks are ignored.
Bord parseBord(std::string_view text);

// Cell numbers below are 1..9.
// Lines of two O's whose third cell is open: the target of the first of the 24 patterns.
std::optional<int> ZoekWinst(const Bord &b);
// The same with two X's.
std::optional<int> ZoekBlokkade(const Bord &b);
// A random open corner (1, 3, 7, 9), or none when no corner is open.
std::optional<int> KiesHoek(const Bord &b, Random &random);
// The random move: draws a start from 1 to 10 and takes the first open cell from there on,
// never wrapping; draws again when it finds none. Nothing when no cell is open.
// A random source that keeps missing the open cells is broken: it throws after many draws.
std::optional<int> WillekeurigeZet(const Bord &b, Random &random);
// The fallback move's cell, drawn without looking at the board.
int Terugvalzet(Random &random);

enum class Stap { Winst, Blokkade, Hoek, Willekeurig };
struct Keuze {
    Stap stap;
    std::optional<int> cel; // none: the random move found no open cell
};
// The computer's move at a level ("1" to "3") in the order of its steps.
Keuze KiesZet(const Bord &b, int niveau, Random &random);

// The board check: lines in the check's own order (1-2-3, 1-5-9, 1-4-7, 2-5-8, 3-5-7,
// 3-6-9, 4-5-6, 7-8-9), all for X first, then for O; then the full board.
struct Uitslag {
    enum class Soort { Geen, XWint, OWint, Gelijk };
    Soort soort = Soort::Geen;
    int lijn = 0; // the stroke to show, 1..8 (Lijn1..Lijn8), for a win
    bool operator==(const Uitslag &) const = default;
};
Uitslag BekijkBord(const Bord &b);

} // namespace kruizel::Oxo6
