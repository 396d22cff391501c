/*
 * Picks the computer's move by giving each cell a weight and drawing at random among the cells
 * that share the highest one. ComputerKeuze chains the two steps: WeegVakjes builds the weights
 * from the board and the level, and KiesVakje draws from the list Kandidaten makes of them. Later
 * rules overwrite earlier ones, so the order inside WeegVakjes decides which rule prevails.
 * Nothing is kept between calls, and the level label's text and colour are worked out separately.
 */
#include "variant1/Computer1.h"

#include <stdexcept>

namespace kruizel::oxo1 {

namespace {

// Only the ranking counts, since Kandidaten keeps nothing but the top weight; a new rule must fit
// between these values.
constexpr int kOccupied = 0;
constexpr int kEdge = 1;
constexpr int kCornerOrCentre = 5;
constexpr int kPreferred = 10;
constexpr int kBlock = 500;
constexpr int kWin = 999;

constexpr int kCentre = 4;

// Each targetOffset must name the Empty position of its row, because WeegVakjes writes a weight
// there without checking the cell again.
constexpr std::array<Pattern, 6> kPatterns{ {
    { Mark::X, Mark::X, Mark::Empty, 2 },
    { Mark::X, Mark::Empty, Mark::X, 1 },
    { Mark::Empty, Mark::X, Mark::X, 0 },
    { Mark::O, Mark::O, Mark::Empty, 2 },
    { Mark::O, Mark::Empty, Mark::O, 1 },
    { Mark::Empty, Mark::O, Mark::O, 0 },
} };

// The mark a pattern is about: whichever of its cells is not the gap.
Mark owner(const Pattern &p)
{
    // A pattern has exactly one gap, so when the first cell is the gap the middle one holds the
    // mark.
    return p.first != Mark::Empty ? p.first : p.middle;
}

// Nearest integer of num / den (both positive), an exact half going to the even one.
int roundHalfEven(int num, int den)
{
    const int q = num / den;
    const int twiceRest = 2 * (num % den);
    // For 255 / 2 the quotient is 127 and the doubled rest equals 2, an exact half; 127 is odd, so
    // the result is 128.
    if (twiceRest > den || (twiceRest == den && q % 2 != 0))
        return q + 1;
    return q;
}

} // namespace

Pattern KiesPatroon(int patternNumber)
{
    if (patternNumber < 1 || patternNumber > static_cast<int>(kPatterns.size()))
        throw std::out_of_range("pattern number must be 1 to 6");
    return kPatterns[static_cast<std::size_t>(patternNumber - 1)];
}

void VorkRegels(const Board &board, Mark playerMark, int level, Weights &weights)
{
    const auto holds = [&](int cell) { return board.at(cell) == playerMark; };
    const auto prefer = [&](int cell) {
        if (board.isEmpty(cell))
            weights[static_cast<std::size_t>(cell)] = kPreferred;
    };

    // Opposite corners: a corner reply lets the player fork, an edge forces him to block.
    if ((holds(2) && holds(6)) || (holds(0) && holds(8)))
        for (int edge : { 1, 3, 5, 7 })
            prefer(edge);

    // Two edges beside one corner: each pair rules out the corner opposite to it.
    struct EdgePair { int a, b, ruledOut; };
    for (const EdgePair &p : { EdgePair{ 1, 5, 6 }, EdgePair{ 5, 7, 0 },
                               EdgePair{ 3, 7, 2 }, EdgePair{ 1, 3, 8 } })
        if (holds(p.a) && holds(p.b))
            weights[static_cast<std::size_t>(p.ruledOut)] = kOccupied;

    if (level < 5)
        return;

    // One edge held: take a corner beside it before the player can build on it.
    struct EdgeCorners { int edge, cornerA, cornerB; };
    constexpr std::array<EdgeCorners, 4> kBeside{ {
        { 1, 0, 2 }, { 3, 0, 6 }, { 5, 2, 8 }, { 7, 6, 8 },
    } };
    int heldEdges = 0;
    const EdgeCorners *held = nullptr;
    for (const EdgeCorners &e : kBeside)
        if (holds(e.edge)) {
            ++heldEdges;
            held = &e;
        }
    // With two edges held, the pair rule above has already decided, and no corner is preferred
    // here.
    if (heldEdges == 1) {
        prefer(held->cornerA);
        prefer(held->cornerB);
    }
}

Weights WeegVakjes(const Board &board, Mark playerMark, int level)
{
    const Mark computerMark = other(playerMark);
    Weights weights{};
    for (int i = 0; i < 9; ++i)
        weights[static_cast<std::size_t>(i)] =
            !board.isEmpty(i) ? kOccupied : i % 2 == 0 ? kCornerOrCentre : kEdge;

    // Runs before the centre and line rules, so that a block or a win found below still replaces a
    // fork weight.
    if (level >= 4 && board.emptyCount() == 6)
        VorkRegels(board, playerMark, level, weights);

    if (level == 1)
        return weights;

    if (board.isEmpty(kCentre))
        weights[kCentre] = kPreferred;

    for (const WinLine &line : kWinLines) {
        const std::array<int, 3> cells{ line.first, line.middle, line.last };
        for (const Pattern &p : kPatterns) {
            if (board.at(cells[0]) != p.first || board.at(cells[1]) != p.middle
                || board.at(cells[2]) != p.last)
                continue;
            // With X on 0 and 1 and cell 2 empty, the first pattern matches the top row and its
            // offset 2 leads to cell 2.
            int &w = weights[static_cast<std::size_t>(cells[static_cast<std::size_t>(p.targetOffset)])];
            if (owner(p) == computerMark)
                w = kWin;
            else if (level >= 3 && w < kWin) // a winning cell is never lowered to a block
                w = kBlock;
        }
    }
    return weights;
}

std::vector<int> Kandidaten(const Weights &weights)
{
    int highest = 0;
    std::vector<int> cells;
    for (int i = 0; i < 9; ++i) {
        const int w = weights[static_cast<std::size_t>(i)];
        if (w > highest) {
            highest = w;
            cells.clear();
        }
        // Zeros gather here until the first positive weight clears them.
        if (w == highest)
            cells.push_back(i);
    }
    return cells;
}

int KiesVakje(const Weights &weights, Random &random)
{
    // The list is not empty even for a full board, where all weights are 0, but the draw would
    // then name an occupied cell; the caller must make sure a cell is free.
    const std::vector<int> cells = Kandidaten(weights);
    return cells[static_cast<std::size_t>(random.pick(static_cast<int>(cells.size())))];
}

int ComputerKeuze(const Board &board, Mark playerMark, int level, Random &random)
{
    return KiesVakje(WeegVakjes(board, playerMark, level), random);
}

NiveauTekst NiveauVoor(int value, int maximum)
{
    static const std::array<const char *, 5> kCaptions{
        "Dom - de computer laat je blijkbaar winnen !",
        "Slap - tamelijk gemakkelijk, niet ? ",
        "Gemiddeld - je maakt een redelijke kans !",
        "Verstandig - je zult erg je best moeten doen !",
        "Geniaal - de computer verliest NOOIT !",
    };
    // These bounds also protect the caption index and both divisions below.
    if (value < kLevelMin || value > kLevelMax || maximum < 1)
        throw std::out_of_range("level must be 1 to 5");
    // Red grows with the level while blue shrinks: level 2 of 5 gives red 102 and blue 128.
    return { kCaptions[static_cast<std::size_t>(value - 1)], roundHalfEven(value * 255, maximum), 0,
             roundHalfEven(255, value) };
}

} // namespace kruizel::oxo1
