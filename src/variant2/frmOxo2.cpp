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
} // namespace

frmOxo2::frmOxo2(Context &ctx)
    : GameCoreScreen(ctx, kId, 2, QStringLiteral("VLINKE TAZEN - KRUIZEL 2 - TEGEN DE TIJD"), look2())
{
    DesignCanvas &c = canvas();
    Lines[0]->setPoints({ 2280, 480 }, { 2280, 5880 });
    Lines[1]->setPoints({ 4080, 480 }, { 4080, 5880 });
    Lines[2]->setPoints({ 480, 2280 }, { 5880, 2280 });
    Lines[3]->setPoints({ 480, 4080 }, { 5880, 4080 });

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
    lblTijd = label(QStringLiteral("lblTijd"), QStringLiteral("0"), QRect(6240, 6440, 3960, 540), 18,
                    bgr(kleur::Rood), true, false, Qt::AlignCenter);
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

    QObject::connect(scrNiveau, &QScrollBar::valueChanged, this, [this] { scrNiveau_Change(); });
    tmrMaximumTijd = &addTimer(100, false, [this] { tmrMaximumTijd_Timer(); });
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
    tijd_ = 0;
    txtTijd->setText(QStringLiteral("6"));
    limiet_ = 6;
    scrNiveau->setValue(6);
    lblTijd->hide();
    // While nothing is running yet: how this game is played by ear.
    announce(QStringLiteral("Tegen de tijd. Je speelt met X tegen de computer. Kies de tijd voor elke zet en druk "
                            "op Starten. Tijdens het spel zegt de letter T hoeveel tijd je nog hebt, en in de laatste "
                            "drie seconden tikt de klok."));
}

void frmOxo2::scrNiveau_Change()
{
    txtTijd->setText(QString::number(scrNiveau->value()));
    scrNiveau->setAccessibleDescription(seconden(scrNiveau->value()));
}

QString frmOxo2::seconden(double seconds)
{
    QLocale locale(QLocale::Dutch, QLocale::Netherlands);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale.toString(seconds) + (seconds == 1 ? QStringLiteral(" seconde") : QStringLiteral(" seconden"));
}

QString frmOxo2::startZin() const
{
    return QStringLiteral("Start. %1 per zet.").arg(seconden(static_cast<double>(limiet_)));
}

void frmOxo2::zegZet(int k, Mark m, Zetter wie)
{
    // "X 5, O 7.": the child's move and the answer in four words.
    const QString zet = QStringLiteral("%1 %2").arg(m == Mark::X ? QStringLiteral("X") : QStringLiteral("O")).arg(k + 1);
    switch (wie) {
    case Zetter::Kind:
        announceJoinable(zet + u'.');
        break;
    case Zetter::ComputerVoorKind:
        announceJoinable(QStringLiteral("Nieuw spel. %1 voor jou.").arg(zet));
        break;
    case Zetter::Computer:
        announceAnswer(zet, zet + u'.');
        break;
    }
}

QString frmOxo2::zinBijBox(spoken::GameEnd end, const Match &na) const
{
    const QString hoe = end == spoken::GameEnd::Won    ? QStringLiteral("Gewonnen.")
                        : end == spoken::GameEnd::Lost ? QStringLiteral("Verloren.")
                                                       : QStringLiteral("Gelijk.");
    return (tijdOm_ ? QStringLiteral("Tijd om. ") : QString()) + hoe
           + QStringLiteral(" Jij %1, computer %2, gelijk %3.").arg(na.won).arg(na.lost).arg(na.drawn);
}

double frmOxo2::ingesteldeLimiet() const
{
    if (const auto nieuw = oxo2::NieuweLimiet(txtTijd->text().toStdString()))
        return static_cast<double>(*nieuw);
    return static_cast<double>(limiet_);
}

void frmOxo2::zegTijdOver()
{
    if (!cmdStarten->isHidden()) {
        announce(QStringLiteral("De klok loopt nog niet. Je krijgt %1 voor elke zet.").arg(seconden(ingesteldeLimiet())));
        return;
    }
    if (match_.isOver()) {
        announce(QStringLiteral("De match is voorbij."));
        return;
    }
    if (isSpelGedaan())
        return; // a game is being ended: its box says what happened
    const int over = oxo2::SecondenOver(tijd_, limiet_);
    announce(over == 1 ? QStringLiteral("nog 1 seconde") : QStringLiteral("nog %1 seconden").arg(over));
}

void frmOxo2::beginSpel()
{
    tmrMaximumTijd->setEnabled(true);
    // A field that holds no number above 0 keeps the limit, and shows it again.
    if (const auto nieuw = oxo2::NieuweLimiet(txtTijd->text().toStdString()))
        limiet_ = *nieuw;
    else
        txtTijd->setText(QString::number(static_cast<double>(limiet_)));
    lblTijd->show();
    tijd_ = 0;
}

void frmOxo2::eindeMatch()
{
    tmrMaximumTijd->setEnabled(false);
}

QString frmOxo2::tijdTekst(float seconds)
{
    // The game speaks Dutch whatever the desktop's language: "Tijd : 6,0".
    QLocale locale(QLocale::Dutch, QLocale::Netherlands);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return QStringLiteral("Tijd : ") + locale.toString(static_cast<double>(seconds), 'f', 1);
}

void frmOxo2::tmrMaximumTijd_Timer()
{
    if (!isSpelGedaan()) {
        lblTijd->setText(tijdTekst(tijd_));
        const float voor = tijd_;
        tijd_ = oxo2::VolgendeTijd(tijd_);
        // Heard by every child, without looking at the clock.
        if (oxo2::TikBij(voor, tijd_, limiet_))
            ctx_.beeper.tick();
    }
    if (!oxo2::TijdOm(tijd_, limiet_))
        return;
    lblTijd->setText(tijdTekst(limiet_));
    setSpelGedaan();
    tmrMaximumTijd->setEnabled(false);
    // The side to move loses.
    tijdOm_ = true;
    meldWinnaar(isXAanZet() ? Mark::O : Mark::X);
    tijdOm_ = false;
    countGamePlayed();
    NieuwSpel();
    meldNieuwSpel();
}

} // namespace kruizel
