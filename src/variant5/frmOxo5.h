// Variant 5 "De zeerovers": skulls placed with the digit keys, one game on each screen.
#pragma once

#include "board/Board.h"
#include "frame/VariantScreen.h"
#include "variant5/Spel5.h"

#include <array>
#include <string>
#include <vector>

class QKeyEvent;

namespace kruizel {

class ImageControl;
class frmOxo5Score;

class frmOxo5 : public VariantScreen {
public:
    static constexpr ScreenId kId = ScreenId::Oxo5;
    explicit frmOxo5(Context &ctx);
    ~frmOxo5() override;

    void Form_Load() override;
    QStringList helpParagraph1() const override;

    // The player's move; true when the key placed a mark or was told its cell is taken.
    bool Form_KeyDown(const QKeyEvent &e);
    // The player's move into cell n (1..9), by its digit key or by Enter on it.
    bool kiesVakje(int n);
    void optBeurt20_Click();
    void optBeurt50_Click();
    void cmdStarten_Click();
    void ToonWedstrijd();
    // The bookkeeping screen hands over the match as it stands when it opens this screen.
    void neemStandOver(const frmOxo5Score &score);

    // What the board shows, for tests and for reading it back.
    Board bord() const { return getoond_; }
    // A board is set up and the game on it is not over: digit keys play.
    bool neemtZetten() const { return spel_.neemtZetten(); }

protected:
    // The counters live on the bookkeeping screen.
    void toonTeller(spel::Teller teller) override;

private:
    // What the game's step made of a key, a tap, Starten or a tick, shown and said in its order.
    void toon(const std::vector<oxo5::Gebeurtenis> &gebeurtenissen);
    void TekenRaster();
    void VakjeGekozen();
    void toonStand(const Match &match);
    void toonNieuwBord();
    Timer *stapTimer(const std::string &naam) const override;
    frmOxo5Score &score() const;

    std::array<ImageControl *, 9> imgVakje{};
    ImageControl *imgX;
    ImageControl *imgO;
    ImageControl *img01;
    ImageControl *img02;
    ImageControl *imgXO;
    QLineEdit *txtAantalBeurten;
    // Announces the end of the match once this screen is in front.
    Timer *tmrEinde;

    oxo5::Spel5 spel_;
    // The board as the cells show it: the step is already further while its box is open.
    Board getoond_;
};

} // namespace kruizel
