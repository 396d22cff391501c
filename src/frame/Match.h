// A match of 20 or 50 games, its result and the help text every variant screen shows.
#pragma once

#include "board/Spel.h"

#include <QString>
#include <QStringList>

namespace kruizel {

enum class MatchOutcome { Won, Lost, Draw };

// Compares the counters as numbers; drawn games do not weigh in.
MatchOutcome matchOutcome(int won, int lost);
QString matchResultText(int won, int lost);

// The help box: paragraph 1 ("1. ..." with the variant's own lines), then paragraphs 2 to 5,
// an empty line between paragraphs, lines joined by CR LF, no break at the end.
// paragraph4 replaces the standard music paragraph where a variant has its own.
QString helpText(const QStringList &paragraph1, const QString &paragraph4 = {});

// What a screen reader says of the game, in words for the child who plays: the texts on screen
// stay as they are. No sentence carries a sign that a speech synthesiser reads out by name (a
// colon, a slash, a dash, a run of dots): only words, numbers, and . , ! ?
namespace spoken {
// "Jij zet X in vakje 5." (cell 0..8 in reading order)
QString move(const QString &who, const QString &mark, int cell);
// The computer's answer joined to the child's move: "de computer O in vakje 1".
QString answer(const QString &mark, int cell);
inline const QString kYou = QStringLiteral("Jij");
inline const QString kComputer = QStringLiteral("De computer");
enum class GameEnd { Won, Lost, Drawn };
// "Je hebt gewonnen." and the like.
QString gameEnd(GameEnd end);
// "gewonnen 3, verloren 1, gelijk spel 2."
QString score(int won, int lost, int drawn);
// The match's result and the way on from there.
QString matchEnd(int won, int lost);
} // namespace spoken

inline const QString kHelpTitle = QStringLiteral("Hulp bij dit spel.");

} // namespace kruizel
