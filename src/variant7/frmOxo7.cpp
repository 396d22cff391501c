#include "variant7/frmOxo7.h"

#include "platform/keys/Accessible.h"
#include "platform/canvas/Controls.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/Pictures.h"
#include "variant7/Computer7.h"
#include "variant7/Einde7.h"
#include "variant7/Tekens7.h"
#include "variant7/Tips7.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace kruizel {

namespace {
constexpr std::uint32_t kTipAchtergrond = 0x00FFC0C0;

constexpr int kBeeldLinks = 6000;
constexpr int kBeeldBoven = 480;
constexpr int kBeeldBreedte = 5685;
constexpr int kBeeldHoogteMetTips = 5100;
// Without hints the picture also covers the place of the hint box.
constexpr int kBeeldHoogteZonderTips = 5820;

const QString kJijTekst = QStringLiteral("JIJ");
const QString kPcTekst = QStringLiteral("PC");

QString knopStijl(QColor kleur)
{
    return QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px solid #404040;"
                          " border-radius: 4px; padding: 0px; }")
        .arg(kleur.name());
}
} // namespace

frmOxo7::frmOxo7(Context &ctx)
    : VariantScreen(ctx, kId, 7, QStringLiteral("VLINKE TAZEN - KRUIZEL 7 - ONOVERWINNELIJK"))
{
    // No minimise button and no control box: the menu is the only way off this screen.
    setWindowButtons(WindowButtons::None);
    DesignCanvas &c = canvas();

    for (int i = 0; i < 9; ++i) {
        QPushButton *v = button(QStringLiteral("cmdVakje%1").arg(i), QString(),
                                QRect(600 + 1800 * (i % 3), 600 + 1680 * (i / 3), 1545, 1425), bgr(kleur::Lichtgroen), 48);
        v->setEnabled(false);
        QObject::connect(v, &QPushButton::clicked, this, [this, i] { cmdVakje_Click(i); });
        countDoubleClickOnce(v);
        cmdVakje[static_cast<std::size_t>(i)] = v;
    }

    for (int k = 0; k < 4; ++k) {
        Lines[static_cast<std::size_t>(k)] = new LineControl(c, bgr(kleur::Navy), 5);
        Lines[static_cast<std::size_t>(k)]->setObjectName(QStringLiteral("Line%1").arg(k + 1));
    }
    Lines[0]->setPoints({ 2280, 480 }, { 2280, 5520 });
    Lines[1]->setPoints({ 4080, 480 }, { 4080, 5520 });
    Lines[2]->setPoints({ 480, 2160 }, { 5880, 2160 });
    Lines[3]->setPoints({ 480, 3840 }, { 5880, 3840 });
    Shape1 = new ShapeControl(c, bgr(kleur::Navy), 5);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setRect(QRectF(480, 480, 5415, 5055));

    imgXO = new ImageControl(&c);
    imgXO->setObjectName(QStringLiteral("imgXO"));
    c.place(imgXO, QRect(kBeeldLinks, kBeeldBoven, kBeeldBreedte, kBeeldHoogteMetTips));

    // The move record: a grey frame with a red caption and nine small buttons that only show.
    fraZetten = new QGroupBox(QStringLiteral("  de zetten"), &c);
    fraZetten->setObjectName(QStringLiteral("fraZetten"));
    fraZetten->setAutoFillBackground(true);
    QPalette framePal = fraZetten->palette();
    framePal.setColor(QPalette::Window, bgr(kleur::Lichtgrijs));
    framePal.setColor(QPalette::WindowText, bgr(kleur::Rood));
    fraZetten->setPalette(framePal);
    c.place(fraZetten, QRect(4080, 5760, 1575, 1815));
    c.setDesignFont(fraZetten, 12, true);
    fraZetten->hide();
    for (int i = 0; i < 9; ++i) {
        auto *z = new QPushButton(fraZetten);
        z->setObjectName(QStringLiteral("cmdZet%1").arg(i));
        z->setFocusPolicy(Qt::NoFocus);
        QPalette zetPal = z->palette();
        zetPal.setColor(QPalette::ButtonText, Qt::black);
        z->setPalette(zetPal);
        c.place(z, QRect(120 + 480 * (i % 3), 360 + 480 * (i / 3), 375, 375));
        c.setDesignFont(z, 9, true);
        cmdZet[static_cast<std::size_t>(i)] = z;
        // Nine small buttons under one caption: each is read by the move it records.
        setAccessibleTexts(z, { QAccessible::StaticText,
                                [this, z, i] {
                                    const QString zet = z->text();
                                    if (zet.isEmpty())
                                        return QStringLiteral("Vakje %1, nog geen zet").arg(i + 1);
                                    const Mark m = board_.at(i);
                                    return QStringLiteral("Zet %1, %2 in vakje %3")
                                        .arg(zet, m == oxo7::kPc ? kPcTekst : kJijTekst)
                                        .arg(i + 1);
                                },
                                {}, {}, {}, {} });
    }

    chkTips = new QCheckBox(QStringLiteral("Tips weergeven ?"), &c);
    chkTips->setObjectName(QStringLiteral("chkTips"));
    QPalette tipsPal = chkTips->palette();
    tipsPal.setColor(QPalette::WindowText, bgr(kleur::Blauwgroen));
    chkTips->setPalette(tipsPal);
    c.place(chkTips, QRect(480, 6960, 3400, 360));
    c.setDesignFont(chkTips, 11);
    QObject::connect(chkTips, &QCheckBox::clicked, this, [this] { chkTips_Click(); });

    TxtTips = new QTextEdit(&c);
    TxtTips->setObjectName(QStringLiteral("TxtTips"));
    TxtTips->setReadOnly(true);
    TxtTips->setFocusPolicy(Qt::NoFocus);
    TxtTips->setTextInteractionFlags(Qt::NoTextInteraction);
    TxtTips->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtTips->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtTips->document()->setDocumentMargin(1);
    QTextOption centred = TxtTips->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    TxtTips->document()->setDefaultTextOption(centred);
    QPalette tipPal = TxtTips->palette();
    tipPal.setColor(QPalette::Base, bgr(kTipAchtergrond));
    TxtTips->setPalette(tipPal);
    c.place(TxtTips, QRect(6120, 5760, 5415, 420));
    c.setDesignFont(TxtTips, 12, true);
    TxtTips->setPlainText(QStringLiteral("Verhinder dat de computer wint !\n"));
    zetTipKleur(bgr(kleur::Donkerrood));
    TxtTips->hide();

    const auto klok = [this](const QString &name, const QString &text, QRect twips, double points, QColor kleur,
                             Qt::Alignment align) {
        QLabel *l = label(name, text, twips, points, kleur, true, false, align);
        l->hide();
        return l;
    };
    const Qt::Alignment rechts = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment links = Qt::AlignLeft | Qt::AlignTop;
    lblTijdBeurt2 = klok(QStringLiteral("lblTijdBeurt2"), QStringLiteral("je tijd voor deze beurt :"),
                         QRect(5880, 6360, 4320, 360), 12, bgr(kleur::Navy), rechts);
    lblTijdBeurt = klok(QStringLiteral("lblTijdBeurt"), QStringLiteral("0"), QRect(10320, 6360, 1300, 360), 12,
                        bgr(kleur::Donkerrood), links);
    lblTijdTotaal2 = klok(QStringLiteral("lblTijdTotaal2"), QStringLiteral("je totale speeltijd :"),
                          QRect(5880, 6960, 4320, 360), 12, bgr(kleur::Navy), rechts);
    lblTijdTotaal = klok(QStringLiteral("lblTijdTotaal"), QStringLiteral("0"), QRect(10320, 6960, 1300, 360), 12,
                         bgr(kleur::Donkerrood), links);
    lblTijdTotaal3 = klok(QStringLiteral("lblTijdTotaal3"), QStringLiteral("(seconden)"),
                          QRect(9720, 6720, 1500, 240), 8, bgr(kleur::Navy), links);
    // A clock is read with its caption and unit when the child goes there; a name of its own
    // keeps it from telling a screen reader of every second, shown or hidden.
    const std::pair<QLabel *, QLabel *> klokken[] = { { lblTijdBeurt2, lblTijdBeurt }, { lblTijdTotaal2, lblTijdTotaal } };
    for (const auto &[caption, clock] : klokken) {
        clock->setAccessibleName(spokenForm(caption->text()));
        readWithAnother(caption);
        setAccessibleTexts(clock, { QAccessible::StaticText,
                                    [caption, clock] {
                                        return QStringLiteral("%1 %2 seconden").arg(spokenForm(caption->text()), clock->text());
                                    },
                                    {}, {}, {}, {} });
    }
    readWithAnother(lblTijdTotaal3);

    txtAantalBeurten = hiddenField(QStringLiteral("txtAantalBeurten"), QStringLiteral("20"));

    // The settings panel under the board; the scoreboard takes its place, left of the move record.
    placeFrameControls({ 480, 5760 }, { 480, 6360 }, { 480, 7560 }, { 480, 5760 });
    QLabel *captions[] = { lblGewonnen, lblVerloren, lblGelijkspel };
    QLabel *counters[] = { lblScore1, lblScore2, lblScore3 };
    for (int row = 0; row < 3; ++row) {
        const int y = 5760 + row * 600;
        c.place(captions[row], QRect(480, y, 2520, 540));
        c.place(counters[row], QRect(3000, y, 960, 540));
        c.setDesignFont(captions[row], 18, true);
        c.setDesignFont(counters[row], 18, true);
    }

    stackFrontToBack({ cmdVakje[0], cmdVakje[1], cmdVakje[2], cmdVakje[3], cmdVakje[4], cmdVakje[5], cmdVakje[6],
                       cmdVakje[7], cmdVakje[8], Lines[0], Lines[1], Lines[2], Lines[3], Shape1, imgXO, fraZetten,
                       chkTips, TxtTips, lblTijdBeurt2, lblTijdBeurt, lblTijdTotaal2, lblTijdTotaal, lblTijdTotaal3,
                       lblInstellen, lblBeurt, fraBeurt, cmdStarten, lblGewonnen, lblVerloren, lblGelijkspel,
                       lblScore1, lblScore2, lblScore3 });

    QObject::connect(optBeurt20, &QRadioButton::clicked, this, [this] { optBeurt20_Click(); });
    QObject::connect(optBeurt50, &QRadioButton::clicked, this, [this] { optBeurt50_Click(); });
    QObject::connect(cmdStarten, &QPushButton::clicked, this, [this] { cmdStarten_Click(); });

    // The clocks run from the moment the screen is loaded; the blinking only from "Starten".
    Timer1 = &addTimer(1000, true, [this] { Timer1_Timer(); });
    Timer2 = &addTimer(0, false, [this] { Timer2_Timer(); });

    describePicture(imgXO, QStringLiteral("De computer als superheld"));
    // A key plays a cell as the button's own click does, a closed one not at all.
    maakBordToetsen(BoardKeys::cellsOf(cmdVakje), [this](int k) { cmdVakje[static_cast<std::size_t>(k)]->click(); },
                    [this](int k) {
                        const Mark m = board_.at(k);
                        return m == oxo7::kJij ? kJijTekst : m == oxo7::kPc ? kPcTekst : inhoud(Mark::Empty);
                    });
}

