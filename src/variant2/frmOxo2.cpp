/*
 * Builds the screen for playing against the clock on top of GameCoreScreen and supplies what
 * differs there: the controls for the time, the sentences for a screen reader and the timer that
 * drives the clock. The time field decides the limit; the slider only writes into that field, and
 * both begin at 6. The overrides read the game through spel() and leave its state alone. Each
 * timer tick goes to klokTik(), while toonTijd and toonLimiet put a time and a limit back on the
 * screen.
 */
#include "variant2/frmOxo2.h"

#include "platform/keys/Accessible.h"
#include "platform/canvas/Controls.h"
#include "platform/services/Beeper.h"
#include "platform/desktop/Pictures.h"
#include "variant2/Computer2.h"

#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>

#include <array>

namespace kruizel {

namespace {
GameCoreScreen::BoardLook look2()
{
    const QColor grid = bgr(kleur::Navy);
    return {
        QStringLiteral(":/design/v2_x.svg"), QStringLiteral(":/design/v2_o.svg"),
        bgr(kleur::Lichtoranje), true,
        { grid, grid, grid, grid }, 5,
        bgr(kleur::Donkerblauw), QColor(),
        QStringLiteral("imgOxo2"), QRect(240, 120, 5895, 6135), QStringLiteral("\\jongen.gif"),
    };
}
constexpr std::uint32_t kKlokAchtergrond = 0x00FFFFC0;

// Line1 .. Line4 in twips: two columns, then two rows.
struct Lijn {
    int x1, y1, x2, y2;
};
// Three cells of 1800 twips fill 480 to 5880 in both directions, so the dividers lie at 480 + 1800
// = 2280 and 2280 + 1800 = 4080.
constexpr std::array<Lijn, 4> kRaster{ {
    { 2280, 480, 2280, 5880 },
    { 4080, 480, 4080, 5880 },
    { 480, 2280, 5880, 2280 },
    { 480, 4080, 5880, 4080 },
} };
} // namespace

frmOxo2::frmOxo2(Context &ctx)
    : GameCoreScreen(ctx, kId, 2, QStringLiteral("VLINKE TAZEN - KRUIZEL 2 - TEGEN DE TIJD"), look2(), true)
{
    DesignCanvas &c = canvas();
    // Lines sets the number of steps, so kRaster needs at least as many entries as Lines has.
    for (std::size_t k = 0; k < Lines.size(); ++k)
        Lines[k]->setPoints(QPointF(kRaster[k].x1, kRaster[k].y1), QPointF(kRaster[k].x2, kRaster[k].y2));

    imgXO = new ImageControl(&c);
    imgXO->setObjectName(QStringLiteral("imgXO"));
    imgXO->setBorder(true);
    c.place(imgXO, QRect(6240, 480, 5295, 5415));

    // The settings panel under the board, the time setting under the picture.
    placeFrameControls({ 480, 6120 }, { 480, 6840 }, { 8400, 6960 }, { 480, 6360 });
    c.place(lblInstellen, QRect(480, 6120, 5600, 330));
    lblNiveau2 = label(QStringLiteral("lblNiveau2"), QStringLiteral("De tijd om te spelen"), QRect(6240, 6120, 5295, 330),
                       11, bgr(kleur::Blauwgroen), false, true);
    scrNiveau = scrollBar(QStringLiteral("scrNiveau"), 2, 10, 6, QRect(6240, 6500, 3960, 330));
    txtTijd = new QLineEdit(QStringLiteral("6"), &c);
    txtTijd->setObjectName(QStringLiteral("txtTijd"));
    txtTijd->setAlignment(Qt::AlignCenter);
    txtTijd->setStyleSheet(QStringLiteral("QLineEdit { color: %1; background-color: %2; }")
                               .arg(bgr(kleur::Donkerblauw).name(), bgr(kleur::Lichtgrijs).name()));
    c.place(txtTijd, QRect(10440, 6440, 1095, 420));
    c.setDesignFont(txtTijd, 14, true);
    // The clock takes the slider's place: its 6440 to 6980 spans the slider's 6500 to 6830. It
    // stays hidden until beginSpel shows it.
    lblTijd = label(QStringLiteral("lblTijd"), QStringLiteral("0"), QRect(6240, 6440, 3960, 540), 18,
                    bgr(kleur::Rood), true, false, Qt::AlignCenter);
    // A label paints no background by default; without this the palette colour set below would not
    // be seen.
    lblTijd->setAutoFillBackground(true);
    QPalette pal = lblTijd->palette();
    pal.setColor(QPalette::Window, bgr(kKlokAchtergrond));
    lblTijd->setPalette(pal);
    lblTijd->hide();
    // "Tijd : 3,4" read as "Tijd, 3,4".
    readInWords(lblTijd);
    // The time is read by its heading, on the slider and in the field alike.
    scrNiveau->setAccessibleName(lblNiveau2->text());
    txtTijd->setAccessibleName(lblNiveau2->text());
    // Its value is read as the time it gives, as a strength slider reads its level.
    scrNiveau->setAccessibleDescription(seconden(scrNiveau->value()));
    describePicture(imgXO, QStringLiteral("Een rinkelende wekker"));
    describePicture(imgEinde, QStringLiteral("Een jongen juicht"));

    stackBoard({ imgXO });

    // Connected after the slider has its first value, so that value reaches neither the field nor
    // the description through the handler; both are filled by hand above.
    QObject::connect(scrNiveau, &QScrollBar::valueChanged, this, [this] { scrNiveau_Change(); });
    tmrMaximumTijd = &addTimer(oxo2::kKlokMs, false, [this] { tmrMaximumTijd_Timer(); });
    // T for "tijd", wherever the keys are on this screen; the time field takes its own letters.
    auto *tijdOver = new QShortcut(QKeySequence(Qt::Key_T), this);
    tijdOver->setContext(Qt::WindowShortcut);
    QObject::connect(tijdOver, &QShortcut::activated, this, [this] { zegTijdOver(); });
}

frmOxo2::~frmOxo2() = default;

std::vector<QWidget *> frmOxo2::instellingen() const
{
    return { scrNiveau, txtTijd };
}

void frmOxo2::Form_Load()
{
    ctx_.pictures.show(QStringLiteral("\\kruizel2.jpg"), imgXO);
    GameCoreScreen::Form_Load();
    // Set apart from the slider: when that already stands at 6, setValue signals no change and a
    // time typed earlier would stay in the field.
    txtTijd->setText(QStringLiteral("6"));
    scrNiveau->setValue(6);
    lblTijd->hide();
    // While nothing is running yet: how this game is played by ear.
    announce(QStringLiteral("Tegen de tijd. Je speelt met X tegen de computer. Kies de tijd voor elke zet en druk "
                            "op Starten. Tijdens het spel zegt de letter T hoeveel tijd je nog hebt, en in de laatste "
                            "drie seconden tikt de klok."));
}

// Works one way only: a time typed in the field does not move the slider, so the two can differ.
void frmOxo2::scrNiveau_Change()
{
    txtTijd->setText(QString::number(scrNiveau->value()));
    scrNiveau->setAccessibleDescription(seconden(scrNiveau->value()));
}

// Only exactly 1 takes the singular: 1 gives "1 seconde", 4.5 gives "4,5 seconden". Without the
// group separator 1000 is read as "1000", not "1.000".
QString frmOxo2::seconden(double seconds)
{
    QLocale locale(QLocale::Dutch, QLocale::Netherlands);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(seconds) + (seconds == 1 ? QStringLiteral(" seconde") : QStringLiteral(" seconden"));
}

// Tells the limit the game already holds, so it must be asked after Starten has set it.
QString frmOxo2::startZin() const
{
    return QStringLiteral("Start. %1 per zet.").arg(seconden(static_cast<double>(limiet())));
}

void frmOxo2::zegZet(int k, Mark m, Zetter wie)
{
    // "X 5, O 7.": the child's move and the answer in four words.
    const QString zet = QStringLiteral("%1 %2").arg(m == Mark::X ? QStringLiteral("X") : QStringLiteral("O")).arg(k + 1);
    switch (wie) {
    case Zetter::Kind:
        announceJoinable(zet + u'.');
        break;
    // News of the game and its first mark share one sentence: X on cell 4 gives "Nieuw spel. X 5
    // voor jou."
    case Zetter::ComputerVoorKind:
        announceJoinable(QStringLiteral("Nieuw spel. %1 voor jou.").arg(zet));
        break;
    case Zetter::Computer:
        announceAnswer(zet, zet + u'.');
        break;
    }
}

// A loss on time with the score at 2, 1 and 0 gives "Tijd om. Verloren. Jij 2, computer 1, gelijk
// 0." An end that is neither won nor lost is read as a draw.
QString frmOxo2::zinBijBox(spoken::GameEnd end, const Match &na) const
{
    const QString hoe = end == spoken::GameEnd::Won    ? QStringLiteral("Gewonnen.")
                        : end == spoken::GameEnd::Lost ? QStringLiteral("Verloren.")
                                                       : QStringLiteral("Gelijk.");
    return (eindeOpTijd() ? QStringLiteral("Tijd om. ") : QString()) + hoe
           + QStringLiteral(" Jij %1, computer %2, gelijk %3.").arg(na.won).arg(na.lost).arg(na.drawn);
}

// Asks the same function that defines Starten's limit, so the spoken time agrees with the one that
// will count, also when the field holds no time.
double frmOxo2::ingesteldeLimiet() const
{
    return static_cast<double>(oxo2::limietBijStarten(spel(), tijdVeld().toStdString()));
}

void frmOxo2::zegTijdOver()
{
    if (!spel().gestart) {
        announce(QStringLiteral("De klok loopt nog niet. Je krijgt %1 voor elke zet.").arg(seconden(ingesteldeLimiet())));
        return;
    }
    // Must come before the test below: after the match no game takes a mark either, and the key
    // would then stay silent.
    if (match_.isOver()) {
        announce(QStringLiteral("De match is voorbij."));
        return;
    }
    if (isSpelGedaan())
        return; // a game is being ended: its box says what happened
    const int over = oxo2::SecondenOver(tijd(), limiet());
    announce(over == 1 ? QStringLiteral("nog 1 seconde") : QStringLiteral("nog %1 seconden").arg(over));
}

void frmOxo2::beginSpel()
{
    lblTijd->show();
}

QString frmOxo2::tijdVeld() const
{
    return txtTijd->text();
}

void frmOxo2::toonLimiet(float limiet)
{
    txtTijd->setText(QString::number(static_cast<double>(limiet)));
}

// A name other than kKlok gives nullptr, so a caller has to allow for that.
Timer *frmOxo2::stapTimer(const std::string &naam) const
{
    return naam == oxo2::kKlok ? tmrMaximumTijd : nullptr;
}

// The fixed single decimal hides the small error of a float: 3.4000001 shows as "3,4".
QString frmOxo2::tijdTekst(float seconds)
{
    // The game speaks Dutch whatever the desktop's language: "Tijd : 6,0".
    QLocale locale(QLocale::Dutch, QLocale::Netherlands);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Tijd : ") + locale.toString(static_cast<double>(seconds), 'f', 1);
}

void frmOxo2::toonTijd(float seconden)
{
    lblTijd->setText(tijdTekst(seconden));
}

void frmOxo2::tmrMaximumTijd_Timer()
{
    klokTik();
}

} // namespace kruizel
