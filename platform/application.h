#pragma once

#include <QApplication>
#include <QTranslator>

namespace orv {

/// The application object of both programs: titled, and with Qt's own texts in German.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& title);

private:
    QTranslator german_;
};

/// Shows the hourglass cursor for as long as it lives.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace orv