frmOxo7::~frmOxo7() = default;

std::vector<QWidget *> frmOxo7::instellingen() const
{
    return { chkTips };
}

void frmOxo7::Form_Load()
{
    ctx_.pictures.show(QStringLiteral("kruizel7.gif"), imgXO);
    lblTijdBeurt->setText(QStringLiteral("0"));
    lblTijdTotaal->setText(QStringLiteral("0"));
    marksPlaced = 0;
    resetMatch(instellingen());
    txtAantalBeurten->setText(QStringLiteral("20"));
    HerstelKleuren();
}

QStringList frmOxo7::helpParagraph1() const
{
    // The empty strings are the empty lines inside the first paragraph.
    return {
        QStringLiteral("1. De bedoeling van het spel is als eerste 3 dezelfde tekens (X of O) op een rij te hebben."),
        QStringLiteral("     -> dit mag zowel verticaal, horizontaal als diagonaal"),
        QStringLiteral("     -> je begint met het spel in te stellen :"),
        QStringLiteral("     -> kies het aantal spelbeurten ( 20 of 50) dat je wil spelen vooraleer het spel beslist is !"),
        QStringLiteral("     -> je kan tips krijgen ( welke zet is aangewezen ? volgorde der zetten ? )"),
        QString(),
        QStringLiteral("     -> let op : als de computer je tot 'gelijk spel' kan dwingen, heeft hij ook gewonnen !"),
    };
}

