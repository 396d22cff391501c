// The game's message boxes, as every screen shows them: the real ones in the game, the test
// ones in tests.
#pragma once

#include <QString>

namespace kruizel {

class MessageBoxes {
public:
    enum class Icon { None, Exclamation };
    static inline const QString kTitle = QStringLiteral("Kruizel");

    virtual ~MessageBoxes() = default;
    // Modal, one OK button; returns when the player has closed it. `spoken` is read by a screen
    // reader with the box, after its text, and never shown: what a game whose clock starts
    // again at OK must tell before it (how the game ended, the score).
    virtual void show(const QString &text, const QString &title = kTitle, Icon icon = Icon::None,
                      const QString &spoken = {}) = 0;
};

} // namespace kruizel
