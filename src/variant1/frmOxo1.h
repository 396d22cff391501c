// Variant 1 "Kleurenwissel": letters on coloured squares whose colours move on after every game.
#pragma once

#include "board/Board.h"
#include "frame/VariantScreen.h"
#include "media/MusicHost.h"
#include "variant1/Spel1.h"

#include <array>
#include <memory>

class QScrollBar;

namespace kruizel {

class ClickLabel;
class ImageControl;
class LineControl;
class ShapeControl;

class frmOxo1 : public VariantScreen, public MusicHost {
public:
    static constexpr ScreenId kId = ScreenId::Oxo1;
    explicit frmOxo1(Context &ctx);
    ~frmOxo1() override;

    void Form_Load() override;
    void stopEverything() override;
    MusicPlayer &MediaPlayer1() override;

    QString helpMenuCaption() const override { return QStringLiteral("Uitleg bij het spel"); }
    QStringList helpParagraph1() const override;

    // Handlers.
    void optX_Click();
    void optO_Click();
    void scrNiveau_Change();
    void cmdStarten_Click();
    void Vakje_Click(int index);

    // What the board shows, for tests and for reading it back.
    const Board &bord() const { return getoond_; }
    bool isFlickering() const;

private:
    // What the game's step made of a click, shown and said in its order.
    void toon(const std::vector<oxo1::Gebeurtenis> &gebeurtenissen);
    void toonNieuweBeurt();
    // The colours move on by one cell: each cell takes the colour of the one after it.
    void kleurenDoor();
    void flikker();
    void flikkerStap();
    std::vector<QWidget *> instellingen() const;

    // Controls.
    QLineEdit *txtSpeler;
    QWidget *fraBegin;
    QRadioButton *optSpelerBegint, *optComputerBegint;
    QWidget *fraXO;
    QRadioButton *optX, *optO;
    QScrollBar *scrNiveau;
    ImageControl *imgOxo2;
    ImageControl *imgOxo;
    QLabel *lblBegint, *lblKeuze, *lblNiveau2, *lblNiveau1;
    ShapeControl *Shape1;
    std::array<LineControl *, 8> LijnGewonnen{};
    std::array<ClickLabel *, 9> Vakje{};
    std::array<LineControl *, 4> Lines{};
    std::unique_ptr<MusicPlayer> MediaPlayer1_;

    oxo1::Spel1 spel_;
    // The board as the cells show it: the step is already further while its box is open.
    Board getoond_;
    // How often the colours have moved on since the screen was made.
    std::size_t kleurStap_ = 0;

    // The flicker of a refused click: colours drawn at once, shown over a few frames.
    std::vector<QColor> flikkerKleuren_;
    std::size_t flikkerPositie_ = 0;
    Timer *flikkerTimer_ = nullptr;
};

} // namespace kruizel