void frmOxo7::optBeurt20_Click()
{
    match_.gamesInMatch = 20;
    txtAantalBeurten->setText(QStringLiteral("20"));
}

void frmOxo7::optBeurt50_Click()
{
    match_.gamesInMatch = 50;
    txtAantalBeurten->setText(QStringLiteral("50"));
}

void frmOxo7::chkTips_Click()
{
    // Once asked for, the hints stay on: a click never clears the box.
    chkTips->setChecked(true);
}

void frmOxo7::cmdStarten_Click()
{
    announce(QStringLiteral("De match begint. Jij speelt met JIJ, de computer met PC. Jij begint."));
    showScoreboard(instellingen());
    for (QLabel *l : { lblTijdTotaal, lblTijdTotaal2, lblTijdTotaal3, lblTijdBeurt, lblTijdBeurt2 })
        l->show();
    if (chkTips->isChecked()) {
        ToonTips();
        fraZetten->show();
        TxtTips->show();
        zegTip();
        canvas().place(imgXO, QRect(kBeeldLinks, kBeeldBoven, kBeeldBreedte, kBeeldHoogteMetTips));
    } else {
        canvas().place(imgXO, QRect(kBeeldLinks, kBeeldBoven, kBeeldBreedte, kBeeldHoogteZonderTips));
    }
    for (QPushButton *v : cmdVakje)
        v->setEnabled(true);
    cmdStarten->setEnabled(false);
    cmdStarten->hide();
    Timer2->setInterval(500);
    Timer2->setEnabled(true);
}

