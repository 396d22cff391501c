// Variant 6 "Met geluiden": a sound at every move, turns handed on by a chain of timers,
// three levels of computer and a computer that plays itself.
#pragma once

#include "frame/VariantScreen.h"
#include "variant6/Computer6.h"
#include "variant6/Oxo6.h"

#include <array>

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
    int aanDeBeurt() const { return AanDeBeurt; }
    bool computerSolo() const;
    bool controleLoopt() const;
    // The end of the match has been announced: the cover lies over the board again.
    bool eindeGemeld() const;

private:
    friend void Oxo6::ControleerBord(ScreenRegistry &);
    friend bool Oxo6::EindeMatch(frmOxo6 &);

    void SpeelZetGeluid();
    void VerbergInstellingen();
    void StartControle();
    void WillekeurigeZet();
    // Cell k (1..9) shows mark m; open or closed.
    void toon(int vakje, Mark m);
    void zetOpen(int vakje, bool open);
    void sluitAlles();
    // What a screen reader hears: a mark as it lands on cell k (1..9), a game's end with the
    // score, the match's end.
    void zegZet(Mark teken, int vakje);
    void zegUitslag(Oxo6::Uitslag::Soort soort);
    void zegEindeMatch(int won, int lost);
    Timer &celTimer(int vakje) { return *celTimers[static_cast<std::size_t>(vakje - 1)]; }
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

    std::array<Timer *, 9> celTimers{};
    Timer *Timer13, *Timer14, *tmrControle;
    // The game calls this one "Timer", the name of the timer type here: the fallback move.
    Timer *TimerTerugval;
    std::array<Timer *, 3> wisTimers{}; // Timer10, Timer11, Timer12

    // Screen state.
    int AanDeBeurt = 0;
    int AantalBeurten = 20;
    // What "Starten" says, told with the first mark.
    QString startZin_;
    // The computer playing itself: the next mark is the first of a new game.
    bool nieuwSpelZin_ = false;
};

} // namespace kruizel
