// The reference for the game's start-up: a bare Qt window with one menu, shown maximised.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Spel"));
    window.showMaximized();
    return QApplication::exec();
}