void frmOxo7::cmdVakje_Click(int index)
{
    if (match_.gamesPlayed >= match_.gamesInMatch) {
        // The match is over: every click shows its result again, and the hint stops blinking.
        showMatchResult(match_.won, match_.lost);
        match_.gamesInMatch = 0;
        txtAantalBeurten->setText(QStringLiteral("0"));
        Timer2->setEnabled(false);
        Timer2->setInterval(0);
        return;
    }
    if (!board_.isEmpty(index)) {
        ctx_.messages.show(QStringLiteral("Dit vakje werd reeds gebruikt !"));
        return;
    }
    kleurVakje(index, bgr(kleur::Lichtrood));
    plaats(index, oxo7::kJij);
    ControleerEinde();
    // Also when that mark ended the game: the computer then opens the next one.
    ZetPC();
    if (match_.gamesPlayed >= match_.gamesInMatch)
        announce(QStringLiteral("Dat was het laatste spel. Kies nog een vakje voor de uitslag van de match."));
    else if (marksPlaced == 0)
        announce(QStringLiteral("Een nieuw spel. Jij begint."));
}

void frmOxo7::plaats(int vakje, Mark teken)
{
    const auto i = static_cast<std::size_t>(vakje);
    board_.set(vakje, teken);
    cmdVakje[i]->setText(teken == oxo7::kJij ? kJijTekst : kPcTekst);
    cmdZet[i]->setText(QString::number(marksPlaced + 1));
    // The computer opening a game after the child's mark ended the last one.
    if (marksPlaced == 0 && teken == oxo7::kPc && match_.gamesPlayed < match_.gamesInMatch)
        announce(QStringLiteral("Een nieuw spel."));
    ++marksPlaced;
    vakjesVeranderd();
    announce(QStringLiteral("%1 in vakje %2.").arg(teken == oxo7::kJij ? kJijTekst : kPcTekst).arg(vakje + 1));
}

void frmOxo7::kleurVakje(int vakje, QColor kleur)
{
    cmdVakje[static_cast<std::size_t>(vakje)]->setStyleSheet(knopStijl(kleur));
}

void frmOxo7::HerstelKleuren()
{
    for (int i = 0; i < 9; ++i)
        kleurVakje(i, bgr(kleur::Lichtgroen));
}

void frmOxo7::ZetPC()
{
    // The book's rules are tried in order and only the first that holds places a mark, so
    // the end checks between them matter only after that mark.
    computerMoved = false;
    const oxo7::Zet zet = oxo7::ComputerKeuze(board_, ctx_.random);
    plaats(zet.vakje, oxo7::kPc);
    computerMoved = zet.doorRegel();
    if (zet.wint())
        gameWon = true;
    ControleerEinde();
    if (chkTips->isChecked())
        ToonTips();
    ControleerEinde();
}

