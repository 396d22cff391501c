// A window of the game: menu bar, design canvas, its timers; loaded and unloaded by the registry.
#pragma once

#include "frame/Context.h"
#include "frame/ScreenRegistry.h"
#include "platform/canvas/DesignCanvas.h"
#include "platform/services/Scheduler.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QLabel;
class QLineEdit;

namespace kruizel {

class Screen : public QMainWindow {
public:
    enum class WindowKind {
        Maximised,  // full screen, no close box
        SmallCentred // fixed size, no title bar, no task-bar entry
    };

    Screen(Context &ctx, ScreenId id, const QString &caption, QColor background,
           WindowKind kind = WindowKind::Maximised);
    ~Screen() override;

    // The buttons in the title bar of a maximised screen: a minimise button unless the screen
    // asks for none (no control box at all).
    enum class WindowButtons { Minimise, None };

    ScreenId screenId() const { return id_; }
    Context &context() const { return ctx_; }
    DesignCanvas &canvas() const { return *canvas_; }
    WindowKind windowKind() const { return kind_; }
    WindowButtons windowButtons() const { return buttons_; }
    // For a screen's constructor; a small centred screen has no title bar, hence no buttons.
    void setWindowButtons(WindowButtons buttons);

    // The load handler, run by the registry once the controls exist.
    virtual void Form_Load() {}
    // Unloading: every timer and player of the screen stops at once. Here the timers; a screen
    // that owns a player stops it too (the variant 1 screen's music).
    virtual void stopEverything();
    // Shows the screen as its window kind asks.
    void showScreen();
    // Maximised, or full screen where F11 asked for it.
    void showInItsWindowState();
    // The screen a small screen is shown over (the Intro over variant 1) becomes its transient
    // parent, so that every window system, Wayland's included, keeps it above and centred on
    // that screen.
    void setShownOver(Screen *below) { shownOver_ = below; }

    // Writes a hidden text field of this screen by its name (values passed between screens).
    void setTextField(const QString &name, const QString &text);
    QString textField(const QString &name) const;

    // What a close request from the window system does (the shell makes it "Stoppen").
    void setCloseRequestHandler(std::function<void()> handler) { onCloseRequest_ = std::move(handler); }

    // Stops the screen's timers and nothing else, whatever else the screen owns (a hidden fresh
    // screen that is never shown again).
    void stopTimers();
    // A hidden fresh screen is never shown again: it gives back its controls, its menu and
    // its window (and their pixel buffer), keeping only its state until it is unloaded.
    void retire();
    bool isRetired() const { return retired_; }
    // Set by the registry when it unloads this screen; its timers' handlers no longer run.
    void markUnloaded() { unloaded_ = true; }
    bool isUnloaded() const { return unloaded_; }
    // True while one of the screen's timers is enabled.
    bool hasRunningTimer() const;
    // True while one of the screen's timers runs its handler.
    bool isTicking() const;

protected:
    // A timer owned by this screen; it stops when the screen is unloaded.
    Timer &addTimer(int intervalMs, bool enabled, std::function<void()> handler);

    // Controls, each named as the game names it.
    QLabel *label(const QString &name, const QString &text, QRect twips, double points,
                  QColor colour, bool bold = false, bool underline = false,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop, QWidget *parent = nullptr);
    QLineEdit *hiddenField(const QString &name, const QString &text);
    // The front-to-back order of a control table, as stacking order.
    static void stackFrontToBack(std::initializer_list<QWidget *> widgets);

    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    void showEvent(QShowEvent *e) override;
    // A close request from the window system; runs the close request handler unless a
    // screen answers it in its own way.
    virtual void closeRequested();

    Context &ctx_;

private:
    // The menu bar and its menus take the scale of the design, as the message boxes do.
    void scaleMenus();
    // A maximised screen restored to its normal size keeps its frame within the screen's
    // available area (the normal size fills the screen, and a title bar comes on top of it).
    void fitRestoredWindow();

    ScreenId id_;
    WindowKind kind_;
    WindowButtons buttons_ = WindowButtons::Minimise;
    DesignCanvas *canvas_;
    std::vector<std::unique_ptr<Timer>> timers_;
    std::function<void()> onCloseRequest_;
    bool unloaded_ = false;
    bool retired_ = false;
    QSize smallDesignSize_; // a small centred screen's size on an 800 x 600 monitor
    QPointer<Screen> shownOver_;
};

// A field read as a number, as the game reads its counters and flags: blanks around it are
// ignored; an empty field or one that holds no whole number counts as 0.
int getal(const QString &text);

// Reads a counter kept as decimal text, adds one and writes it back without leading zeros.
int addOneTo(QLabel *counter);
int addOneTo(QLineEdit *counter);

} // namespace kruizel
