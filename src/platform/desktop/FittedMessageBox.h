// The game's message box: drawn at the scale of the screen it stands over, fitted once.
#pragma once

#include <QFont>
#include <QMargins>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QSize>

class QScrollArea;

namespace kruizel {

// A box with one OK button. Its size and place are worked out when it is shown, from its text,
// its title and its screen, and again only when that screen or the scale of the window below
// changes: a window manager answers every move and resize, and a box that refitted itself in
// reply to its own layout or resize events would never rest. A text taller than the screen
// allows scrolls inside the box, above an OK that stays in sight.
class FittedMessageBox : public QMessageBox {
public:
    FittedMessageBox(Icon icon, const QString &title, const QString &text, QWidget *owner);

    // The design scale of the window below (1 at the design size, never less).
    double scale() const { return scale_; }
    // The scroll area that holds a text too tall for the screen; null while it fits.
    QScrollArea *textScroller() const { return scroller_; }

protected:
    bool event(QEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;
    void showEvent(QShowEvent *e) override;

private:
    double ownerScale() const;
    void fitSoon();
    void fitIfChanged();
    void fit();
    void applyScale();
    void growIcon();
    void scrollText(bool scroll);
    QMargins frameGuess() const;
    void watchScreen();

    QPointer<QWidget> owner_;
    double scale_ = 1.0;
    QFont desktopFont_;
    QMargins designMargins_;
    QSize okAtDesign_;
    QSize okIconAtDesign_;
    QPixmap sign_;
    QScrollArea *scroller_ = nullptr;
    bool fitQueued_ = false;
    bool screenWatched_ = false;
    // What the last fit was worked out from.
    QPointer<QScreen> fittedScreen_;
    QRect fittedArea_;
    double fittedScale_ = 0;
};

} // namespace kruizel
