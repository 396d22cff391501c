/*
 * Builds the Qt screen of variant 7 and links it to the game state. Apart from the two
 * match-length options, a click or timer tick calls a step of Spel7, which changes spel_ and
 * match_ completely and returns a list of events; toon then plays that list onto the widgets in
 * order. Since the state runs ahead of the screen while the list plays, getoond_ and
 * getoondeTellers_ hold what has been shown so far. The constructor creates all widgets before it
 * stacks them, and Form_Load fills them from the state.
 */
#include "variant7/frmOxo7.h"

#include "platform/keys/Accessible.h"
#include "platform/canvas/Controls.h"
#include "platform/services/MessageBoxes.h"
#include "platform/desktop/Pictures.h"
#include "variant7/Tekens7.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace kruizel {

namespace {
// Both the base colour of the hint box and the letter colour for TipKleur::Achtergrond; they must
// stay equal or the hidden text would show.
constexpr std::uint32_t kTipAchtergrond = 0x00FFC0C0;

constexpr int kBeeldLinks = 6000;
constexpr int kBeeldBoven = 480;
constexpr int kBeeldBreedte = 5685;
// The top at 480 plus 5100 ends at 5580, above the hint box that starts at 5760. The taller height
// ends at 6300, past the lower edge of that box at 6180.
constexpr int kBeeldHoogteMetTips = 5100;
// Without hints the picture also covers the place of the hint box.
constexpr int kBeeldHoogteZonderTips = 5820;

const QString kJijTekst = QStringLiteral("JIJ");
const QString kPcTekst = QStringLiteral("PC");

// The grid: two vertical and two horizontal lines, from x, y to x, y in twips.
constexpr std::array<std::array<int, 4>, 4> kRaster{ {
    { 2280, 480, 2280, 5520 },
    { 4080, 480, 4080, 5520 },
    { 480, 2160, 5880, 2160 },
    { 480, 3840, 5880, 3840 },
} };

// The clocks with their captions and unit, hidden until "Starten".
struct KlokLabel {
    const char *naam;
    const char *tekst;
    QRect twips;
    double punten;
    std::uint32_t kleur;
    Qt::Alignment uitlijning;
};
constexpr Qt::Alignment kRechts = Qt::AlignRight | Qt::AlignTop;
constexpr Qt::Alignment kLinks = Qt::AlignLeft | Qt::AlignTop;
// maakKlokken hands these rows to the label members by index, so the order here and the
// assignments there must change together.
constexpr std::array<KlokLabel, 5> kKlokken{ {
    { "lblTijdBeurt2", "je tijd voor deze beurt :", QRect(5880, 6360, 4320, 360), 12, kleur::Navy, kRechts },
    { "lblTijdBeurt", "0", QRect(10320, 6360, 1300, 360), 12, kleur::Donkerrood, kLinks },
    { "lblTijdTotaal2", "je totale speeltijd :", QRect(5880, 6960, 4320, 360), 12, kleur::Navy, kRechts },
    { "lblTijdTotaal", "0", QRect(10320, 6960, 1300, 360), 12, kleur::Donkerrood, kLinks },
    { "lblTijdTotaal3", "(seconden)", QRect(9720, 6720, 1500, 240), 8, kleur::Navy, kLinks },
} };

// Achtergrond leaves the switch and shares the final return, so the function has a result for
// every path.
QColor tipKleur(oxo7::TipKleur k)
{
    switch (k) {
    case oxo7::TipKleur::Donkerrood:
        return bgr(kleur::Donkerrood);
    case oxo7::TipKleur::Rood:
        return bgr(kleur::Rood);
    case oxo7::TipKleur::Blauw:
        return bgr(kleur::Blauw);
    case oxo7::TipKleur::Achtergrond:
        break;
    }
    return bgr(kTipAchtergrond);
}

// The game's events carry UTF-8 in std::string; their texts pass through here before a widget,
// message box or announcement gets them.
QString tekst(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

// One call of std::visit with a handler for each kind of event.
template <class... F> struct Elk : F... {
    using F::operator()...;
};
// This guide lets toon write Elk{ ... } around lambdas, whose types cannot be spelled out as
// template arguments.
template <class... F> Elk(F...) -> Elk<F...>;

// The style sheet replaces the button's whole look, so border, text colour and padding are
// repeated with every change of background. QColor::name() gives the #rrggbb form that the style
// sheet reads.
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

    maakVakjes();
    // Lines.size() also indexes kRaster, so the member array may not be longer than the four lines
    // in that table.
    for (std::size_t k = 0; k < Lines.size(); ++k) {
        const auto &[x1, y1, x2, y2] = kRaster[k];
        Lines[k] = new LineControl(c, bgr(kleur::Navy), 5);
        Lines[k]->setObjectName(QStringLiteral("Line%1").arg(k + 1));
        Lines[k]->setPoints(QPointF(x1, y1), QPointF(x2, y2));
    }
    Shape1 = new ShapeControl(c, bgr(kleur::Navy), 5);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setRect(QRectF(480, 480, 5415, 5055));

    imgXO = new ImageControl(&c);
    imgXO->setObjectName(QStringLiteral("imgXO"));
    c.place(imgXO, QRect(kBeeldLinks, kBeeldBoven, kBeeldBreedte, kBeeldHoogteMetTips));

    maakZetten();
    maakTips();
    maakKlokken();
    txtAantalBeurten = hiddenField(QStringLiteral("txtAantalBeurten"), QStringLiteral("20"));

    // The settings panel under the board; the scoreboard takes its place, left of the move record.
    placeFrameControls({ 480, 5760 }, { 480, 6360 }, { 480, 7560 }, { 480, 5760 });
    QLabel *captions[] = { lblGewonnen, lblVerloren, lblGelijkspel };
    QLabel *counters[] = { lblScore1, lblScore2, lblScore3 };
    // The rows start at 5760, 6360 and 6960, over the area that the settings use before the start;
    // only one of the two groups should be visible at a time.
    for (int row = 0; row < 3; ++row) {
        const int y = 5760 + row * 600;
        c.place(captions[row], QRect(480, y, 2520, 540));
        c.place(counters[row], QRect(3000, y, 960, 540));
        c.setDesignFont(captions[row], 18, true);
        c.setDesignFont(counters[row], 18, true);
    }

    // The order matters where controls overlap. The cells lie within the rectangle of Shape1 and
    // come before it, and imgXO comes before TxtTips because the tall picture extends over the
    // place of that box.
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
    // The interval of 0 is only a resting value: the StartTimer event from starten sets 500 ms
    // before it enables the timer.
    Timer2 = &addTimer(0, false, [this] { Timer2_Timer(); });

    describePicture(imgXO, QStringLiteral("De computer als superheld"));
    // A key plays a cell as the button's own click does, a closed one not at all.
    maakBordToetsen(BoardKeys::cellsOf(cmdVakje), [this](int k) { cmdVakje[static_cast<std::size_t>(k)]->click(); },
                    [this](int k) {
                        // Read from getoond_ and not from spel_.bord. After a click that ends a
                        // game, spel_ already holds the emptied board with the computer's new
                        // opening, while the screen may still show the finished one.
                        const Mark m = getoond_.at(k);
                        return m == oxo7::kJij ? kJijTekst : m == oxo7::kPc ? kPcTekst : inhoud(Mark::Empty);
                    });
}

frmOxo7::~frmOxo7() = default;

void frmOxo7::maakVakjes()
{
    for (int i = 0; i < 9; ++i) {
        // The remainder gives the column and the quotient the row: cell 5 has column 2 and row 1,
        // so it starts at x 600 + 3600 = 4200 and y 600 + 1680 = 2280.
        QPushButton *v = button(QStringLiteral("cmdVakje%1").arg(i), QString(),
                                QRect(600 + 1800 * (i % 3), 600 + 1680 * (i / 3), 1545, 1425), bgr(kleur::Lichtgroen), 48);
        // The cells stay closed until the Gestart event opens them, so no mark can be placed by a
        // click before the match begins.
        v->setEnabled(false);
        // The index is captured by value because the loop variable is gone by the time a click
        // arrives.
        QObject::connect(v, &QPushButton::clicked, this, [this, i] { cmdVakje_Click(i); });
        countDoubleClickOnce(v);
        cmdVakje[static_cast<std::size_t>(i)] = v;
    }
}

void frmOxo7::maakZetten()
{
    // The move record: a grey frame with a red caption and nine small buttons that only show.
    DesignCanvas &c = canvas();
    fraZetten = new QGroupBox(QStringLiteral("  de zetten"), &c);
    fraZetten->setObjectName(QStringLiteral("fraZetten"));
    // Qt fills the background of a child widget from its Window colour only with this switched on;
    // the grey set below depends on it.
    fraZetten->setAutoFillBackground(true);
    QPalette framePal = fraZetten->palette();
    framePal.setColor(QPalette::Window, bgr(kleur::Lichtgrijs));
    framePal.setColor(QPalette::WindowText, bgr(kleur::Rood));
    fraZetten->setPalette(framePal);
    c.place(fraZetten, QRect(4080, 5760, 1575, 1815));
    c.setDesignFont(fraZetten, 12, true);
    fraZetten->hide();
    for (int i = 0; i < 9; ++i) {
        // As children of the frame the buttons show and hide with it, and their positions count
        // from its corner: button 8 starts at 1080, 1320 and ends inside the frame's 1575 by 1815.
        auto *z = new QPushButton(fraZetten);
        z->setObjectName(QStringLiteral("cmdZet%1").arg(i));
        // They only display numbers, so they stay out of the Tab order and a click does not take
        // the focus from the board.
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
                                    // The text is composed at the moment of reading, so it follows
                                    // the current number. An empty button means no move was
                                    // recorded there yet.
                                    const QString zet = z->text();
                                    if (zet.isEmpty())
                                        return QStringLiteral("Vakje %1, nog geen zet").arg(i + 1);
                                    // The button holds only the number, so the side comes from
                                    // getoond_. plaats sends the Zet event before Genoteerd, which
                                    // means the mark is already there when the number appears. A
                                    // first move by the child in cell 4 reads "Zet 1, JIJ in vakje
                                    // 5".
                                    const Mark m = getoond_.at(i);
                                    return QStringLiteral("Zet %1, %2 in vakje %3")
                                        .arg(zet, m == oxo7::kPc ? kPcTekst : kJijTekst)
                                        .arg(i + 1);
                                },
                                {}, {}, {}, {} });
    }
}

