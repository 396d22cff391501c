// Variant 5's bookkeeping screen: the match between two game screens, and the pause between them.
#pragma once

#include "frame/Screen.h"
#include "variant5/Spel5.h"

#include <QPointer>

class QKeyEvent;

namespace kruizel {

class ImageControl;
class frmOxo5;

class frmOxo5Score : public Screen {
public:
    static constexpr ScreenId kId = ScreenId::Oxo5Score;
    explicit frmOxo5Score(Context &ctx);

    void Form_Load() override;
    // Opens the next game screen with the match as it stands.
    void Timer1_Timer();

    // The match, moved on by the game screens' steps.
    const oxo5::Boekhouding &stand() const { return stand_; }
    oxo5::Boekhouding &stand() { return stand_; }

    // The match's fields, each written when its event is shown.
    QLineEdit *txtSpelBezig;
    QLineEdit *txtAantalBeurten;
    QLineEdit *txtScoreTotaal;
    QLabel *lblScore1; // won
    QLabel *lblScore2; // lost
    QLabel *lblScore3; // drawn
    Timer *Timer1;

    enum class Veld { SpelBezig, AantalBeurten, ScoreTotaal, Gewonnen, Verloren, Gelijk };
    // Writes a field as the match now stands.
    void toonVeld(Veld veld);

    // How the last game ended, with the score: said by the next game screen once it stands in
    // front, never by the screen that closes (a screen reader would be cut off as it closes).
    QString nogTeZeggen;

private:
    // A digit that reaches this screen once the next game screen is up (the window system may
    // hand it the keys a moment later) plays there.
    bool Form_KeyDown(QKeyEvent &e);
    // What the step of this screen's tick made of it.
    void toon(const std::vector<oxo5::Gebeurtenis> &gebeurtenissen);

    oxo5::Boekhouding stand_;
    QPointer<frmOxo5> volgende_;
    ImageControl *img01;
    QLabel *Label2;
};

} // namespace kruizel
