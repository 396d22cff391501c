// A board of nine cells played from the keyboard: one stop in the Tab order, the arrow keys
// move over the cells, Space and Enter play the cell they are on as a click there would, and
// a double frame inside the cell's edge shows which cell that is.
#pragma once

#include <QWidget>

#include <array>
#include <functional>

namespace kruizel {

class DesignCanvas;
class CellFocusFrame;

class BoardKeys : public QWidget {
public:
    using Cells = std::array<QWidget *, 9>;
    // play(k) is what a click on cell k (0..8, in reading order) does; holds(k) says what the
    // cell holds, as a screen reader reads it ("leeg", "X", ...).
    BoardKeys(DesignCanvas &canvas, const Cells &cells, std::function<void(int)> play,
              std::function<QString(int)> holds);
    ~BoardKeys() override;

    template <class T> static Cells cellsOf(const std::array<T *, 9> &cells)
    {
        Cells c{};
        std::copy(cells.begin(), cells.end(), c.begin());
        return c;
    }

    int current() const { return current_; }
    void setCurrent(int k);
    QWidget *cell(int k) const { return cells_[static_cast<std::size_t>(k)]; }
    // True when a click in the middle of cell k reaches that cell: it is shown and open, and
    // no picture lies over it.
    bool reachable(int k) const;
    // Plays cell k as a click on it would, or does nothing where a click would reach no cell.
    void play(int k);
    // Tells the screen reader of every cell whose content changed since the last call.
    void refresh();
    // A board that a picture covers whole is no stop for the keys: it gives them on to the
    // next control that takes them, or to none. A board that comes out from under its
    // picture takes the keys when no control of its window has them. Run by itself whenever
    // a control of the canvas is shown, hidden or moved.
    void followCover();
    // Space plays as Enter does, unless a board keeps Space for nothing.
    void setSpacePlays(bool on) { spacePlays_ = on; }
    // A board whose cells all close for a moment (a finished game shown before it is cleared)
    // keeps the keys and its Tab stop while no picture lies over it: the keys moving off and
    // back would have a screen reader read the board and its cell again at every game.
    void setKeepsKeysWhileClosed(bool on) { keepsKeysWhileClosed_ = on; }

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *e) override;

private:
    void tellFocus();

    DesignCanvas &canvas_;
    Cells cells_;
    std::function<void(int)> play_;
    std::function<QString(int)> holds_;
    std::array<QString, 9> told_;
    int current_ = 0;
    bool spacePlays_ = true;
    bool keepsKeysWhileClosed_ = false;
    bool coverCheckQueued_ = false;
    bool open_ = true; // no picture lay over the board at the last look
    CellFocusFrame *mark_;
};

} // namespace kruizel
