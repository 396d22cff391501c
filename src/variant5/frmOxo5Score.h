// Variant 5's bookkeeping screen: the match between two game screens, and the pause between them.
#pragma once

#include "frame/Screen.h"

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

    // The match, read and written by the game screens.
    QLineEdit *txtSpelBezig;
    QLineEdit *txtAantalBeurten;
    QLineEdit *txtScoreTotaal;
    QLabel *lblScore1; // won
    QLabel *lblScore2; // lost
    QLabel *lblScore3; // drawn
    Timer *Timer1;

    // A field of the match as a number; anything but a numeral counts as 0.
    static int getal(const QString &text);
    bool wedstrijdBezig() const;

    // How the last game ended, with the score: said by the next game screen once it stands in
    // front, never by the screen that closes (a screen reader would be cut off as it closes).
    QString nogTeZeggen;

private:
    // A digit that reaches this screen once the next game screen is up (the window system may
    // hand it the keys a moment later) plays there.
    bool Form_KeyDown(QKeyEvent &e);
    QPointer<frmOxo5> volgende_;
    ImageControl *img01;
    QLabel *Label2;
};

} // namespace kruizel
