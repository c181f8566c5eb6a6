#pragma once

#include <QApplication>
#include <QTranslator>

class QKeyEvent;

namespace orv {

/// The application object of both programs: titled, and with Qt's own texts in German. A key that
/// gives a command acts once however long it is held, so it never answers the question it has raised.
/// A window that a key opens, Qt's own among them, shows its focus as it does after Tab.
class Application : public QApplication {
public:
    Application(int& argc, char** argv, const QString& title);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    bool is_held(const QKeyEvent& press) const;
    void show_focus_if_keyed(QObject* receiver, const QEvent& event);

    QTranslator german_;
    int released_key_ = 0;
    quint64 released_at_ = 0;
    /// Whether the user's last press was of a key rather than a mouse button.
    bool keyed_ = false;
};

/// Shows the hourglass cursor for as long as it lives.
class Hourglass {
public:
    Hourglass() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Hourglass() { QApplication::restoreOverrideCursor(); }
    Q_DISABLE_COPY_MOVE(Hourglass)
};

} // namespace orv
