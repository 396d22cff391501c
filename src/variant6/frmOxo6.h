// Variant 6 "Met geluiden": a sound at every move, turns handed on by a chain of timers,
// three levels of computer and a computer that plays itself.
#pragma once

#include "frame/VariantScreen.h"
#include "variant6/Oxo6.h"
#include "variant6/Spel6.h"

#include <array>
#include <map>
#include <string>

class QAction;

namespace kruizel {

class ImageControl;
class LineControl;
class ShapeControl;

class frmOxo6 : public VariantScreen {
public:
    static constexpr ScreenId kId = ScreenId::Oxo6;
    explicit frmOxo6(Context &ctx);
    ~frmOxo6() override;

    void Form_Load() override;
    QStringList helpParagraph1() const override;
    QString helpParagraph4() const override;
    void addVariantMenuItems(QMenu *menu) override;

    // Handlers.
    void optBeurt20_Click();
    void optBeurt50_Click();
    void optNiveau_Click(int niveau);
    void optComputerSolo_Click();
    void cmdStarten_Click();
    void cmdStarten2_Click();
    void imgVakje_Click(int vakje); // 1..9
    void CelTimer_Timer(int vakje); // Timer1_Timer .. Timer9_Timer
    void Timer13_Timer();
    void Timer14_Timer();
    void tmrControle_Timer();
    void Timer_Timer();
    void Wis_Timer(int welke); // Timer10_Timer .. Timer12_Timer
    void mnuGeluid1_Click();
    void mnuGeluid2_Click();

    // What a test or a reader looks at.
    Oxo6::Bord bord() const;
    // Sets the cells as a board literal writes them, to start from a given position.
    void zetBord(const Oxo6::Bord &b);
    // The scoreboard as shown, and set as a match in progress would show it.
    const Oxo6::Scorebord &scorebord() const { return spel_.score; }
    void zetScorebord(const Oxo6::Scorebord &score);
    int aanDeBeurt() const { return spel_.AanDeBeurt; }
    bool computerSolo() const { return spel_.computerSolo; }
    bool controleLoopt() const;
    // The end of the match has been announced: the cover lies over the board again.
    bool eindeGemeld() const { return Oxo6::eindeGemeld(spel_); }

    // The board check on this screen's board, with the module's counters.
    void ControleerBord();

private:
    // The constructor's parts: the board with its strokes and covers, the settings panel and the
    // messages, the hidden fields, the timers.
    void maakBord();
    void maakInstellingen();
    void maakVelden();
    void maakKlokken();
    void VerbergInstellingen();
    // Shows a step's events in their order, then the hidden fields as the state holds them.
    void toon(const Oxo6::Gebeurtenissen &gebeurtenissen);
    void toonVelden();
    void toonTeller(spel::Teller teller) override;
    // Cell k (1..9) shows mark m; open or closed.
    void toonVakje(int vakje, Mark m);
    void zetOpen(int vakje, bool open);
    Timer &klok(const std::string &naam) { return *klokken_.at(naam); }
    std::vector<QWidget *> instellingen() const;

    // Controls.
    std::array<ImageControl *, 9> imgVakje{};
    std::array<Mark, 9> toont_{};
    QLabel *picX, *picO, *picLeeg;
    std::array<LineControl *, 4> Lines{};
    ShapeControl *Shape1;
    std::array<ImageControl *, 8> Lijn{};
    ImageControl *imgXO1, *imgXO2;
    QLabel *lblBeurten; // the frame's "Hoeveel beurten ?"
    QLabel *lblNiveau2;
    QWidget *fraNiveau;
    std::array<QRadioButton *, 3> optNiveau{};
    QWidget *fraComputerSolo;
    QRadioButton *optComputerSolo;
    QPushButton *cmdStarten2;
    QLabel *lblBericht2, *lblBericht;
    QLineEdit *txtSpelBezig, *txtGeluid, *txtAantalBeurten;
    QLabel *lblNiveau;
    QLabel *lblBeurt; // the announced turn; this screen's own, hiding the frame's name
    QAction *mnuGeluid1 = nullptr, *mnuGeluid2 = nullptr;

    // The timers by their names: Timer1..Timer14, tmrControle and the fallback "Timer".
    std::map<std::string, Timer *> klokken_;
    Timer *tmrControle = nullptr;

    Oxo6::Spel6 spel_;
};

} // namespace kruizel
