// The game that variants 2 and 4 share: the board of picture cells, the cell click through
// which both sides place their marks, the end-of-game check and the computer's answer.
#pragma once

#include "board/Board.h"
#include "frame/VariantScreen.h"
#include "platform/services/Announcer.h"

#include <QSvgRenderer>

#include <array>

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

    GameCoreScreen(Context &ctx, ScreenId id, int variant, const QString &caption, const BoardLook &look);
    ~GameCoreScreen() override;

    void Form_Load() override;
    QStringList helpParagraph1() const override;

    // Handlers.
    void cmdStarten_Click();
    // The cell click of cell k (0..8): the player's click and the computer's move alike.
    void picVakje_Click(int k);

    const Board &bord() const { return board_; }
    bool isSpelGedaan() const { return spelGedaan_; }
    bool isXAanZet() const { return xAanZet_; }
    // The picture a cell takes over for a mark.
    const QSvgRenderer *markPicture(Mark m) const { return m == Mark::X ? &picX_ : &picO_; }

protected:
    // Starts the next game, or ends the match when every game has been played.
    void NieuwSpel();
    // Ends and scores a decided game; returns the game over flag.
    bool ControleerSpel();
    bool BordVol() const { return board_.isFull(); }
    void ComputerAanZet();
    // Scores a game won by winnaar and says so.
    void meldWinnaar(Mark winnaar);
    void setSpelGedaan() { spelGedaan_ = true; }

    // What a screen adds to the shared flow.
    virtual void voorNieuwSpel() {}   // first in NieuwSpel, whether a game starts or the match ends
    virtual void beginSpel() {}       // a game starts
    virtual void eindeMatch() {}      // the match is over, after its result
    virtual void zetBegint() {}       // a mark is about to be placed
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
    // Tells a screen reader of a game that began empty, once the event that began it is done
    // with the board (the child is to move).
    void meldNieuwSpel();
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
    void plaats(int k, Mark m);
    // What is read with an end box: the turn said so far in this event, then bijBox.
    QString metDeZet(const QString &bijBox);
    // The mark just placed, as a screen reader hears it.
    void vertelZet(int k, Mark m);

    BoardLook look_;
    QSvgRenderer picX_, picO_;
    Board board_;
    bool xAanZet_ = true;
    bool spelGedaan_ = true;
    bool computerSpeelt_ = false;  // the mark being placed is the computer's choice
    bool nieuwSpelMelden_ = false; // a later game began and has not been told yet
    bool opening_ = false;         // the computer has just placed the child's opening X
};

} // namespace kruizel
