/*
 * Compares the board with every entry of kMeldWinst, without stopping at the first match; an empty
 * board gives an empty list.
 */
#include "variant7/Einde7.h"

namespace kruizel::oxo7 {

std::vector<MeldWinstCheck> VoltooideLijnen(const Board &board)
{
    std::vector<MeldWinstCheck> found;
    for (const MeldWinstCheck &check : kMeldWinst)
        if (board.at(check.a) == check.mark && board.at(check.b) == check.mark
            && board.at(check.c) == check.mark)
            found.push_back(check);
    return found;
}

} // namespace kruizel::oxo7
