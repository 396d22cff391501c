// The screen of the game that variants 2 and 4 share: the board of picture cells through which
// both sides place their marks, and what the game's steps make of each click and tick.
#pragma once

#include "board/Board.h"
#include "frame/VariantScreen.h"
#include "platform/services/Announcer.h"
#include "variant2/Spel2.h"

#include <QSvgRenderer>

#include <array>
#include <string>

namespace kruizel {

class ImageControl;
class LineControl;
class MarkCell;
class ShapeControl;

class GameCoreScreen : public VariantScreen {
public:
    // How a screen dresses the shared board.
    struct BoardLook {
        QString markX, markO;              // resources of the two mark pictures
        QColor cellColour;
        bool cellBorder;
        std::array<QColor, 4> lineColours; // Line1 .. Line4
        double linePen;
        QColor frameColour;
        QColor frameFill;                  // invalid: the frame is not filled
        QString endImageName;              // the picture over the board at the end of the match
        QRect endImageTwips;
        QString endPicture;                // its file in the picture folder
    };

    // metKlok: every move runs against variant 2's clock.
    GameCoreScreen(Context &ctx, ScreenId id, int variant, const QString &caption, const BoardLook &look,
                   bool metKlok);
    ~GameCoreScreen() override;

    void Form_Load() override;
    QStringList helpParagraph1() const override;

    // Handlers.
    void cmdStarten_Click();
    // The click on cell k (0..8); the computer's answer comes with it.
    void picVakje_Click(int k);

    // The board as the cells show it: the game is already further while a box is open.
    const Board &bord() const { return getoond_; }
    bool isSpelGedaan() const { return spel_.spelGedaan; }
    bool isXAanZet() const { return spel_.xAanZet; }
    // The picture a cell takes over for a mark.
    const QSvgRenderer *markPicture(Mark m) const { return m == Mark::X ? &picX_ : &picO_; }

protected:
    const oxo2::Spel2 &spel() const { return spel_; }
    // A tick of the move clock, played and shown.
    void klokTik();

    // What a screen adds to what the game shows.
    virtual void voorNieuwSpel() {}   // first as a game starts or the match ends
    virtual void beginSpel() {}       // a game starts
    // The clock shows seconds; the time field shows the limit it kept.
    virtual void toonTijd(float) {}
    virtual void toonLimiet(float) {}
    // What the time field holds as "Starten" reads it; empty without a clock.
    virtual QString tijdVeld() const { return {}; }
    // What a screen reader hears at "Starten".
    virtual QString startZin() const;
    // What it hears of a mark placed in cell k: by the child, by the computer for itself, or by
    // the computer for the child at the start of a game.
    enum class Zetter { Kind, Computer, ComputerVoorKind };
    virtual void zegZet(int k, Mark m, Zetter wie);
    // A game that begins empty, the child to move.
    virtual QString zinNieuwSpel() const { return QStringLiteral("Nieuw spel. Jij begint."); }
    // A click on a taken cell k.
    virtual QString zinBezet(int k) const { return QStringLiteral("Vakje %1 is al bezet.").arg(k + 1); }
    // What a screen reader hears with a game's end box, after its text, given the match as the
    // game leaves it; empty: the end and the score are told once the box has closed.
    virtual QString zinBijBox(spoken::GameEnd, const Match &) const { return {}; }
    // The game being ended was lost (or won) on time.
    bool eindeOpTijd() const { return opTijd_; }
    // The screen's own setting controls, hidden with the settings panel.
    virtual std::vector<QWidget *> instellingen() const = 0;

    // Puts the board in the order front to back: end picture, cells, grid lines, frame;
    // behind them the pictures given.
    void stackBoard(std::initializer_list<QWidget *> behind);

    std::array<MarkCell *, 9> picVakje{};
    std::array<LineControl *, 4> Lines{};
    ShapeControl *Shape1;
    ImageControl *imgEinde;

private:
    // What the game's step made of an input, shown and said in its order.
    void toon(const std::vector<oxo2::Gebeurtenis> &gebeurtenissen);
    // A cell's picture and what the board shows, together.
    void toonVakje(int k, Mark m);
    // The mark just placed, as a screen reader hears it.
    void vertelZet(const spel::Zet &zet);
    QString zinBijBericht(const spel::EindeSpel &einde) override;
    // What is read with an end box: the turn said so far in this event, then bijBox.
    QString metDeZet(const QString &bijBox);

    BoardLook look_;
    QSvgRenderer picX_, picO_;
    oxo2::Spel2 spel_;
    Board getoond_;
    bool opTijd_ = false;  // the end being shown came with the time-up
    bool opening_ = false; // the computer has just placed the child's opening X
};

} // namespace kruizel
