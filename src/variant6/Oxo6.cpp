/*
 * Counts a finished game of variant 6 and closes the match, working directly on the widgets of the
 * screen. ControleerBord takes the counters back from the labels, judges the board, then either
 * whistles or shows the result and starts a clearing timer. EindeMatch compares the games played
 * with the length of the match, stops the timers and reports the outcome from the labels.
 */
#include "variant6/Oxo6.h"

#include "frame/ScreenRegistry.h"
#include "media/SpeelGeluid.h"
#include "platform/canvas/Controls.h"
#include "platform/services/MessageBoxes.h"
#include "variant6/frmOxo6.h"

#include <QLabel>
#include <QLineEdit>

namespace kruizel::Oxo6 {

namespace {
// Module-level, as the game keeps them: they outlive every variant 6 screen.
Tellers tel;

const QString kFluito = QStringLiteral(".\\Geluid\\fluito.wav");

// An empty label leaves the counter as it was; text that is not a number makes it 0, as toInt()
// does on failure.
void leesTerug(int &teller, const QLabel *label)
{
    if (!label->text().isEmpty())
        teller = label->text().toInt();
}

int getal(const QLabel *label) { return label->text().toInt(); }
} // namespace

const Tellers &tellers() { return tel; }

void ControleerBord(ScreenRegistry &screens)
{
    frmOxo6 &f = screens.shared<frmOxo6>();
    if (f.txtSpelBezig->text() == u"0")
        tel.TelGespeeld = 0;
    // The labels outrank the counters: a label showing 3 makes the next win the fourth, whatever
    // the counter held.
    leesTerug(tel.TelGewonnen, f.lblScore1);
    leesTerug(tel.TelVerloren, f.lblScore2);
    leesTerug(tel.TelGelijk, f.lblScore3);

    const Uitslag u = BekijkBord(f.bord());
    if (u.soort == Uitslag::Soort::Geen) {
        SpeelGeluid(f.context().media, f.txtGeluid->text() == u"1" ? QString() : kFluito);
        return;
    }
    ++tel.TelGespeeld;
    // EindeMatch reads the number of games from this field, not from the counter.
    f.txtScoreTotaal->setText(QString::number(tel.TelGespeeld));
    if (u.soort == Uitslag::Soort::Gelijk) {
        f.lblBericht->setText(QStringLiteral("Gelijk spel ! Niemand wint !"));
        // The clearing timers go by result: 0 after a win for X, 1 after a win for O, 2 after a
        // draw.
        f.wisTimers[2]->setEnabled(true);
        ++tel.TelGelijk;
        f.lblScore3->setText(QString::number(tel.TelGelijk));
    } else {
        const bool x = u.soort == Uitslag::Soort::XWint;
        // Strokes are numbered 1 to 8 and the array starts at 0; a win always carries a stroke, so
        // the index stays in range.
        f.Lijn.at(static_cast<std::size_t>(u.lijn - 1))->show();
        f.lblBericht->setText(x ? QStringLiteral("Jij wint deze beurt !")
                                : QStringLiteral("De computer wint deze beurt !"));
        f.wisTimers[x ? 0 : 1]->setEnabled(true);
        ++(x ? tel.TelGewonnen : tel.TelVerloren);
    }
    // Both are written even after a draw, which also fills a label that was empty.
    f.lblScore1->setText(QString::number(tel.TelGewonnen));
    f.lblScore2->setText(QString::number(tel.TelVerloren));
    f.sluitAlles();
    // Counted again on a board still shown: heard again, with the score it now has.
    f.zegUitslag(u.soort);
}

// Returns true once the match is over. A count past the length ends it too: 21 games in a match of
// 20 is not below 20.
bool EindeMatch(frmOxo6 &f)
{
    if (f.txtScoreTotaal->text().toInt() < f.AantalBeurten)
        return false;
    // Announced once: a controller started again afterwards stops without a second box.
    const bool gemeld = f.eindeGemeld();
    f.TimerTerugval->setEnabled(false);
    f.tmrControle->setEnabled(false);
    // Nothing may place a mark or clear the board once the match is over.
    for (Timer *t : f.celTimers)
        t->setEnabled(false);
    for (Timer *t : f.wisTimers)
        t->setEnabled(false);
    if (gemeld)
        return true;
    f.lblBericht->setText(QStringLiteral("Alle beurten zijn gespeeld !"));
    f.imgXO1->show();
    MessageBoxes &boxes = f.context().messages;
    if (f.computerSolo()) {
        boxes.show(QStringLiteral("Alle beurten werden gespeeld ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'."));
    } else {
        // Taken from the labels, where an empty one counts as 0.
        const int won = getal(f.lblScore1);
        const int lost = getal(f.lblScore2);
        const int drawn = getal(f.lblScore3);
        // Three separate tests, not a chain: in a match of 20, 1 won, 0 lost and 20 drawn brings
        // up both the first and the last box.
        if (won > lost)
            boxes.show(QStringLiteral(
                "Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'."));
        if (lost > won)
            boxes.show(QStringLiteral(
                "Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'."));
        if (won == lost || drawn == f.AantalBeurten)
            boxes.show(QStringLiteral(
                "Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'."));
    }
    f.zegEindeMatch(getal(f.lblScore1), getal(f.lblScore2));
    return true;
}

} // namespace kruizel::Oxo6
