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
    // The key T: how much time is left, as a screen reader says it.
    void zegTijdOver();

    float tijd() const { return spel().tijd; }
    float limiet() const { return spel().limiet; }

protected:
    void beginSpel() override;
    void toonTijd(float seconden) override;
    void toonLimiet(float limiet) override;
    QString tijdVeld() const override;
    Timer *stapTimer(const std::string &naam) const override;
    // The clock runs from the moment a screen reader's sentence is sent: every sentence is as
    // short as it can be.
    QString startZin() const override;
    void zegZet(int k, Mark m, Zetter wie) override;
    QString zinNieuwSpel() const override { return QStringLiteral("Jij begint."); }
    QString zinBezet(int k) const override { return QStringLiteral("%1 is bezet.").arg(k + 1); }
    // The end of a game is read with its box: the clock of the next game starts at OK.
    QString zinBijBox(spoken::GameEnd end, const Match &na) const override;
    std::vector<QWidget *> instellingen() const override;

private:
    // The clock with one decimal, in the user's number format.
    static QString tijdTekst(float seconds);
    // "6 seconden", as a screen reader says a time.
    static QString seconden(double seconds);
    // What the clock is set to for the next game: the field as "Starten" reads it.
    double ingesteldeLimiet() const;

    ImageControl *imgXO;
    QLabel *lblNiveau2;
    QScrollBar *scrNiveau;
    QLineEdit *txtTijd;
    QLabel *lblTijd;
    Timer *tmrMaximumTijd;
};

} // namespace kruizel
