/*
 * Turns the won and lost counters into a result and words it in Dutch, once for the screen and
 * once for the screen reader, and builds the help text. Both wordings of a match's end switch on
 * matchOutcome, so they cannot disagree about who won.
 */
#include "frame/Match.h"

namespace kruizel {

MatchOutcome matchOutcome(int won, int lost)
{
    if (won > lost)
        return MatchOutcome::Won;
    if (lost > won)
        return MatchOutcome::Lost;
    return MatchOutcome::Draw;
}

QString matchResultText(int won, int lost)
{
    switch (matchOutcome(won, lost)) {
    case MatchOutcome::Won:
        return QStringLiteral("Je hebt gewonnen van de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
    case MatchOutcome::Lost:
        return QStringLiteral("Je werd verslagen door de computer ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
    case MatchOutcome::Draw:
        // A draw leaves the switch for the return below it, which gives the function a result on
        // every path.
        break;
    }
    return QStringLiteral("Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
}

namespace spoken {

QString move(const QString &who, const QString &mark, int cell)
{
    // The two strings fill %1 and %2 in one call, which leaves %3 for the number. Cells count from
    // 0 but are spoken from 1: cell 4 is "vakje 5".
    return QStringLiteral("%1 zet %2 in vakje %3.").arg(who, mark).arg(cell + 1);
}

QString answer(const QString &mark, int cell)
{
    return QStringLiteral("de computer %1 in vakje %2").arg(mark).arg(cell + 1);
}

QString gameEnd(GameEnd end)
{
    switch (end) {
    case GameEnd::Won:
        return QStringLiteral("Je hebt gewonnen.");
    case GameEnd::Lost:
        return QStringLiteral("Je hebt verloren.");
    case GameEnd::Drawn:
        break;
    }
    return QStringLiteral("Gelijk spel.");
}

QString score(int won, int lost, int drawn)
{
    return QStringLiteral("gewonnen %1, verloren %2, gelijk spel %3.").arg(won).arg(lost).arg(drawn);
}

QString matchEnd(int won, int lost)
{
    QString result;
    switch (matchOutcome(won, lost)) {
    case MatchOutcome::Won:
        result = QStringLiteral("Jij wint de match, %1 tegen %2.").arg(won).arg(lost);
        break;
    case MatchOutcome::Lost:
        // The counters swap places so that the winner's number comes first: won 7 and lost 9 reads
        // "9 tegen 7".
        result = QStringLiteral("De computer wint de match, %1 tegen %2.").arg(lost).arg(won);
        break;
    case MatchOutcome::Draw:
        result = QStringLiteral("De match is onbeslist, %1 tegen %2.").arg(won).arg(lost);
        break;
    }
    return QStringLiteral("Alle spelletjes zijn gespeeld. ") + result
           + QStringLiteral(" Druk op F10 voor het menu met opnieuw spelen, ander spel of stoppen.");
}

} // namespace spoken

QString helpText(const QStringList &paragraph1, const QString &paragraph4)
{
    const QString crlf = QStringLiteral("\r\n");
    QStringList paragraphs;
    // The lines of paragraph1 are joined first and count as one entry, so the double break at the
    // end falls only between paragraphs. An empty paragraph1 still takes its place, and the text
    // then opens with that break.
    paragraphs << paragraph1.join(crlf)
               << QStringLiteral("2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.")
               << QStringLiteral("3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.")
               << (paragraph4.isEmpty() ? QStringLiteral("4. Je kan de achtergrondmuziek in- en uitschakelen.")
                                        : paragraph4)
               << QStringLiteral("5. Met 'Stoppen' beëindig je het spel.");
    return paragraphs.join(crlf + crlf);
}

} // namespace kruizel
