// A cell of a board that shows a mark picture over its own background colour.
#pragma once

#include "platform/canvas/Controls.h"

class QSvgRenderer;

namespace kruizel {

class MarkCell : public ClickLabel {
public:
    // The picture covers this part of the cell from its top left (1500 of 1575 twips).
    static constexpr double kMarkShare = 1500.0 / 1575.0;

    using ClickLabel::ClickLabel;
    // Null clears the cell.
    void setMark(QSvgRenderer *mark);
    QSvgRenderer *mark() const { return mark_; }

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QSvgRenderer *mark_ = nullptr;
};

} // namespace kruizel
