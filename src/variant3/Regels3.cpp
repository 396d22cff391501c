/*
 * Checks all eight lines for one mark and leaves the computer's draw to drawEmptyCell.
 */
#include "variant3/Regels3.h"

namespace kruizel::oxo3 {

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
    return drawEmptyCell(board, random);
}

} // namespace kruizel::oxo3
