// The least that a Qt program with a main window costs. The window is as large as Orvanta's,
// since its pixels alone take memory and time.

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.resize(900, 660);
    window.show();
    return QApplication::exec();
}
