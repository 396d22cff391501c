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
        break;
    }
    return QStringLiteral("Het spel eindigde onbeslist ! Kies in het menu voor 'Opnieuw spelen' of 'Stoppen'.");
}

QString helpText(const QStringList &paragraph1, const QString &paragraph4)
{
    const QString crlf = QStringLiteral("\r\n");
    QStringList paragraphs;
    paragraphs << paragraph1.join(crlf)
               << QStringLiteral("2. Met 'Opnieuw spelen' begin je dit spel helemaal opnieuw.")
               << QStringLiteral("3. Met 'Ander spel' kun je een andere versie van 'Kruizel' spelen.")
               << (paragraph4.isEmpty() ? QStringLiteral("4. Je kan de achtergrondmuziek in- en uitschakelen.")
                                        : paragraph4)
               << QStringLiteral("5. Met 'Stoppen' beëindig je het spel.");
    return paragraphs.join(crlf + crlf);
}

} // namespace kruizel
