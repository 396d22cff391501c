// A step's events written out as a table row reads them: "X 4, O 2, line 4, end ...".
#pragma once

#include "board/Spel.h"

#include <QString>
#include <QStringList>

#include <variant>
#include <vector>

namespace kruizel::spel {

// Cells 0..8 in reading order.
inline QString describe(const Zet &z)
{
    return QStringLiteral("%1 %2").arg(z.teken == Mark::X ? QChar(u'X') : QChar(u'O')).arg(z.vakje);
}

inline QString describe(const EindeSpel &e)
{
    // One body serves both teller and einde, because it compares with the Gewonnen and Verloren of
    // whatever type it is handed. A value that is neither reads "drawn".
    const auto name = [](auto v) {
        return v == decltype(v)::Gewonnen ? QStringLiteral("won") : v == decltype(v)::Verloren ? QStringLiteral("lost")
                                                                                                : QStringLiteral("drawn");
    };
    QString s = QStringLiteral("end \"%1\" %2").arg(QString::fromStdString(e.bericht), name(e.teller));
    // Compared as words, so the second result appears only where it differs: teller won with einde
    // drawn gives "won heard drawn".
    if (name(e.einde) != name(e.teller))
        s += QStringLiteral(" heard ") + name(e.einde);
    if (e.uitroepteken)
        s += QStringLiteral(" with !");
    if (e.tellerVoorBericht)
        s += QStringLiteral(" counter first");
    // A zin other than MetBericht or Geen adds nothing, so a row without either suffix stands for
    // the remaining case.
    if (e.zin == Zin::MetBericht)
        s += QStringLiteral(" said with box");
    if (e.zin == Zin::Geen)
        s += QStringLiteral(" unsaid");
    return s;
}

inline QString describe(const Gespeeld &) { return QStringLiteral("counted"); }
inline QString describe(const Zeg &z) { return QStringLiteral("say \"%1\"").arg(QString::fromStdString(z.tekst)); }
inline QString describe(const StartTimer &t)
{
    return QStringLiteral("timer %1 %2 ms").arg(QString::fromStdString(t.naam)).arg(t.ms);
}
inline QString describe(const StopTimer &t) { return QStringLiteral("stop %1").arg(QString::fromStdString(t.naam)); }
inline QString describe(const EindeMatch &m) { return QStringLiteral("match %1-%2").arg(m.gewonnen).arg(m.verloren); }

} // namespace kruizel::spel

namespace kruizel::test {

// Every event of a step, joined by ", ". A variant's own events need a describe() beside them.
template <class... E> QString describe(const std::vector<std::variant<E...>> &events)
{
    QStringList parts;
    // Inside kruizel::test the plain name finds only this template. The overload for each event is
    // found through the namespace of the event's own type, so one declared elsewhere would not
    // compile. A step without events gives an empty string.
    for (const auto &e : events)
        parts << std::visit([](const auto &one) { return describe(one); }, e);
    return parts.join(QStringLiteral(", "));
}

} // namespace kruizel::test
