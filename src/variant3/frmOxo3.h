// Variant 3 "Gemakkelijk": picture marks against a computer that plays at random.
#pragma once

#include "board/Board.h"
#include "frame/VariantScreen.h"
#include "variant3/Spel3.h"

#include <array>

namespace kruizel {

class ImageControl;
class LineControl;
class ShapeControl;

class frmOxo3 : public VariantScreen {
public:
    static constexpr ScreenId kId = ScreenId::Oxo3;
    explicit frmOxo3(Context &ctx);
    ~frmOxo3() override;

    void Form_Load() override;
    QStringList helpParagraph1() const override;

    // Handlers.
    void cmdStarten_Click();
    void imgVakje_Click(int index);

    // The cells' tags: what the board shows.
    const Board &bord() const { return getoond_; }
    // The line found by the last successful check, 1..8; 0 before any.
    int winnendeLijn() const { return spel_.winnendeLijn; }

protected:
    // Space or Enter on a taken cell: the cell is closed to the keys as to the mouse, and the
    // child hears why nothing happens.
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    // A picture lies over the board before "Starten" and after the match.
    bool bordBedekt() const;
    // What the game's step made of a move, shown and said in its order.
    void toon(const std::vector<oxo3::Gebeurtenis> &gebeurtenissen);
    // A cell's picture, enabled state and what the board shows, together.
    void toonVakje(int index, Mark mark);

    // Controls.
    ImageControl *imgProf;
    ImageControl *imgXO;
    ImageControl *imgVeld;
    // Winning lines k = 1..8 at index k - 1.
    std::array<LineControl *, 8> lineGewonnen{};
    std::array<ImageControl *, 9> imgVakje{};
    // The grid: Line1(0), Line1(1), lineGewonnen(0) and line2(1). It never hides with the
    // winning lines, although one of its lines carries their name.
    std::array<LineControl *, 4> raster{};
    ShapeControl *shpVeld;
    ImageControl *imgX;
    ImageControl *imgO;

    oxo3::Spel3 spel_;
    // The board as the cells show it: the step is already further while its box is open.
    Board getoond_;
};

} // namespace kruizel
