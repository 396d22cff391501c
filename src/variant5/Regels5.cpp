/*
 * Judges a board purely by its line sums, computed afresh on each call, so the outcome check and
 * the computer's choice keep no state and leave the board unchanged.
 */
#include "variant5/Regels5.h"

namespace kruizel::oxo5 {

namespace {
int waarde(Mark m)
{
    return m == Mark::X ? 1 : m == Mark::O ? -1 : 0;
}
} // namespace

std::array<int, 8> Lijnsommen(const Board &board)
{
    std::array<int, 8> sums{};
    for (std::size_t i = 0; i < kWinLines.size(); ++i) {
        const WinLine &l = kWinLines[i];
        sums[i] = waarde(board.at(l.first)) + waarde(board.at(l.middle)) + waarde(board.at(l.last));
    }
    return sums;
}

Controle Controleer(const Board &board)
{
    Controle c;
    const auto sums = Lijnsommen(board);
    for (int i = 0; i < 8; ++i) {
        const int s = sums[static_cast<std::size_t>(i)];
        if (s == 3 || s == -3) {
            c.lijnen.push_back(i);
            c.winnaar = s;
        }
    }
    // Testing winnaar as well keeps a line completed by the ninth mark from counting as a draw.
    c.gelijk = board.isFull() && c.winnaar == 0;
    return c;
}

std::optional<int> BeurtComputer(const Board &board)
{
    const auto sums = Lijnsommen(board);
    for (std::size_t i = 0; i < sums.size(); ++i) {
        // Two of one side and an empty cell: the computer's own pair is not preferred.
        if (sums[i] != 2 && sums[i] != -2)
            continue;
        // Three values of -1, 0 or 1 reach 2 or -2 only as two equal marks and an empty cell (X,
        // X, empty gives 2; X, X, O gives 1), so the loop below finds its cell.
        const WinLine &l = kWinLines[i];
        for (int cell : { l.first, l.middle, l.last })
            if (board.isEmpty(cell))
                return cell;
    }
    for (int cell : kTerugvalVolgorde)
        if (board.isEmpty(cell))
            return cell;
    return std::nullopt;
}

} // namespace kruizel::oxo5
