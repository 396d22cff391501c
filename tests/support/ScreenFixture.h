// One variant screen on the test game: its controls by name, their texts, Starten.
#pragma once

#include "support/TestApp.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>

#include <initializer_list>

namespace kruizel::test {

// How the fixture's screen is opened.
enum class Opened {
    Loaded, // the shared screen, loaded and hidden
    Shown,  // the shared screen, shown
    Fresh,  // a fresh instance, shown, as "Opnieuw spelen" makes one
};

template <class S> struct ScreenFixture {
    explicit ScreenFixture(std::initializer_list<double> draws = { 0.0 }, Opened how = Opened::Shown)
        : random(draws), app(&random), screen(open(app, how))
    {
    }

    static S &open(TestApp &app, Opened how)
    {
        S &s = how == Opened::Fresh ? app.screens.template fresh<S>() : app.template shared<S>();
        if (how != Opened::Loaded) {
            app.screens.show(s);
            app.settle();
        }
        return s;
    }

    template <class T = QWidget> T *w(const QString &name) const { return control<T>(screen, name); }
    // The text of a label, a line edit or a button.
    QString text(const QString &name) const
    {
        QWidget *c = w(name);
        if (auto *l = dynamic_cast<QLabel *>(c))
            return l->text();
        if (auto *e = dynamic_cast<QLineEdit *>(c))
            return e->text();
        if (auto *b = dynamic_cast<QAbstractButton *>(c))
            return b->text();
        qFatal("%s has no text", qPrintable(name));
        return {};
    }
    bool shown(const QString &name) const { return w(name)->isVisibleTo(&screen); }
    void clickOn(const QString &name) const { click(w(name)); }
    void start() const { clickOn(QStringLiteral("cmdStarten")); }
    // The scoreboard as "won-lost-drawn of played".
    QString score() const
    {
        return QStringLiteral("%1-%2-%3 of %4")
            .arg(text(QStringLiteral("lblScore1")), text(QStringLiteral("lblScore2")), text(QStringLiteral("lblScore3")),
                 text(QStringLiteral("txtScoreTotaal")));
    }

    ScriptedRandom random;
    TestApp app;
    S &screen;
};

} // namespace kruizel::test
