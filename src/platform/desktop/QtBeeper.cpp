/*
 * Hands a beep straight to QApplication, which rings the desktop's alert.
 */
#include "platform/desktop/QtBeeper.h"

#include <QApplication>

namespace kruizel {

void QtBeeper::beep()
{
    QApplication::beep();
}

} // namespace kruizel
