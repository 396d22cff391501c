// Variant 7 "Onoverwinnelijk": "JIJ" against a computer that answers by a fixed book of rules,
// with a record of the moves, two clocks and blinking hints.
#pragma once

#include "board/Board.h"
#include "frame/VariantScreen.h"
#include "variant7/Spel7.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QTextEdit;

namespace kruizel {

class ImageControl;
class LineControl;
class ShapeControl;

class frmOxo7 : public VariantScreen {
public:
    static constexpr ScreenId kId = ScreenId::Oxo7;
    explicit frmOxo7(Context &ctx);
    ~frmOxo7() override;

    void Form_Load() override;
    QString helpMenuCaption() const override { return QStringLiteral("Hulp bij dit spel"); }
    QStringList helpParagraph1() const override;
    // "Opnieuw spelen" resets this screen instead of reopening it.
    void restartInPlace() override { mnuOpnieuw_Click(); }

    // Handlers.
    void optBeurt20_Click();
    void optBeurt50_Click();
    void chkTips_Click();
    void cmdStarten_Click();
    void cmdVakje_Click(int index);
    void Timer1_Timer();
    void Timer2_Timer();
    void mnuOpnieuw_Click();

    // The board as the cells show it, and the count of marks placed in this game.
    const Board &bord() const { return getoond_; }
    int zettenGeplaatst() const { return spel_.marksPlaced; }

protected:
    // The scoreboard as it is shown: the step has counted every result of a move before the
    // first box opens, and each box shows its own count.
    void toonTeller(spel::Teller teller) override;

private:
    // What the game's step made of a click or a tick, shown and said in its order.
    void toon(const std::vector<oxo7::Gebeurtenis> &gebeurtenissen);
    // The match's length as its hidden field holds it.
    void toonVelden();
    // The settings panel of a new match, counted from nothing.
    void toonNieuweMatch();
    // The marks, the move record and the cells' colours, gone.
    void toonLeegBord();
    void kleurVakje(int vakje, QColor kleur);
    void HerstelKleuren();
    void zetTipKleur(oxo7::TipKleur kleur);
    Timer *timer(const std::string &naam) const;
    std::vector<QWidget *> instellingen() const;
    // Parts of the screen, built in its constructor.
    void maakVakjes();
    void maakZetten();
    void maakTips();
    void maakKlokken();

    // Controls.
    std::array<QPushButton *, 9> cmdVakje{};
    std::array<LineControl *, 4> Lines{};
    ShapeControl *Shape1;
    ImageControl *imgXO;
    QGroupBox *fraZetten;
    std::array<QPushButton *, 9> cmdZet{};
    QCheckBox *chkTips;
    QTextEdit *TxtTips;
    QLabel *lblTijdBeurt2, *lblTijdBeurt;
    QLabel *lblTijdTotaal2, *lblTijdTotaal, *lblTijdTotaal3;
    QLineEdit *txtAantalBeurten;
    Timer *Timer1;
    Timer *Timer2;

    oxo7::Spel7 spel_;
    // The board and the scoreboard as the screen shows them: the step is already further
    // while a box is open.
    Board getoond_;
    std::array<int, 3> getoondeTellers_{};
};

} // namespace kruizel
