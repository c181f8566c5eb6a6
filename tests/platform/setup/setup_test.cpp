/*
 * Gives the set-up tests a private home and program folder, and helpers that write files there,
 * run tools and list the results. The environment is changed for the whole process, so the
 * destructor puts back what the members saved.
 */
#include "tests/platform/setup/setup_test.h"

#include "platform/files.h"

#include <QDirIterator>
#include <QProcess>

namespace orv {

QString output_of(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished()) << program.toStdString();
    const QByteArray output = process.readAllStandardOutput();
    // On failure the message shows both output streams of the program.
    EXPECT_EQ(process.exitCode(), 0) << (output + process.readAllStandardError()).toStdString();
    return QString::fromUtf8(output);
}

QStringList files_below(const QString& directory) {
    QStringList names;
    // Without the Hidden filter the search would not enter folders such as .config and .local,
    // where the menu files lie.
    QDirIterator files(directory, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (files.hasNext())
        names << QDir(directory).relativeFilePath(files.next());
    names.sort();
    return names;
}

QByteArray compressed(const QByteArray& contents) {
    const QTemporaryDir scratch;
    replace_file(scratch.filePath("file"), contents);
    output_of("mscompress", {scratch.filePath("file")});
    // The compressor writes its result beside the input, with an underscore at the end of the
    // name.
    return read_file(scratch.filePath("file_"));
}

SetupTest::SetupTest() {
    QDir().mkpath(temp_path("home"));
    qputenv("HOME", temp_path("home").toUtf8());
    // The test's folder comes first, so a program put there wins over one of the same name in the
    // system.
    qputenv("PATH", temp_path("bin").toUtf8() + ':' + path_);
}

SetupTest::~SetupTest() {
    qputenv("HOME", home_);
    qputenv("PATH", path_);
}

QString SetupTest::put(const QString& name, const QByteArray& contents) const {
    const QString path = temp_path(name);
    QDir().mkpath(QFileInfo(path).path());
    replace_file(path, contents);
    return path;
}

QString SetupTest::put_program(const QString& name, const QByteArray& shell_script) const {
    const QString path = put(name, "#!/bin/sh\n" + shell_script + '\n');
    // Adds the owner's right to execute and keeps the others, since a newly written file is not
    // executable.
    QFile::setPermissions(path, QFile::permissions(path) | QFile::ExeOwner);
    return path;
}

QStringList SetupTest::menu_items() const {
    // The final slash lets the relative names be completed by simply prepending the folder.
    const QString folder = temp_path("home/.local/share/applications/");
    QStringList paths = files_below(folder);
    for (QString& path : paths)
        path.prepend(folder);
    return paths;
}

} // namespace orv
