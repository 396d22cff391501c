// Variant 5 "De zeerovers": skulls placed with the digit keys, one game on each screen.
#pragma once

#include "board/Board.h"
#include "frame/VariantScreen.h"

#include <array>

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

    // What the board holds, for tests and for reading it back.
    Board bord() const { return bord_; }
    // A board is set up and the game on it is not over: digit keys play.
    bool neemtZetten() const { return bordKlaar_ && !afgelopen_; }

private:
    void Initialiseer();
    void TekenRaster();
    void VakjeGekozen();
    void Controleer();
    void Gewonnen();
    void BeurtComputer();
    void EindeWedstrijd();
    void ToonEindstand();
    void toonStand(const frmOxo5Score &score);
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

    Board bord_;
    bool bordKlaar_ = false;
    bool afgelopen_ = false;
    int beurt = 0;    // 0 the player is to move, 1 the computer
    int winnaar = 0;  // 0, or 3 / -3: the sum of a complete line
};

} // namespace kruizel
