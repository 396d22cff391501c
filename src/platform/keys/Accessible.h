// What a screen reader reads of the game's own controls (the canvas, the board, its cells): their
// role and texts, asked anew every time, so a text that follows the game never goes stale.
#pragma once

#include <QAccessible>
#include <QString>

#include <functional>
#include <vector>

class QLabel;
class QWidget;

namespace kruizel {

struct AccessibleTexts {
    QAccessible::Role role = QAccessible::NoRole; // NoRole: the role Qt gives the control
    std::function<QString()> name;
    std::function<QString()> description;
    // What the screen reader's "press" does; none: the control cannot be pressed.
    std::function<void()> press;
    // Whether the control is where the keys are, for a control that takes no focus itself.
    std::function<bool()> focused;
    // Whether a press would reach the control now (a picture may lie over it); none: always.
    std::function<bool()> pressable;
};

// Lets the game's own accessible interfaces be made (the canvas of a screen reads its controls
// in reading order); done before the first screen is built.
void installTextsFactory();

// Gives w the role and texts a screen reader reads for it.
void setAccessibleTexts(QWidget *w, AccessibleTexts texts);
// A caption that a screen reader reads as part of another control (a counter is read with its
// caption): it is left out of the screen's controls, so it is not read twice.
void readWithAnother(QWidget *caption);
// A picture, read as a graphic by what it shows.
void describePicture(QWidget *w, const QString &whatItShows);

// Puts controls in reading order: lines from the top, left to right on a line; a control that
// starts above the bottom of the shortest control on the line so far stands on that line.
// Positions as seen in within.
void inReadingOrder(std::vector<QWidget *> &controls, const QWidget &within);

// A text on screen as a screen reader should say it: the same words without the signs that a
// speech synthesiser reads out by name at its usual punctuation level (a colon, a slash, a
// dash, a run of dots, brackets, quotes): "Muziek aan / uit" becomes "Muziek aan of uit",
// "Kruizel 1 - Kleurenwissel" "Kruizel 1, Kleurenwissel", "bezig met laden ...." "bezig met
// laden". The screen goes on showing its own text.
QString spokenForm(const QString &shown);
// A label read by its text in words, also after the game changes it; a name given to the
// label itself goes first.
void readInWords(QLabel *label);

// Tell the screen reader that what it reads of w changed, so it can say so without the
// focus moving there.
void tellNameChanged(QWidget *w);
void tellDescriptionChanged(QWidget *w);

} // namespace kruizel