void frmOxo7::ControleerEinde()
{
    for (const oxo7::MeldWinstCheck &lijn : oxo7::VoltooideLijnen(board_)) {
        const bool pc = lijn.mark == oxo7::kPc;
        // The finished board stays on the screen while the message is open.
        ctx_.messages.show(pc ? QStringLiteral("De computer heeft gewonnen !") : QStringLiteral("Jij bent de winnaar !"));
        gameWon = true;
        if (pc)
            raiseCounter(match_.lost, lblScore2);
        else
            raiseCounter(match_.won, lblScore1);
        announceGameEnd(pc ? spoken::GameEnd::Lost : spoken::GameEnd::Won);
        marksPlaced = 0;
    }
    if (marksPlaced == 9 && !gameWon) {
        ctx_.messages.show(QStringLiteral("Gelijk spel ! Niemand wint !"));
        raiseCounter(match_.drawn, lblScore3);
        announceGameEnd(spoken::GameEnd::Drawn);
        gameDrawn = true;
    }
    if (gameWon || gameDrawn)
        WisBord();
    ToonTips();
}

void frmOxo7::leegBord()
{
    board_.clear();
    for (std::size_t i = 0; i < 9; ++i) {
        cmdVakje[i]->setText(QString());
        cmdZet[i]->setText(QString());
    }
    vakjesVeranderd();
}

void frmOxo7::WisBord()
{
    leegBord();
    TxtTips->clear();
    lblTijdBeurt->setText(QStringLiteral("0"));
    gameDrawn = false;
    gameWon = false;
    marksPlaced = 0;
    ToonTips();
    countGamePlayed();
    HerstelKleuren();
}

void frmOxo7::ToonTips()
{
    const oxo7::Tip tip = oxo7::KiesTip(board_, marksPlaced, computerMoved);
    hintShown = tip != oxo7::Tip::Geen;
    const std::string_view tekst = oxo7::TipTekst(tip);
    const QString nieuw = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    // The clock asks every second; an unchanged text is left alone.
    if (TxtTips->toPlainText() != nieuw) {
        TxtTips->setPlainText(nieuw);
        zegTip();
    }
}

void frmOxo7::zegTip()
{
    // Read out as the box shows it: a new hint, where the child sees hints.
    const QString tip = TxtTips->toPlainText().trimmed();
    if (!tip.isEmpty() && TxtTips->isVisibleTo(this))
        announce(QStringLiteral("Een tip. ") + spokenForm(tip));
}

void frmOxo7::zetTipKleur(QColor kleur)
{
    tipKleur_ = kleur;
    QPalette pal = TxtTips->palette();
    if (pal.color(QPalette::Text) == kleur)
        return;
    pal.setColor(QPalette::Text, kleur);
    TxtTips->setPalette(pal);
}

void frmOxo7::Timer1_Timer()
{
    addOneTo(lblTijdBeurt);
    addOneTo(lblTijdTotaal);
    if (chkTips->isChecked()) {
        zetTipKleur(bgr(kleur::Rood));
        ToonTips();
    } else {
        zetTipKleur(bgr(kTipAchtergrond));
    }
}

void frmOxo7::Timer2_Timer()
{
    zetTipKleur(tipKleur_ == bgr(kleur::Rood) ? bgr(kleur::Blauw) : bgr(kleur::Rood));
}

void frmOxo7::mnuOpnieuw_Click()
{
    // 1 to 3: the board, its colours and the move record.
    for (QPushButton *v : cmdVakje)
        v->setEnabled(false);
    HerstelKleuren();
    leegBord();
    // 4 and 5: the clock of the game; the counters follow with the match below.
    lblTijdBeurt->setText(QStringLiteral("0"));
    gameDrawn = false;
    gameWon = false;
    // 6: the total playing time starts again.
    Timer1->setEnabled(false);
    lblTijdTotaal->setText(QStringLiteral("0"));
    // 7, 8 and 10: a new match of 20 with the settings panel and "Starten". The option "20"
    // is selected too, so the panel shows the length the match has.
    marksPlaced = 0;
    resetMatch(instellingen());
    txtAantalBeurten->setText(QStringLiteral("20"));
    // 9: the clocks, the move record and the hint box go with the match.
    for (QWidget *w : std::initializer_list<QWidget *>{ lblTijdTotaal, lblTijdTotaal2, lblTijdTotaal3, lblTijdBeurt,
                                                       lblTijdBeurt2, fraZetten, TxtTips })
        w->hide();
    cmdStarten->setEnabled(true);
    cmdStarten->show();
    // 11
    Timer1->setInterval(1000);
    Timer1->setEnabled(true);
    canvas().place(imgXO, QRect(kBeeldLinks, kBeeldBoven, kBeeldBreedte, kBeeldHoogteMetTips));
    Timer2->setEnabled(false);
    Timer2->setInterval(0);
}

} // namespace kruizel
