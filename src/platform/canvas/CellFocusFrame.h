// The focus mark on the cell the keys are on: a black and a white frame just inside its edge.
#pragma once

#include <QFocusFrame>
#include <QPointer>

namespace kruizel {

// The focus mark: a black and a white frame just inside the cell's edge, so one of the two
// stands out on any cell colour and the mark in the middle stays free. It lies just above its
// cell, so a picture laid over the cell covers it too. A focus frame is no control of its own
// for a screen reader; it takes no clicks.
class CellFocusFrame : public QFocusFrame {
public:
    using QFocusFrame::QFocusFrame;

    // Follows cell wherever it goes; none hides the mark.
    void showOn(QWidget *cell);

protected:
    bool eventFilter(QObject *watched, QEvent *e) override;
    void paintEvent(QPaintEvent *) override;

private:
    void follow();

    QPointer<QWidget> cell_;
    bool watchingKeys_ = false;
};

} // namespace kruizel