void frmOxo7::maakTips()
{
    DesignCanvas &c = canvas();
    chkTips = new QCheckBox(QStringLiteral("Tips weergeven ?"), &c);
    chkTips->setObjectName(QStringLiteral("chkTips"));
    QPalette tipsPal = chkTips->palette();
    tipsPal.setColor(QPalette::WindowText, bgr(kleur::Blauwgroen));
    chkTips->setPalette(tipsPal);
    c.place(chkTips, QRect(480, 6960, 3400, 360));
    c.setDesignFont(chkTips, 11);
    // clicked is sent for the child's own click but not for setChecked(). The TipsAangevinkt event
    // can therefore put the tick back after a click that removed it, without calling this handler
    // again.
    QObject::connect(chkTips, &QCheckBox::clicked, this, [this] { chkTips_Click(); });

    TxtTips = new QTextEdit(&c);
    TxtTips->setObjectName(QStringLiteral("TxtTips"));
    TxtTips->setReadOnly(true);
    TxtTips->setFocusPolicy(Qt::NoFocus);
    // Together with the read-only flag and the missing focus this makes the box a plain display:
    // its text cannot be selected either.
    TxtTips->setTextInteractionFlags(Qt::NoTextInteraction);
    TxtTips->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtTips->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    TxtTips->document()->setDocumentMargin(1);
    // The alignment is set as the document's default and not on one paragraph, so texts put in
    // later by ToonTip are centred as well.
    QTextOption centred = TxtTips->document()->defaultTextOption();
    centred.setAlignment(Qt::AlignHCenter);
    TxtTips->document()->setDefaultTextOption(centred);
    QPalette tipPal = TxtTips->palette();
    tipPal.setColor(QPalette::Base, bgr(kTipAchtergrond));
    TxtTips->setPalette(tipPal);
    c.place(TxtTips, QRect(6120, 5760, 5415, 420));
    c.setDesignFont(TxtTips, 12, true);
    // Text and colour come from the initial state. ToonTips sends no event for an unchanged hint,
    // so a box that started out different from spel_.tipTekst could stay wrong.
    TxtTips->setPlainText(tekst(spel_.tipTekst));
    zetTipKleur(spel_.tipKleur);
    TxtTips->hide();
}

