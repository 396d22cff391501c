/*
 * Builds the controls the variants have in common, keeps the match's counts on screen, and turns
 * moves and results into sentences for a screen reader. The constructor makes the labels, the
 * option frame and the start button with empty rectangles; placeFrameControls gives them their
 * places later. The counts live in match_ and the labels are copies, so a change to match_ shows
 * only once a label is written. Speech goes the other way: spokenScore reads the labels, so they
 * must be up to date before the score is announced. The board's keyboard access is optional, and
 * each call on it is guarded by a null test.
 */
#include "frame/VariantScreen.h"
#include "platform/canvas/Kleuren.h"

#include "platform/keys/Accessible.h"
#include "platform/services/Announcer.h"
#include "platform/canvas/ControlLook.h"
#include "platform/canvas/Controls.h"
#include "platform/services/MessageBoxes.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

#include <algorithm>
#include <array>

namespace kruizel {

namespace {
constexpr double kScorePoints = 20;
} // namespace

// Variants count from 1 and the array from 0, so variant 7 reads entry 6. A number outside 1 to 7
// makes at() throw std::out_of_range; 0 does so too, because -1 cast to size_t becomes a huge
// index.
QString spelNaam(int variant)
{
    static const std::array<QString, 7> namen{
        QStringLiteral("Kruizel 1 - Kleurenwissel"),   QStringLiteral("Kruizel 2 - Tegen de tijd"),
        QStringLiteral("Kruizel 3 - Gemakkelijk"),     QStringLiteral("Kruizel 4 - Blits flitsend"),
        QStringLiteral("Kruizel 5 - De zeerovers"),    QStringLiteral("Kruizel 6 - Met geluiden"),
        QStringLiteral("Kruizel 7 - Onoverwinnelijk"),
    };
    return namen.at(static_cast<std::size_t>(variant - 1));
}

VariantScreen::VariantScreen(Context &ctx, ScreenId id, int variant, const QString &caption)
    : Screen(ctx, id, caption, bgr(kleur::Lichtgeel)), variant_(variant)
{
    // A screen reader names the window as the menu names the game, in words: the caption in
    // capitals with its dashes would be read "VLINKE TAZEN min KRUIZEL 1 min ...".
    setAccessibleName(spokenForm(spelNaam(variant)));
    lblInstellen = label(QStringLiteral("lblInstellen"), QStringLiteral("Klik om de instellingen te veranderen !"),
                         {}, 12, bgr(kleur::Donkerblauw), true, true);
    lblBeurt = label(QStringLiteral("lblBeurt"), QStringLiteral("Hoeveel beurten ?"), {}, 11, bgr(kleur::Blauwgroen),
                     false, true);
    fraBeurt = frameControl(QStringLiteral("fraBeurt"), {});
    optBeurt20 = option(QStringLiteral("optBeurt20"), QStringLiteral("20"), QRect(0, 0, 900, 360), fraBeurt);
    optBeurt50 = option(QStringLiteral("optBeurt50"), QStringLiteral("50"), QRect(1000, 0, 900, 360), fraBeurt);
    // setChecked emits toggled but not clicked, so the handlers below run only for a real choice
    // and this line leaves match_ alone.
    optBeurt20->setChecked(true);
    // The length of a match is chosen before "Starten" only, never halfway.
    QObject::connect(optBeurt20, &QRadioButton::clicked, this, [this] {
        // isVisibleTo(this) asks whether the frame itself is hidden, whatever the state of the
        // window. Once the scoreboard has replaced the settings, a click that still arrives
        // changes nothing in the match.
        if (fraBeurt->isVisibleTo(this))
            match_.gamesInMatch = 20;
    });
    QObject::connect(optBeurt50, &QRadioButton::clicked, this, [this] {
        if (fraBeurt->isVisibleTo(this))
            match_.gamesInMatch = 50;
    });
    cmdStarten = button(QStringLiteral("cmdStarten"), QStringLiteral("Starten"), {}, bgr(kleur::Geel), 14);

    // Captions and counters start hidden because the settings panel is what shows first;
    // setPanelShown swaps the two.
    const auto caption1 = [this](const QString &name, const QString &text) {
        auto *l = label(name, text, {}, kScorePoints, bgr(kleur::Navy), true);
        l->hide();
        return l;
    };
    lblGewonnen = caption1(QStringLiteral("lblGewonnen"), QStringLiteral("gewonnen :"));
    lblVerloren = caption1(QStringLiteral("lblVerloren"), QStringLiteral("verloren :"));
    lblGelijkspel = caption1(QStringLiteral("lblGelijkspel"), QStringLiteral("gelijk spel :"));
    const auto counter = [this](const QString &name) {
        auto *l = label(name, QStringLiteral("0"), {}, kScorePoints, bgr(kleur::Donkerrood), true, false,
                        Qt::AlignRight | Qt::AlignTop);
        l->hide();
        return l;
    };
    lblScore1 = counter(QStringLiteral("lblScore1"));
    lblScore2 = counter(QStringLiteral("lblScore2"));
    lblScore3 = counter(QStringLiteral("lblScore3"));
    txtScoreTotaal = hiddenField(QStringLiteral("txtScoreTotaal"), QStringLiteral("0"));

    // A counter is read with its caption ("gewonnen : 3"); a label tells of its new text itself.
    const std::pair<QLabel *, QLabel *> rows[] = { { lblGewonnen, lblScore1 }, { lblVerloren, lblScore2 },
                                                   { lblGelijkspel, lblScore3 } };
    // The lambda reads both labels each time it is asked, so a caption or counter changed later is
    // heard with its new text.
    for (const auto &[caption, counter] : rows) {
        readWithAnother(caption);
        setAccessibleTexts(counter, { QAccessible::StaticText,
                                      [caption, counter] { return spokenForm(caption->text()) + u' ' + counter->text(); },
                                      {}, {}, {}, {} });
    }
    beschrijfMet(lblBeurt, { optBeurt20, optBeurt50 });
}

void VariantScreen::maakBordToetsen(const BoardKeys::Cells &cells, std::function<void(int)> play,
                                    std::function<QString(int)> holds)
{
    bordToetsen_ = new BoardKeys(canvas(), cells, std::move(play), std::move(holds));
}

void VariantScreen::vakjesVeranderd()
{
    // Null before maakBordToetsen has run and again once the object is destroyed, so a screen may
    // call this at either time.
    if (bordToetsen_) {
        bordToetsen_->refresh();
        bordToetsen_->followCover();
    }
}

void VariantScreen::beschrijfMet(QLabel *caption, std::initializer_list<QWidget *> controls)
{
    // The caption's text is copied now; a caption that changes later needs another call.
    for (QWidget *w : controls)
        w->setAccessibleDescription(spokenForm(caption->text()));
}

QString VariantScreen::inhoud(Mark m)
{
    return m == Mark::X ? QStringLiteral("X") : m == Mark::O ? QStringLiteral("O") : QStringLiteral("leeg");
}

// Builds the Tab chain from the controls that exist at this moment, so it has to run after the
// variant has made its own. showEvent calls it at the first showing for that reason.
void VariantScreen::ordenToetsen()
{
    std::vector<QWidget *> settings, buttons;
    // findChildren searches all levels, which is how the option buttons inside fraBeurt are found.
    // The board is left out here because it is appended last, and labels drop out unless they take
    // Tab focus.
    for (QWidget *w : canvas().findChildren<QWidget *>()) {
        if (w == bordToetsen_ || !(w->focusPolicy() & Qt::TabFocus))
            continue;
        (qobject_cast<QPushButton *>(w) ? buttons : settings).push_back(w);
    }
    // Settings in reading order, then the buttons, then the board.
    inReadingOrder(settings, canvas());
    inReadingOrder(buttons, canvas());
    settings.insert(settings.end(), buttons.begin(), buttons.end());
    if (bordToetsen_)
        settings.push_back(bordToetsen_);
    // Each call links one pair, so the pairs must be made from front to back to form one chain.
    // Hidden controls are linked too and so have their place when they appear.
    for (std::size_t i = 1; i < settings.size(); ++i)
        QWidget::setTabOrder(settings[i - 1], settings[i]);
    // The keys start on the first control in that order.
    const auto first = std::find_if(settings.begin(), settings.end(), [this](QWidget *w) {
        return w->isVisibleTo(this) && w->isEnabled();
    });
    // A control that already has the focus keeps it.
    if (first != settings.end() && !focusWidget())
        (*first)->setFocus(Qt::OtherFocusReason);
}

void VariantScreen::showEvent(QShowEvent *e)
{
    Screen::showEvent(e);
    // The order is fixed once; later showings keep it and only see to the focus.
    if (!toetsenGeordend_) {
        toetsenGeordend_ = true;
        ordenToetsen();
        if (bordToetsen_)
            bordToetsen_->followCover();
        return;
    }
    if (bordToetsen_)
        bordToetsen_->followCover();
    // A control that went out of sight meanwhile gives the keys to the first one in sight.
    if (QWidget *f = focusWidget(); !f || !f->isVisibleTo(this) || !f->isEnabled())
        focusNextChild();
}

// All measures are twips. The scoreboard's rows lie 600 apart and are 540 high, leaving 60 between
// them: with scoreboard at (5000, 3000) the rows start at y 3000, 3600 and 4200, the captions at x
// 5000 and the counters at x 7800.
void VariantScreen::placeFrameControls(QPoint instellen, QPoint beurt, QPoint starten, QPoint scoreboard)
{
    canvas().place(lblInstellen, QRect(instellen, QSize(6000, 330)));
    canvas().place(lblBeurt, QRect(beurt, QSize(2200, 300)));
    canvas().place(fraBeurt, QRect(beurt + QPoint(2300, -40), QSize(2000, 380)));
    canvas().place(cmdStarten, QRect(starten, QSize(2400, 600)));
    QLabel *captions[] = { lblGewonnen, lblVerloren, lblGelijkspel };
    QLabel *counters[] = { lblScore1, lblScore2, lblScore3 };
    for (int row = 0; row < 3; ++row) {
        const int y = scoreboard.y() + row * 600;
        canvas().place(captions[row], QRect(scoreboard.x(), y, 2800, 540));
        canvas().place(counters[row], QRect(scoreboard.x() + 2800, y, 1100, 540));
    }
}

QWidget *VariantScreen::frameControl(const QString &name, QRect twips, QWidget *parent)
{
    auto *f = new QWidget(parent ? parent : &canvas());
    f->setObjectName(name);
    canvas().place(f, twips);
    return f;
}

// Radio buttons with the same parent exclude each other, so options that form one choice must
// share a frame. The rectangle counts from that frame's corner.
QRadioButton *VariantScreen::option(const QString &name, const QString &text, QRect twips, QWidget *frame,
                                    double points)
{
    auto *o = new QRadioButton(text, frame);
    o->setObjectName(name);
    canvas().place(o, twips);
    canvas().setDesignFont(o, points);
    return o;
}

QPushButton *VariantScreen::button(const QString &name, const QString &text, QRect twips, QColor background,
                                   double points)
{
    auto *b = new QPushButton(text, &canvas());
    b->setObjectName(name);
    b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px solid #404040;"
                                    " border-radius: 4px; } QPushButton:pressed { background-color: %2; }")
                         .arg(background.name(), background.darker(115).name()));
    canvas().place(b, twips);
    canvas().setDesignFont(b, points, true);
    return b;
}

