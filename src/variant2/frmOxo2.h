// Variant 2 "Tegen de tijd": the game against the computer with a clock on every move.
#pragma once

#include "variant2/GameCoreScreen.h"

class QScrollBar;

namespace kruizel {

class frmOxo2 : public GameCoreScreen {
public:
    static constexpr ScreenId kId = ScreenId::Oxo2;
    explicit frmOxo2(Context &ctx);
    ~frmOxo2() override;

    void Form_Load() override;

    // Handlers.
    void scrNiveau_Change();
    void tmrMaximumTijd_Timer();

    float tijd() const { return tijd_; }
    float limiet() const { return limiet_; }

protected:
    void beginSpel() override;
    void eindeMatch() override;
    void zetBegint() override { tijd_ = 0; }
    QString startZin() const override;
    std::vector<QWidget *> instellingen() const override;

private:
    // The clock with one decimal, in the user's number format.
    static QString tijdTekst(float seconds);
    // "6 seconden", as a screen reader says a time.
    static QString seconden(double seconds);

    ImageControl *imgXO;
    QLabel *lblNiveau2;
    QScrollBar *scrNiveau;
    QLineEdit *txtTijd;
    QLabel *lblTijd;
    Timer *tmrMaximumTijd;

    float tijd_ = 0;    // seconds since the last mark
    float limiet_ = 6;  // seconds allowed for one move
};

} // namespace kruizel