void frmOxo7::maakKlokken()
{
    // The labels are collected by index first and named afterwards; the array takes its size from
    // the table, but the five assignments below do not follow it.
    std::array<QLabel *, kKlokken.size()> l{};
    for (std::size_t k = 0; k < kKlokken.size(); ++k) {
        const KlokLabel &d = kKlokken[k];
        l[k] = label(QString::fromLatin1(d.naam), QString::fromUtf8(d.tekst), d.twips, d.punten, bgr(d.kleur), true,
                     false, d.uitlijning);
        l[k]->hide();
    }
    lblTijdBeurt2 = l[0];
    lblTijdBeurt = l[1];
    lblTijdTotaal2 = l[2];
    lblTijdTotaal = l[3];
    lblTijdTotaal3 = l[4];
    // A clock is read with its caption and unit when the child goes there; a name of its own
    // keeps it from telling a screen reader of every second, shown or hidden.
    const std::pair<QLabel *, QLabel *> klokken[] = { { lblTijdBeurt2, lblTijdBeurt }, { lblTijdTotaal2, lblTijdTotaal } };
    for (const auto &[caption, clock] : klokken) {
        clock->setAccessibleName(spokenForm(caption->text()));
        readWithAnother(caption);
        // The function runs when the clock is read, so it gives the seconds of that moment: with
        // 12 on the clock the sentence ends in "12 seconden".
        setAccessibleTexts(clock, { QAccessible::StaticText,
                                    [caption, clock] {
                                        return QStringLiteral("%1 %2 seconden").arg(spokenForm(caption->text()), clock->text());
                                    },
                                    {}, {}, {}, {} });
    }
    readWithAnother(lblTijdTotaal3);
}