QScrollBar *VariantScreen::scrollBar(const QString &name, int minimum, int maximum, int value, QRect twips)
{
    auto *s = new SettingSlider(Qt::Horizontal, &canvas());
    s->setObjectName(name);
    // The range goes before the value, since a value is clamped to the range in force: 150 set
    // under Qt's default of 0 to 99 would become 99.
    s->setRange(minimum, maximum);
    s->setSingleStep(1);
    s->setPageStep(1);
    s->setValue(value);
    stepWithArrowKeys(s);
    sizeButtonsWithTheBar(s);
    canvas().place(s, twips);
    return s;
}

void VariantScreen::showScoreboard(const std::vector<QWidget *> &extraSettings)
{
    setPanelShown(false, extraSettings);
}

// Hiding and showing go together here so that the two faces never overlap. cmdStarten belongs to
// neither and is left as it is.
void VariantScreen::setPanelShown(bool settings, const std::vector<QWidget *> &extraSettings)
{
    for (QWidget *w : { static_cast<QWidget *>(lblInstellen), static_cast<QWidget *>(lblBeurt), fraBeurt })
        w->setVisible(settings);
    for (QWidget *w : extraSettings)
        w->setVisible(settings);
    for (QLabel *l : { lblGewonnen, lblVerloren, lblGelijkspel, lblScore1, lblScore2, lblScore3 })
        l->setVisible(!settings);
    // A hidden setting keeps no keyboard focus: an arrow key would otherwise still change it.
    if (QWidget *focus = focusWidget(); focus && !focus->isVisibleTo(this))
        focus->clearFocus();
}

