/*
 * Chooses the computer's cell and does the arithmetic of the move clock, in free functions that
 * keep no state of their own. A cell is sought in three steps: one that completes a line of O, one
 * that completes a line of X, then a random empty one. The clock functions turn the float time and
 * its limit into tenths, and from those into whole seconds and the moments of a tick. The last two
 * read a typed limit and reject what the clock cannot use.
 */
#include "variant2/Computer2.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace kruizel::oxo2 {

namespace {
struct Paar {
    int a, b;
};
// The lines through each cell 1..9, as the pairs of other cells tested.
const std::array<std::vector<Paar>, 9> kParen{ {
    { { 2, 3 }, { 5, 9 }, { 4, 7 } },
    { { 1, 3 }, { 5, 8 } },
    { { 1, 2 }, { 7, 5 }, { 6, 9 } },
    { { 1, 7 }, { 5, 6 } },
    { { 1, 9 }, { 7, 3 }, { 2, 8 }, { 4, 6 } },
    { { 3, 9 }, { 4, 5 } },
    { { 1, 4 }, { 5, 3 }, { 8, 9 } },
    { { 2, 5 }, { 7, 9 } },
    { { 1, 5 }, { 3, 6 }, { 7, 8 } },
} };
} // namespace

// Goes through the empty cells from low to high and stops at the first pair that holds mark twice:
// with X in 1 and 2 and cell 3 empty, the pair { 1, 2 } gives 3.
int ZoekVakje(const Board &board, Mark mark)
{
    for (int n = 1; n <= 9; ++n) {
        if (!board.isEmpty(n - 1))
            continue;
        for (const Paar &p : kParen[static_cast<std::size_t>(n - 1)])
            if (board.at(p.a - 1) == mark && board.at(p.b - 1) == mark)
                return n;
    }
    return 0;
}

int ZoekBlokVakje(const Board &board)
{
    return ZoekVakje(board, Mark::X);
}

int ZoekWinnendVakje(const Board &board)
{
    const int n = ZoekVakje(board, Mark::O);
    return n != 0 ? n : ZoekBlokVakje(board);
}

int ComputerKeuze(const Board &board, Random &random)
{
    // A draw repeated over taken cells would find no end on a full board, so that case leaves
    // first.
    if (board.isFull())
        return 0;
    const int c = ZoekWinnendVakje(board);
    if (c != 0 && board.isEmpty(c - 1))
        return c;
    // pick() keeps every draw inside 1..9, also for a value just below 1.
    return drawEmptyCell(board, random) + 1;
}

float VolgendeTijd(float seconds)
{
    return static_cast<float>(static_cast<double>(seconds) + 0.1);
}

int TiendenOver(float seconds, float limit)
{
    return static_cast<int>(std::lround((static_cast<double>(limit) - static_cast<double>(seconds)) * 10.0));
}

int SecondenOver(float seconds, float limit)
{
    // While the time is not up, less than a tenth is still a second to count on.
    if (TijdOm(seconds, limit))
        return 0;
    // Adding 9 before the division rounds up: 31 tenths give 4, 30 give 3. The max covers a clock
    // so close to its limit that the tenths already round to 0.
    return std::max(1, (TiendenOver(seconds, limit) + 9) / 10);
}

bool TikBij(float before, float after, float limit)
{
    const int voor = TiendenOver(before, limit);
    const int na = TiendenOver(after, limit);
    // With a limit of 10, the tick from 6.9 to 7.0 goes from 31 to 30 tenths and matches 3. The
    // strict test on voor keeps the next tick, 30 to 29, from matching again.
    for (int seconde = 1; seconde <= 3; ++seconde)
        if (voor > seconde * 10 && na <= seconde * 10)
            return true;
    return false;
}

double LeesGetal(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    std::string getal;
    bool punt = false;
    for (; i < text.size(); ++i) {
        const char ch = text[i];
        if (ch >= '0' && ch <= '9') {
            getal += ch;
        } else if (ch == '.' && !punt) {
            punt = true;
            getal += ch;
        } else {
            break;
        }
    }
    double value = 0;
    // from_chars ignores the user's locale; a number too large to hold is no number.
    const auto [end, error] = std::from_chars(getal.data(), getal.data() + getal.size(), value);
    if (error == std::errc::result_out_of_range) {
        // Too large, or too small to tell from 0.
        const std::string whole = getal.substr(0, getal.find('.'));
        // The digits before the point tell the two cases apart: one that is not 0 means too large.
        return whole.find_first_not_of('0') != std::string::npos ? HUGE_VAL : 0.0;
    }
    if (error != std::errc() || end == getal.data())
        return 0;
    return value;
}

std::optional<float> NieuweLimiet(std::string_view text)
{
    const double value = LeesGetal(text);
    // Must come before the cast, because converting a double beyond the range of float is
    // undefined. HUGE_VAL from LeesGetal also ends here.
    if (!std::isfinite(value) || value > std::numeric_limits<float>::max())
        return std::nullopt;
    const auto limiet = static_cast<float>(value);
    // Tested on the float, since a tiny positive double can round to 0, and a limit of 0 would be
    // reached at once.
    if (!(limiet > 0))
        return std::nullopt;
    return limiet;
}

} // namespace kruizel::oxo2
