#include "platform/calculator.h"

#include "platform/application.h"
#include "platform/messages.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include <cerrno>

namespace orv {
namespace {

constexpr const char* calculators[] = {"gnome-calculator", "kcalc",         "mate-calc",
                                       "galculator",       "qalculate-gtk", "xcalc"};

/// A process is known by its id and its start time, since ids are used again.
struct Process {
    qint64 id = 0;
    QByteArray start_time;
};

Process started_calculator;

/// Empty once the process has ended, even if nobody has reaped it yet.
QByteArray start_time_of(qint64 process_id) {
    constexpr int state_field = 0;
    constexpr int start_time_field = 19;

    QFile file("/proc/" + QString::number(process_id) + "/stat");
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The fields follow the program's name, which is in brackets and may hold anything.
    const QByteArray status = file.readAll();
    const QList<QByteArray> fields = status.mid(status.lastIndexOf(')') + 1).trimmed().split(' ');
    return fields[state_field] == "Z" ? QByteArray() : fields.value(start_time_field);
}

bool is_running(const Process& process) {
    return !process.start_time.isEmpty() && start_time_of(process.id) == process.start_time;
}

QString find_calculator() {
    for (const char* name : calculators) {
        if (QString path = QStandardPaths::findExecutable(name); !path.isEmpty())
            return path;
    }
    return {};
}

/// `QProcess` passes on only the text of the system's error.
int error_number_of(const QProcess& process) {
    for (int number = EPERM; number <= EHWPOISON; ++number) {
        if (process.errorString().endsWith(qt_error_string(number)))
            return number;
    }
    return ENOEXEC;
}

/// The system's error number, or 0.
int start_calculator() {
    const Hourglass hourglass;
    QProcess process;
    process.setProgram(find_calculator());
    if (process.program().isEmpty())
        return ENOENT;
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    qint64 id = 0;
    if (!process.startDetached(&id))
        return error_number_of(process);
    started_calculator = {id, start_time_of(id)};
    return 0;
}

} // namespace

void rechner_starten() {
    if (is_running(started_calculator))
        show_message("Bitte re-aktivieren Sie den Taschenrechner von der Taskleiste");
    else if (const int error = start_calculator(); error != 0)
        show_message("Kann calc nicht ausfuehren, err:" + QString::number(error), Severity::error);
}

} // namespace orv