void VariantScreen::resetMatch(const std::vector<QWidget *> &extraSettings)
{
    // This also puts gamesInMatch back to its default; checking optBeurt20 below would not do so,
    // because setChecked emits no clicked.
    match_ = Match{};
    txtScoreTotaal->setText(QStringLiteral("0"));
    for (QLabel *l : { lblScore1, lblScore2, lblScore3 })
        l->setText(QStringLiteral("0"));
    setPanelShown(true, extraSettings);
    optBeurt20->setChecked(true);
    cmdStarten->show();
}

void VariantScreen::raiseCounter(int &counter, QLabel *label)
{
    ++counter;
    label->setText(QString::number(counter));
}

void VariantScreen::countGamePlayed()
{
    ++match_.gamesPlayed;
    txtScoreTotaal->setText(QString::number(match_.gamesPlayed));
}

// Expects match_ to be updated already, since toonTeller only copies a count to its label. The
// counter is written exactly once, before or after the box as the flag says.
void VariantScreen::toonEindeSpel(const spel::EindeSpel &e)
{
    if (e.tellerVoorBericht)
        toonTeller(e.teller);
    // Asked for before a late counter is written: when tellerVoorBericht is false, an override
    // that reads the scoreboard here still gets the old score.
    const QString bijBericht = e.zin == spel::Zin::MetBericht ? zinBijBericht(e) : QString();
    if (!e.bericht.empty())
        ctx_.messages.show(QString::fromStdString(e.bericht), MessageBoxes::kTitle,
                           e.uitroepteken ? MessageBoxes::Icon::Exclamation : MessageBoxes::Icon::None, bijBericht);
    if (!e.tellerVoorBericht)
        toonTeller(e.teller);
    // Comes last so that the score in the sentence includes the counter just shown. A sentence
    // meant for the box falls back to this one when zinBijBericht gives nothing, as the base
    // version does.
    if (e.zin == spel::Zin::Na || (e.zin == spel::Zin::MetBericht && bijBericht.isEmpty()))
        announceGameEnd(gehoord(e.einde));
}

