// Variant 7 "Onoverwinnelijk": "JIJ" against a computer that answers by a fixed book of rules,
// with a record of the moves, two clocks and blinking hints.
#pragma once

#include "board/Board.h"
#include "frame/VariantScreen.h"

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

    // The board as the game holds it, and the count of marks on it in this game.
    const Board &bord() const { return board_; }
    int zettenGeplaatst() const { return marksPlaced; }

private:
    // The placing step: the cell's caption, the move number in the record, one mark more.
    void plaats(int vakje, Mark teken);
    void kleurVakje(int vakje, QColor kleur);
    void HerstelKleuren();
    void ZetPC();
    void ControleerEinde();
    // The marks and the move record, gone.
    void leegBord();
    void WisBord();
    void ToonTips();
    // Tells a screen reader the hint the box shows.
    void zegTip();
    void zetTipKleur(QColor kleur);
    std::vector<QWidget *> instellingen() const;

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

    // State of the game.
    Board board_;
    int marksPlaced = 0;
    bool gameWon = false;
    bool gameDrawn = false;
    bool computerMoved = false;
    bool hintShown = false;
    QColor tipKleur_;
};

} // namespace kruizel
