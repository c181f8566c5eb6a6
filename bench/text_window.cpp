// The least that a Qt program costs whose first window shows text: a main window as large as
// Orvanta's, since its pixels alone take memory and time, with one menu and one line of text. The text
// makes it read the desktop's font configuration, as any first window with text must.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu("&Start");
    window.setCentralWidget(new QLabel("Ein neuer Fall"));
    window.resize(900, 660);
    window.show();
    return QApplication::exec();
}
