/*
 * Chooses the computer's move and judges the board from the nine cells alone, keeping nothing
 * between calls. KiesZet tries a win, a block, a corner and a random cell in that order, with the
 * level deciding which steps take part. BekijkBord goes through its own table of lines and also
 * returns the stroke to draw. The computer is O and its opponent X.
 */
#include "variant6/Computer6.h"

#include <stdexcept>

namespace kruizel::Oxo6 {

namespace {

// Cells a and b must hold the same mark while doel is open: { 1, 3, 2 } fills the middle of the
// top row.
struct Patroon {
    int a, b, doel;
};

// The eight lines in their usual order; within a line the open cell is tried last
// position first: 24 patterns.
constexpr std::array<Patroon, 24> kPatronen{ {
    { 1, 2, 3 }, { 1, 3, 2 }, { 2, 3, 1 },
    { 4, 5, 6 }, { 4, 6, 5 }, { 5, 6, 4 },
    { 7, 8, 9 }, { 7, 9, 8 }, { 8, 9, 7 },
    { 1, 4, 7 }, { 1, 7, 4 }, { 4, 7, 1 },
    { 2, 5, 8 }, { 2, 8, 5 }, { 5, 8, 2 },
    { 3, 6, 9 }, { 3, 9, 6 }, { 6, 9, 3 },
    { 1, 5, 9 }, { 1, 9, 5 }, { 5, 9, 1 },
    { 3, 5, 7 }, { 3, 7, 5 }, { 5, 7, 3 },
} };

struct Lijn {
    int a, b, c, streep;
};
// The order decides which stroke is shown when one move completes two lines: X on 1, 2, 3, 5 and 9
// gives stroke 1, not 8.
constexpr std::array<Lijn, 8> kControleLijnen{ {
    { 1, 2, 3, 1 }, { 1, 5, 9, 8 }, { 1, 4, 7, 4 }, { 2, 5, 8, 5 },
    { 3, 5, 7, 7 }, { 3, 6, 9, 6 }, { 4, 5, 6, 2 }, { 7, 8, 9, 3 },
} };

// With the game's generator a draw finds an open cell with a chance of at least one in ten;
// this many misses in a row only a broken source produces.
constexpr int kMaxTrekkingen = 1000;

// A number outside 1..9 throws std::out_of_range; 0 wraps to the largest index and fails the same
// way.
const Cel &cel(const Bord &b, int nr) { return b.at(static_cast<std::size_t>(nr - 1)); }

bool houdt(const Bord &b, int nr, Mark m)
{
    const Cel &c = cel(b, nr);
    return !c.open && c.toont == m;
}

std::optional<int> zoek(const Bord &b, Mark m)
{
    for (const Patroon &p : kPatronen)
        if (houdt(b, p.a, m) && houdt(b, p.b, m) && cel(b, p.doel).open)
            return p.doel;
    return std::nullopt;
}

} // namespace

Bord parseBord(std::string_view text)
{
    Bord b{};
    std::size_t i = 0;
    for (char ch : text) {
        if (ch == '/' || ch == ' ')
            continue;
        // Tested before the write below, so a tenth cell throws instead of landing past the array.
        if (i >= b.size())
            throw std::invalid_argument("more than nine cells");
        Cel &c = b[i++];
        switch (ch) {
        case 'X': c = { Mark::X, false }; break;
        case 'O': c = { Mark::O, false }; break;
        case 'x': c = { Mark::X, true }; break;
        case 'o': c = { Mark::O, true }; break;
        case '.': c = { Mark::Empty, true }; break;
        case '#': c = { Mark::Empty, false }; break;
        default: throw std::invalid_argument("unknown cell character");
        }
    }
    if (i != b.size())
        throw std::invalid_argument("fewer than nine cells");
    return b;
}

std::optional<int> ZoekWinst(const Bord &b) { return zoek(b, Mark::O); }

std::optional<int> ZoekBlokkade(const Bord &b) { return zoek(b, Mark::X); }

std::optional<int> KiesHoek(const Bord &b, Random &random)
{
    // Open corners are packed at the front: with only 3 and 9 open the array is { 3, 9, 0, 0 } and
    // n is 2, so only the first two entries may be drawn.
    std::array<int, 4> open{};
    int n = 0;
    for (int hoek : { 1, 3, 7, 9 })
        if (cel(b, hoek).open)
            open[static_cast<std::size_t>(n++)] = hoek;
    if (n == 0)
        return std::nullopt;
    const int k = n == 1 ? 0 : random.pick(n);
    return open[static_cast<std::size_t>(k)];
}

std::optional<int> WillekeurigeZet(const Bord &b, Random &random)
{
    // Without this test a full board would use up all the draws and end in the exception.
    bool eenOpen = false;
    for (const Cel &c : b)
        eenOpen = eenOpen || c.open;
    if (!eenOpen)
        return std::nullopt;
    for (int trekking = 0; trekking < kMaxTrekkingen; ++trekking) {
        // With only cells 1 and 6 open, a draw of 1 gives 1, 2 to 6 give 6, and 7 to 10 find
        // nothing and draw again.
        const int r = random.pick(10) + 1;
        for (int c = r; c <= 9; ++c)
            if (cel(b, c).open)
                return c;
    }
    throw std::runtime_error("the random source keeps missing every open cell");
}

int Terugvalzet(Random &random) { return random.pick(9) + 1; }

// Level 1 skips the block, only level 3 tries a corner, and any other number stops at win, block
// and random.
Keuze KiesZet(const Bord &b, int niveau, Random &random)
{
    if (auto c = ZoekWinst(b))
        return { Stap::Winst, c };
    if (niveau != 1) {
        if (auto c = ZoekBlokkade(b))
            return { Stap::Blokkade, c };
        if (niveau == 3) {
            random.randomize();
            if (auto c = KiesHoek(b, random))
                return { Stap::Hoek, c };
        }
    }
    random.randomize();
    return { Stap::Willekeurig, WillekeurigeZet(b, random) };
}

// X is checked on every line before O, so X wins a board where both have a line. A closed cell
// without a mark makes no line but does count as filled.
Uitslag BekijkBord(const Bord &b)
{
    for (Mark m : { Mark::X, Mark::O })
        for (const Lijn &l : kControleLijnen)
            if (houdt(b, l.a, m) && houdt(b, l.b, m) && houdt(b, l.c, m))
                return { m == Mark::X ? Uitslag::Soort::XWint : Uitslag::Soort::OWint, l.streep };
    for (const Cel &c : b)
        if (c.open)
            return {};
    return { Uitslag::Soort::Gelijk, 0 };
}

} // namespace kruizel::Oxo6
