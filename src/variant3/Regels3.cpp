#include "variant3/Regels3.h"

#include <stdexcept>

namespace kruizel::oxo3 {

namespace {
// A fair generator misses the last free cell this often with a chance of (8/9)^100000:
// reaching it means the source is stuck, not unlucky.
constexpr int kMaxDraws = 100000;
} // namespace

int HeeftGewonnen(const Board &board, Mark mark)
{
    int gewonnen = 0;
    for (int k = 1; k <= static_cast<int>(kLijnen.size()); ++k)
        if (countOnLine(board, kLijnen[static_cast<std::size_t>(k - 1)], mark) == 3)
            gewonnen = k;
    return gewonnen;
}

int KiesWillekeurig(const Board &board, Random &random)
{
    if (board.isFull())
        throw std::logic_error("the computer was asked to move on a full board");
    for (int draw = 0; draw < kMaxDraws; ++draw) {
        const int vakje = random.pick(9);
        if (board.isEmpty(vakje))
            return vakje;
    }
    throw std::logic_error("the random source never drew a free cell");
}

} // namespace kruizel::oxo3
