/*
 * Picks one hint from the board and the game's counters, and supplies its Dutch text. A later test
 * overwrites an earlier one, so a threat outranks the opening advice.
 */
#include "variant7/Tips7.h"

#include "variant7/Computer7.h"

namespace kruizel::oxo7 {

Tip KiesTip(const Board &board, int marksPlaced, bool computerMoved)
{
    Tip tip = Tip::Geen;
    if (marksPlaced == 0 && !computerMoved)
        tip = Tip::Midden;
    // One mark with PC in the centre means the computer opened this game.
    if (board.at(4) == kPc && marksPlaced == 1)
        tip = Tip::Hoek;
    for (const Triple &t : kTabelW)
        if (board.at(t.a) == kPc && board.at(t.b) == kPc && board.isEmpty(t.c))
            tip = Tip::Dreiging;
    return tip;
}

std::string_view TipTekst(Tip tip)
{
    switch (tip) {
    case Tip::Midden:
        return "Gebruik het middelste vakje !";
    case Tip::Hoek:
        return "Gebruik een vakje op een hoek !";
    case Tip::Dreiging:
        return "Verhinder dat de computer wint !";
    case Tip::Geen:
        break;
    }
    return {};
}

} // namespace kruizel::oxo7