// The tips switch is this screen's addition to the shared settings. showScoreboard and resetMatch
// get the same list, so a control added here takes part in both changes of panel.
std::vector<QWidget *> frmOxo7::instellingen() const
{
    return { chkTips };
}

// Brings the widgets in line with spel_ and match_ before play. HerstelKleuren is needed here too,
// because it gives the cells the style sheet they otherwise get only when a board is cleared.
void frmOxo7::Form_Load()
{
    ctx_.pictures.show(QStringLiteral("kruizel7.gif"), imgXO);
    lblTijdBeurt->setText(QString::number(spel_.tijdBeurt));
    lblTijdTotaal->setText(QString::number(spel_.tijdTotaal));
    toonNieuweMatch();
    toonVelden();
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

// The length goes straight into match_ without a step of Spel7, so no event follows and the field
// must be refreshed by hand.
void frmOxo7::optBeurt20_Click()
{
    match_.gamesInMatch = 20;
    toonVelden();
}

void frmOxo7::optBeurt50_Click()
{
    match_.gamesInMatch = 50;
    toonVelden();
}

void frmOxo7::chkTips_Click()
{
    toon(oxo7::vinkTipsAan(spel_));
}

void frmOxo7::cmdStarten_Click()
{
    toon(oxo7::starten(spel_));
}

// The one call covers the child's mark, the end checks and the computer's answer. All of it is
// settled in spel_ and match_ before toon shows the first event.
void frmOxo7::cmdVakje_Click(int index)
{
    toon(oxo7::kiesVakje(spel_, match_, index, ctx_.random));
}

void frmOxo7::Timer1_Timer()
{
    toon(oxo7::tikTimer1(spel_));
}

void frmOxo7::Timer2_Timer()
{
    toon(oxo7::tikTimer2(spel_));
}

void frmOxo7::mnuOpnieuw_Click()
{
    toon(oxo7::opnieuw(spel_, match_));
}

// Turns the events into changes on screen, strictly in list order. A click that wins a game gives
// the mark, its number, the result, the cleared board and then the computer's opening mark; in
// another order the clearing would wipe out the wrong marks.
void frmOxo7::toon(const std::vector<oxo7::Gebeurtenis> &gebeurtenissen)
{
    for (const oxo7::Gebeurtenis &g : gebeurtenissen) {
        // There is no catch-all handler, so a new kind of event in Gebeurtenis does not compile
        // until it gets a handler here.
        std::visit(
            Elk{
                [this](const spel::Zet &z) {
                    const auto i = static_cast<std::size_t>(z.vakje);
                    // Only the child's cells change colour; those of the computer keep the green
                    // that HerstelKleuren gave them.
                    if (!z.doorComputer)
                        kleurVakje(z.vakje, bgr(kleur::Lichtrood));
                    // The mark must be stored before vakjesVeranderd(), since the board's spoken
                    // descriptions are read from getoond_.
                    getoond_.set(z.vakje, z.teken);
                    cmdVakje[i]->setText(z.teken == oxo7::kJij ? kJijTekst : kPcTekst);
                    vakjesVeranderd();
                },
                [this](const oxo7::Genoteerd &n) {
                    cmdZet[static_cast<std::size_t>(n.vakje)]->setText(QString::number(n.nummer));
                },
                [this](const spel::Zeg &z) { announce(tekst(z.tekst)); },
                [this](const spel::EindeSpel &e) {
                    // match_ already holds the totals after the whole click. Adding one for each
                    // event lets the score climb with each result: two completed lines give two
                    // events and two steps.
                    ++getoondeTellers_[static_cast<std::size_t>(e.teller)];
                    toonEindeSpel(e);
                },
                [this](const spel::Gespeeld &) { toonGespeeld(); },
                [this](const oxo7::LeegBord &) { toonLeegBord(); },
                [this](const oxo7::WisTip &) { TxtTips->clear(); },
                [this](const oxo7::ToonTip &t) { TxtTips->setPlainText(tekst(t.tekst)); },
                [this](const oxo7::ZegTip &t) {
                    announce(QStringLiteral("Een tip. ") + spokenForm(tekst(t.tekst)));
                },
                [this](const oxo7::KleurTip &k) { zetTipKleur(k.kleur); },
                [this](const oxo7::ToonKlok &k) {
                    (k.klok == oxo7::Klok::Beurt ? lblTijdBeurt : lblTijdTotaal)->setText(QString::number(k.seconden));
                },
                [this](const oxo7::Melding &m) { ctx_.messages.show(tekst(m.tekst)); },
                [this](const oxo7::Gestart &s) {
                    showScoreboard(instellingen());
                    for (QLabel *l : { lblTijdTotaal, lblTijdTotaal2, lblTijdTotaal3, lblTijdBeurt, lblTijdBeurt2 })
                        l->show();
                    // Nothing is hidden in the other case: both are created hidden, and
                    // NieuweMatch hides them again before the next start.
                    if (s.tips) {
                        fraZetten->show();
                        TxtTips->show();
                    }
                    // Without hints the picture also covers the place of the hint box.
                    canvas().place(imgXO, QRect(kBeeldLinks, kBeeldBoven, kBeeldBreedte,
                                                        s.tips ? kBeeldHoogteMetTips : kBeeldHoogteZonderTips));
                    for (QPushButton *v : cmdVakje)
                        v->setEnabled(true);
                    cmdStarten->setEnabled(false);
                    cmdStarten->hide();
                },
                [this](const oxo7::TipsAangevinkt &) { chkTips->setChecked(true); },
                [this](const oxo7::NieuweMatch &) {
                    for (QPushButton *v : cmdVakje)
                        v->setEnabled(false);
                    // opnieuw sends no LeegBord event of its own, so the marks, numbers and
                    // colours on screen are cleared from here.
                    toonLeegBord();
                    // The option "20" is selected too, so the panel shows the length the match has.
                    toonNieuweMatch();
                    // The clocks, the move record and the hint box go with the match.
                    for (QWidget *w : std::initializer_list<QWidget *>{ lblTijdTotaal, lblTijdTotaal2,
                                                                       lblTijdTotaal3, lblTijdBeurt, lblTijdBeurt2,
                                                                       fraZetten, TxtTips })
                        w->hide();
                    // opnieuw has already replaced match_ by a fresh Match, and the field now
                    // takes over its length.
                    toonVelden();
                    cmdStarten->setEnabled(true);
                    cmdStarten->show();
                    canvas().place(imgXO, QRect(kBeeldLinks, kBeeldBoven, kBeeldBreedte, kBeeldHoogteMetTips));
                },
                [this](const spel::EindeMatch &m) {
                    showMatchResult(m.gewonnen, m.verloren);
                    // kiesVakje sets gamesInMatch to 0 when it reports a finished match, so the
                    // field has to follow.
                    toonVelden();
                },
                [this](const spel::StartTimer &t) {
                    // The local variable hides the member function of the same name, even in its
                    // own initialiser, so this-> is required.
                    Timer *timer = this->timer(t.naam);
                    // The interval comes before the enabling because a stopped timer is left at 0;
                    // the other way round it could briefly run without a pause.
                    timer->setInterval(t.ms);
                    timer->setEnabled(true);
                },
                [this](const spel::StopTimer &t) {
                    Timer *timer = this->timer(t.naam);
                    // Stopping also resets the interval. opnieuw relies on a stop followed by a
                    // start to give Timer1 a full new second.
                    timer->setEnabled(false);
                    timer->setInterval(0);
                },
            },
            g);
    }
}

void frmOxo7::toonVelden()
{
    txtAantalBeurten->setText(QString::number(match_.gamesInMatch));
}

// Shows one counter from getoondeTellers_. The value of spel::Teller is the index, so the labels
// must stand in the order of its enumerators: won, lost, drawn.
void frmOxo7::toonTeller(spel::Teller teller)
{
    QLabel *counters[] = { lblScore1, lblScore2, lblScore3 };
    const auto t = static_cast<std::size_t>(teller);
    counters[t]->setText(QString::number(getoondeTellers_[t]));
}

// Resets the panel and the shown counters together. It leaves match_ alone, which the caller must
// have put right beforehand.
void frmOxo7::toonNieuweMatch()
{
    resetMatch(instellingen());
    getoondeTellers_ = {};
}

void frmOxo7::toonLeegBord()
{
    // The stored marks go first, so that the call of vakjesVeranderd() below, after the buttons
    // are emptied, finds an empty board.
    getoond_.clear();
    for (std::size_t i = 0; i < 9; ++i) {
        cmdVakje[i]->setText(QString());
        cmdZet[i]->setText(QString());
    }
    vakjesVeranderd();
    HerstelKleuren();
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

// Timer1 and Timer2 both lead here through KleurTip, so a colour that is already set returns early
// and spares a repaint.
void frmOxo7::zetTipKleur(oxo7::TipKleur k)
{
    const QColor kleur = tipKleur(k);
    // Starting from the current palette keeps the Base colour that maakTips chose; a fresh palette
    // would lose it.
    QPalette pal = TxtTips->palette();
    if (pal.color(QPalette::Text) == kleur)
        return;
    pal.setColor(QPalette::Text, kleur);
    TxtTips->setPalette(pal);
}

// The comparison is by content, since naam is a std::string. Any name other than kTimer1 gives
// Timer2, so a third timer would need its own case here.
Timer *frmOxo7::timer(const std::string &naam) const
{
    return naam == oxo7::kTimer1 ? Timer1 : Timer2;
}

} // namespace kruizel
