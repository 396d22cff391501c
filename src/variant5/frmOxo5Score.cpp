/*
 * Keeps the match between two games and shows a pause picture until the timer opens the next one.
 * The tick gets a list of events from the game's rules and toon carries them out in order,
 * building the next game screen, stopping the timer or hiding this screen. The match itself lives
 * in stand_, while the hidden fields and labels only mirror it, one field for each call of
 * toonVeld. A pointer to the opened game lets keys that still arrive here be played there.
 */
#include "variant5/frmOxo5Score.h"

#include "platform/keys/Accessible.h"
#include "platform/canvas/Controls.h"
#include "platform/keys/Keys.h"
#include "platform/canvas/Kleuren.h"
#include "platform/desktop/Pictures.h"
#include "variant5/frmOxo5.h"

#include <QLabel>
#include <QLineEdit>

namespace kruizel {

frmOxo5Score::frmOxo5Score(Context &ctx)
    : Screen(ctx, kId, QStringLiteral("VLINKE TAZEN - KRUIZEL 5 - DE ZEEROVERS"), bgr(kleur::Lichtgeel))
{
    DesignCanvas &c = canvas();
    txtSpelBezig = hiddenField(QStringLiteral("txtSpelBezig"), QStringLiteral("0"));
    txtAantalBeurten = hiddenField(QStringLiteral("txtAantalBeurten"), QStringLiteral("20"));
    txtScoreTotaal = hiddenField(QStringLiteral("txtScoreTotaal"), QStringLiteral("0"));
    // Never shown: a name of its own keeps a counter from telling a screen reader of every change.
    const auto teller = [this](const QString &name, const QString &spokenName) {
        QLabel *l = label(name, QStringLiteral("0"), {}, 12, bgr(kleur::Donkerrood));
        l->setAccessibleName(spokenName);
        l->hide();
        return l;
    };
    lblScore1 = teller(QStringLiteral("lblScore1"), QStringLiteral("gewonnen"));
    lblScore2 = teller(QStringLiteral("lblScore2"), QStringLiteral("verloren"));
    lblScore3 = teller(QStringLiteral("lblScore3"), QStringLiteral("gelijk spel"));

    img01 = new ImageControl(&c);
    img01->setObjectName(QStringLiteral("img01"));
    c.place(img01, QRect(2040, 1200, 7860, 5985));
    describePicture(img01, QStringLiteral("Een piratenschip"));
    Label2 = label(QStringLiteral("Label2"), QStringLiteral("bezig met berekenen ...."), QRect(2280, 6360, 7380, 780),
                   32.25, bgr(kleur::Geel), true, false, Qt::AlignHCenter | Qt::AlignTop);
    // The text lies wholly inside the picture (2280 to 9660 within 2040 to 9900 across, 6360 to
    // 7140 within 1200 to 7185 down), so it has to be in front or the picture would cover it.
    stackFrontToBack({ Label2, img01 });
    // Between two game screens of the same title, a screen reader names this pause by what it
    // shows, so the title is not read again before the next game.
    setAccessibleName(spokenForm(Label2->text()));

    Timer1 = &addTimer(1000, false, [this] { Timer1_Timer(); });
    new KeyPreview(*this, [this](QKeyEvent &e) { return Form_KeyDown(e); });
}

// The QPointer turns null once the game screen is destroyed, so it is tested before the two calls
// made through it.
bool frmOxo5Score::Form_KeyDown(QKeyEvent &e)
{
    // During the pause itself there is no game screen: the key plays nothing.
    if (!volgende_ || !volgende_->isVisible() || volgende_->isUnloaded())
        return false;
    return volgende_->Form_KeyDown(e);
}

void frmOxo5Score::Form_Load()
{
    ctx_.pictures.show(QStringLiteral("\\zeerover01.jpg"), img01);
}

// Reads stand_ and no widget, so the match must have moved on before a field is asked for.
void frmOxo5Score::toonVeld(Veld veld)
{
    const Match &m = stand_.match;
    switch (veld) {
    case Veld::SpelBezig:
        txtSpelBezig->setText(stand_.spelBezig ? QStringLiteral("1") : QStringLiteral("0"));
        break;
    case Veld::AantalBeurten:
        txtAantalBeurten->setText(QString::number(m.gamesInMatch));
        break;
    case Veld::ScoreTotaal:
        txtScoreTotaal->setText(QString::number(m.gamesPlayed));
        break;
    case Veld::Gewonnen:
        lblScore1->setText(QString::number(m.won));
        break;
    case Veld::Verloren:
        lblScore2->setText(QString::number(m.lost));
        break;
    case Veld::Gelijk:
        lblScore3->setText(QString::number(m.drawn));
        break;
    }
}

void frmOxo5Score::Timer1_Timer()
{
    toon(oxo5::volgendSpel());
}

// Event kinds without a branch here have no effect.
void frmOxo5Score::toon(const std::vector<oxo5::Gebeurtenis> &gebeurtenissen)
{
    ScreenRegistry &screens = ctx_.screens;
    for (const oxo5::Gebeurtenis &g : gebeurtenissen) {
        if (std::holds_alternative<oxo5::NieuwSpel>(g)) {
            frmOxo5 &volgende = screens.fresh<frmOxo5>();
            volgende_ = &volgende;
            // The match goes over before the screen is shown, so the game does not appear with
            // older counts.
            volgende.neemStandOver(*this);
            screens.show(volgende);
        } else if (const auto *stop = std::get_if<spel::StopTimer>(&g)) {
            // Events name timers by text; a stop meant for another timer leaves this one running.
            if (stop->naam == oxo5::kTimer1)
                Timer1->setEnabled(false);
        } else if (std::holds_alternative<oxo5::VerbergBoekhouding>(g)) {
            screens.hide(*this);
        }
    }
}

} // namespace kruizel