void VariantScreen::toonTeller(spel::Teller teller)
{
    switch (teller) {
    case spel::Teller::Gewonnen:
        lblScore1->setText(QString::number(match_.won));
        break;
    case spel::Teller::Verloren:
        lblScore2->setText(QString::number(match_.lost));
        break;
    case spel::Teller::Gelijk:
        lblScore3->setText(QString::number(match_.drawn));
        break;
    }
}

void VariantScreen::toonGespeeld()
{
    txtScoreTotaal->setText(QString::number(match_.gamesPlayed));
}

QString VariantScreen::zinBijBericht(const spel::EindeSpel &)
{
    return {};
}

// Whatever is neither won nor lost counts as drawn.
spoken::GameEnd VariantScreen::gehoord(spel::Einde einde)
{
    return einde == spel::Einde::Gewonnen   ? spoken::GameEnd::Won
           : einde == spel::Einde::Verloren ? spoken::GameEnd::Lost
                                            : spoken::GameEnd::Drawn;
}

void VariantScreen::showMatchResult(int won, int lost)
{
    if (bordToetsen_)
        bordToetsen_->followCover();
    ctx_.messages.show(matchResultText(won, lost));
    announce(spoken::matchEnd(won, lost));
    // The pointer is tested afresh, since a QPointer becomes null if its object was destroyed
    // during the calls above.
    if (bordToetsen_)
        bordToetsen_->followCover();
}

