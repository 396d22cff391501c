// What every variant screen shares: settings panel, scoreboard, match, help box, match result.
#pragma once

#include "board/Board.h"
#include "board/Spel.h"
#include "frame/Match.h"
#include "frame/Screen.h"
#include "platform/services/Announcer.h"
#include "platform/keys/BoardKeys.h"
#include "platform/canvas/Kleuren.h"

#include <QPointer>

#include <string>
#include <type_traits>
#include <variant>

class QPushButton;
class QRadioButton;
class QMenu;
class QScrollBar;

namespace kruizel {

// A variant's name as the menu "Ander spel" shows it: "Kruizel 1 - Kleurenwissel".
QString spelNaam(int variant);

class VariantScreen : public Screen {
public:
    VariantScreen(Context &ctx, ScreenId id, int variant, const QString &caption);

    int variantNumber() const { return variant_; }
    const Match &match() const { return match_; }

    // The help item's caption in the menu, and the box it shows.
    virtual QString helpMenuCaption() const { return QStringLiteral("Hulp bij het spel"); }
    virtual QStringList helpParagraph1() const = 0;
    virtual QString helpParagraph4() const { return {}; }
    void mnuHelp_Click();
    // Variant 7 restarts in place on "Opnieuw spelen"; the others go through the loading screen.
    virtual void restartInPlace() {}
    // Items of the variant's own, placed after "Ander spel" in the menu.
    virtual void addVariantMenuItems(QMenu *) {}

    // The board as the keyboard and a screen reader reach it; null before the variant made it.
    BoardKeys *bordToetsen() const { return bordToetsen_; }

protected:
    // Frame controls; each variant places them on its own canvas.
    QLabel *lblInstellen;
    QLabel *lblBeurt;
    QWidget *fraBeurt;
    QRadioButton *optBeurt20;
    QRadioButton *optBeurt50;
    QPushButton *cmdStarten;
    QLabel *lblGewonnen, *lblVerloren, *lblGelijkspel;
    QLabel *lblScore1, *lblScore2, *lblScore3;
    QLineEdit *txtScoreTotaal;

    Match match_;

    // The scoreboard stands where the settings panel stood: one shows, the other hides.
    // extraSettings are the variant's own setting controls.
    void showScoreboard(const std::vector<QWidget *> &extraSettings);
    void setPanelShown(bool settings, const std::vector<QWidget *> &extraSettings);
    // Counters back to "0", 20 games, panel shown; the state a loaded screen starts in.
    void resetMatch(const std::vector<QWidget *> &extraSettings);
    // Raises a counter and shows it at once.
    void raiseCounter(int &counter, QLabel *label);
    // games played + 1, mirrored in txtScoreTotaal.
    void countGamePlayed();
    // The end of a game as every variant tells it: the box, the counter its step raised and the
    // sentence, in the order the rules give.
    void toonEindeSpel(const spel::EindeSpel &einde);
    // Shows a counter as the match holds it; a variant whose counters live elsewhere shows those.
    virtual void toonTeller(spel::Teller teller);
    // Shows the games played as the match holds them (txtScoreTotaal).
    void toonGespeeld();
    // What is read with the box when the rules ask for that; empty: the sentence follows the box.
    virtual QString zinBijBericht(const spel::EindeSpel &einde);
    static spoken::GameEnd gehoord(spel::Einde einde);

    // The screen's timer that a step names; null where it has none of that name.
    virtual Timer *stapTimer(const std::string &) const { return nullptr; }
    // Shows an event that every step hands over alike: a sentence, a timer started at the
    // interval it gives, or stopped. False for any other event, which the screen shows itself.
    template <class... E> bool toonGedeeld(const std::variant<E...> &g)
    {
        if constexpr ((std::is_same_v<E, spel::Zeg> || ...)) {
            if (const auto *zeg = std::get_if<spel::Zeg>(&g)) {
                announce(QString::fromStdString(zeg->tekst));
                return true;
            }
        }
        if constexpr ((std::is_same_v<E, spel::StartTimer> || ...)) {
            if (const auto *start = std::get_if<spel::StartTimer>(&g)) {
                if (Timer *t = stapTimer(start->naam)) {
                    t->setInterval(start->ms);
                    t->setEnabled(true);
                }
                return true;
            }
        }
        if constexpr ((std::is_same_v<E, spel::StopTimer> || ...)) {
            if (const auto *stop = std::get_if<spel::StopTimer>(&g)) {
                if (Timer *t = stapTimer(stop->naam))
                    t->setEnabled(false);
                return true;
            }
        }
        return false;
    }
    // The match result's box; a screen reader then hears the result and the way on.
    void showMatchResult(int won, int lost);

    // What a screen reader hears as the game goes on: every sentence of one event is spoken
    // as one when the event has ended (see Announcer).
    void announce(const QString &sentence, Announcer::News news = Announcer::News::Lasting);
    // The child's move or the computer's, on cell k (0..8 in reading order). The computer's
    // answer in the same event joins the child's move: "Jij zet X in vakje 5, de computer O in
    // vakje 1."
    void announceMove(const QString &who, const QString &mark, int k);
    // A sentence that an answer in the same event may join (announceAnswer).
    void announceJoinable(const QString &sentence);
    // Joins `phrase` to the joinable sentence said last in this event ("X 5." and "O 7" make
    // "X 5, O 7."), or says `alone` when another sentence came between.
    void announceAnswer(const QString &phrase, const QString &alone, const QString &separator = QStringLiteral(", "));
    // How the game ended for the child, then the score as the scoreboard shows it now (call
    // it once the counter has been raised).
    void announceGameEnd(spoken::GameEnd end);
    // The scoreboard as the child reads it: won, lost and drawn by their captions.
    QString spokenScore() const;

    // Control makers with the frame's look.
    QWidget *frameControl(const QString &name, QRect twips, QWidget *parent = nullptr);
    QRadioButton *option(const QString &name, const QString &text, QRect twips, QWidget *frame,
                         double points = 11);
    QPushButton *button(const QString &name, const QString &text, QRect twips, QColor background,
                        double points = 12);
    // A horizontal scroll bar that moves one unit a click.
    QScrollBar *scrollBar(const QString &name, int minimum, int maximum, int value, QRect twips);

    // Places the frame controls at the given twips; scoreboard rows start at scoreTop.
    void placeFrameControls(QPoint instellen, QPoint beurt, QPoint starten, QPoint scoreboard);

    // Makes the nine cells (in reading order) playable from the keyboard and readable by a
    // screen reader. play(k) is the screen's click on cell k; holds(k) what the cell holds.
    void maakBordToetsen(const BoardKeys::Cells &cells, std::function<void(int)> play,
                         std::function<QString(int)> holds);
    // Tells a screen reader which cells changed; called wherever a screen changes its cells.
    void vakjesVeranderd();
    // A screen reader reads each control with its caption: the option buttons under
    // "Hoeveel beurten ?", a slider under its heading.
    static void beschrijfMet(QLabel *caption, std::initializer_list<QWidget *> controls);
    // What a cell holds as a screen reader says it: "leeg", "X" or "O".
    static QString inhoud(Mark m);

    void showEvent(QShowEvent *e) override;
    // Tab never stops on a board that lies under a picture.
    bool focusNextPrevChild(bool next) override;

private:
    // Tab goes through the settings in reading order, then the buttons, then the board.
    void ordenToetsen();

    int variant_;
    QString joinable_; // the sentence an answer may join, as it was said
    // Goes with the controls when a hidden fresh screen gives them back.
    QPointer<BoardKeys> bordToetsen_;
    bool toetsenGeordend_ = false;
};

} // namespace kruizel