void VariantScreen::announce(const QString &sentence, Announcer::News news)
{
    ctx_.announcer.announce(sentence, news);
}

// The computer's move tries to join the sentence before it; any other player's move becomes the
// sentence that can be joined.
void VariantScreen::announceMove(const QString &who, const QString &mark, int k)
{
    if (who == spoken::kComputer)
        announceAnswer(spoken::answer(mark, k), spoken::move(who, mark, k));
    else
        announceJoinable(spoken::move(who, mark, k));
}

void VariantScreen::announceJoinable(const QString &sentence)
{
    // Kept exactly as announced, because announceAnswer hands this text to amendLast to name the
    // sentence it wants to replace.
    joinable_ = sentence.trimmed();
    announce(joinable_);
}

// With "X 5." waiting and the phrase "O 7", the full stop is chopped, the separator and phrase are
// added, and the result is "X 5, O 7.". With nothing waiting, amendLast is not called and `alone`
// is said.
void VariantScreen::announceAnswer(const QString &phrase, const QString &alone, const QString &separator)
{
    QString joined = joinable_;
    if (joined.endsWith(u'.'))
        joined.chop(1);
    joined += separator + phrase + u'.';
    if (joinable_.isEmpty() || !ctx_.announcer.amendLast(joinable_, joined))
        announce(alone);
    // Cleared whether or not the joining worked, so a second answer cannot join the same sentence.
    joinable_.clear();
}

void VariantScreen::announceGameEnd(spoken::GameEnd end)
{
    announce(spoken::gameEnd(end) + u' ' + spokenScore());
}

QString VariantScreen::spokenScore() const
{
    // Variant 1 swaps the top two captions when the child plays O: the words decide.
    int counts[3] = { 0, 0, 0 };
    const std::pair<QLabel *, QLabel *> rows[] = { { lblGewonnen, lblScore1 }, { lblVerloren, lblScore2 },
                                                   { lblGelijkspel, lblScore3 } };
    int row = 0;
    for (const auto &[caption, counter] : rows) {
        const QString word = caption->text().remove(u':').trimmed();
        // The caption's word picks the slot, and the row number serves only for an unknown word.
        // If the top row reads "verloren :" with 2 and the second "gewonnen :" with 3, counts
        // becomes 3 won, 2 lost.
        const int slot = word == QStringLiteral("gewonnen")   ? 0
                         : word == QStringLiteral("verloren") ? 1
                         : word == QStringLiteral("gelijk spel") ? 2
                                                               : row;
        counts[slot] = getal(counter->text());
        ++row;
    }
    return spoken::score(counts[0], counts[1], counts[2]);
}

// The board's state is brought up to date before Qt looks for the next control, so that the search
// goes by the present situation.
bool VariantScreen::focusNextPrevChild(bool next)
{
    if (bordToetsen_)
        bordToetsen_->followCover();
    return Screen::focusNextPrevChild(next);
}

void VariantScreen::mnuHelp_Click()
{
    ctx_.messages.show(helpText(helpParagraph1(), helpParagraph4()), kHelpTitle);
}

} // namespace kruizel
