/*
 * Runs the set-up window, which installs files from one or more disks into a target directory or
 * removes such an installation. Both actions check the settings, let ask_target settle
 * TargetPath_, and go on only if TargetCancelled_ is false by then. Installing works disk by disk
 * and file by file. An Outcome gathers what was installed, kept or missing and what belongs to the
 * installation; the record, the closing message and the menu group are made from it. The work runs
 * in the window's own thread, and advance() lets events through between files, so that closing the
 * window can end it.
 */
#include "install/setup_form.h"

#include "install/checksums.h"
#include "install/directory_form.h"
#include "install/file_copy.h"
#include "install/paths.h"
#include "install/pm.h"
#include "install/program_start.h"
#include "install/record.h"
#include "install/removal.h"
#include "platform/files.h"
#include "platform/glyphs.h"
#include "platform/messages.h"
#include "platform/setup/directories.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace orv {
namespace {

constexpr int source_argument = 2;
constexpr int window_characters = 80;
constexpr int file_label_lines = 3;
constexpr double title_scale = 1.8;

/// A further package is recognised by its marker file beside its set-up program.
struct Package {
    QString name;
    QString marker;
    QString program;

    // The directory must end in a separator, as the names are simply appended. The program alone
    // would not do, because two of the packages have a "setup.exe".
    bool is_in(const QString& directory) const {
        return QFileInfo::exists(directory + program) && QFileInfo::exists(directory + marker);
    }
};

Package package_of(ExtraSetup kind) {
    switch (kind) {
    case ExtraSetup::database_engine:
        return {"Datenbank", "idapicfg.pak", "setup.exe"};
    case ExtraSetup::sql_drivers:
        return {"SQL-Treiber", "mnovlwp.pak", "setup.exe"};
    case ExtraSetup::report_writer:
        // The report writer is dealt with after the switch, so that the function returns on every
        // path. A new kind without a case of its own would be taken for the report writer too.
        break;
    }
    return {"Berichtsgenerator", "instxtra.pak", "install.exe"};
}

/// A label whose text, however long, wraps and does not widen the window.
QLabel* add_label(QLayout& layout, const QString& name, Qt::Alignment alignment) {
    auto* label = new QLabel;
    label->setObjectName(name);
    // Names and paths are shown as they are; a "<" in one of them is not read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment);
    label->setWordWrap(true);
    label->setMinimumWidth(1);
    layout.addWidget(label);
    return label;
}

// Files for these directories are copied without a question and stay out of the record, see
// install_file.
bool is_shared(QChar code) {
    return code == location::windows || code == location::system;
}

/// Asks before a file that the user may have put there or changed is replaced.
bool may_replace(const QString& path, Standing standing) {
    QString question;
    if (standing == Standing::foreign)
        question = "Datei \"%1\" stammt nicht aus einer früheren Installation. Ersetzen?";
    else if (standing == Standing::changed)
        question = "Datei \"%1\" wurde seit der Installation geändert. Ersetzen?";
    // For the other standings the question stays empty, and the file may be replaced without
    // asking.
    return question.isEmpty() || ask_yes_no_default_no(question.arg(path), Severity::question);
}

/// The directory within the target for a location code other than those of the shared directories.
QString target_directory(const QString& target, const QMap<QString, QString>& SubDirs, QChar code) {
    // With the target "C:/orv/" and the entry d=data, both 'd' and 'D' lead to the folder "data"
    // in it. A code that SubDirs lacks would yield the target itself, which is why check_settings
    // has to refuse it beforehand.
    return code == location::target ? target : AddBackslash(target + SubDirs.value(code.toLower()));
}

} // namespace

TSetupForm::TSetupForm(const QByteArray& settings_file, const QString& source_directory)
    : settings_(read_settings(settings_file)), settings_checksum_(checksum_of(settings_file)),
      SourcePath_(AddBackslash(source_directory)), directory_form_(new TDirectoryForm(this)) {
    setObjectName("TSetupForm");
    // The controls must exist before FormCreate, which fills the labels and sets the range of the
    // gauge.
    create_controls();
    FormCreate();
}

void TSetupForm::create_controls() {
    auto* column = new QVBoxLayout(this);
    TitleLabel_ = add_label(*column, "TitleLabel", Qt::AlignCenter);
    QFont title_font = font();
    title_font.setBold(true);
    // fontInfo() gives the size in points even where the font was set in pixels, for which the
    // font itself reports -1. A base of 10 points makes a title of 18.
    title_font.setPointSizeF(fontInfo().pointSizeF() * title_scale);
    TitleLabel_->setFont(title_font);
    VersionLabel_ = add_label(*column, "VersionLabel", Qt::AlignCenter);
    CopyrightLabel_ = add_label(*column, "CopyrightLabel", Qt::AlignCenter);
    column->addSpacing(fontMetrics().height());
    TargetPanel_ = add_label(*column, "TargetPanel", Qt::AlignLeft);

    auto* file_panel = new QGroupBox("Bearbeite Datei:");
    FileLabel_ = add_label(*new QVBoxLayout(file_panel), "FileLabel", Qt::AlignLeft | Qt::AlignTop);
    FileLabel_->setMinimumHeight(fontMetrics().lineSpacing() * file_label_lines);
    column->addWidget(file_panel, 1);

    Gauge1_ = new QProgressBar;
    Gauge1_->setObjectName("Gauge1");
    Gauge1_->setAccessibleName("Fortschritt");
    Gauge1_->setMinimumWidth(fontMetrics().averageCharWidth() * window_characters);
    column->addWidget(Gauge1_);
    column->addLayout(create_buttons());
    // Enter starts the installation. The button exists only once create_buttons has run.
    StartBtn_->setDefault(true);
}

QLayout* TSetupForm::create_buttons() {
    auto* row = new QHBoxLayout;
    const auto add_button = [&](const QString& name, const QString& caption, std::function<void()> action) {
        auto* button = new QPushButton(caption, this);
        button->setObjectName(name);
        // The actions can throw, for example from check_settings, and an exception must not leave
        // a Qt slot, so each one is wrapped in guarded().
        connect(button, &QPushButton::clicked, guarded(std::move(action)));
        row->addWidget(button);
        return button;
    };
    StartBtn_ = add_button("StartBtn", "&Install", [this] { StartBtnClick(); });
    BitBtn1_ = add_button("BitBtn1", "&DeInstall", [this] { BitBtn1Click(); });
    add_button("TargetBtn", "&Zielpfad", [this] { TargetBtnClick(); })->hide();
    row->addStretch();
    // Stays enabled during the work. Closing hides the window, which advance() notices after the
    // current file.
    CloseBtn_ = add_button("CloseBtn", "&Schließen", [this] { close(); });
    return row;
}

void TSetupForm::FormCreate() {
    FileLabel_->setText("(Keine)");
    TitleLabel_->setText(settings_.Program);
    VersionLabel_->setText(settings_.Version);
    CopyrightLabel_->setText(settings_.Copyright);
    CountFiles();
    // Both get their closing separator here, because GetDestDir hands them out to be joined
    // directly with a file name.
    WindowsDir_ = AddBackslash(windows_directory());
    SystemDir_ = AddBackslash(system_directory());
}

// Adds to TotalFiles_ without resetting it, so it is meant to be called once. Disks with 5 and 7
// files give a gauge of 12 steps, one for each call of advance().
void TSetupForm::CountFiles() {
    for (const FileLines& lines : settings_.disks)
        TotalFiles_ += static_cast<int>(lines.size());
    // With a maximum of 0 the gauge would show endless activity.
    Gauge1_->setMaximum(std::max(TotalFiles_, 1));
    Gauge1_->setValue(0);
}

void TSetupForm::showEvent(QShowEvent* event) {
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Reacting to it would put the default back in place of the target that the user has
    // chosen.
    if (!event->spontaneous())
        FormActivate();
    QDialog::showEvent(event);
}

void TSetupForm::FormActivate() {
    setWindowTitle("Orvanta Installation/Deinstallation");
    // This is for display at first: DefaultDir may lack the closing "/" that the other methods
    // count on. ask_target sets the path that is worked with.
    set_target(settings_.DefaultDir);
}

void TSetupForm::StartBtnClick() {
    check_settings(settings_);
    // With the first disk in the drive, its damage is found before anything is asked or created.
    if (is_in_drive(settings_.disks.first()) && !disk_checksums(true))
        return;
    ask_target();
    if (TargetCancelled_)
        return;
    disable_buttons();
    InstallFiles();
}

void TSetupForm::BitBtn1Click() {
    TargetBtnClick();
    if (TargetCancelled_)
        return;
    disable_buttons();
    StartDeInstall();
}

void TSetupForm::TargetBtnClick() {
    // Each action checks the settings first, so no name is used unchecked and damaged settings change
    // nothing.
    check_settings(settings_);
    ask_target();
}

void TSetupForm::ask_target() {
    // Assumes a refusal until the last line, so that every early return and every exception leaves
    // the action cancelled.
    TargetCancelled_ = true;
    const auto entered = directory_form_->AskDirectory("Bitte den Zielpfad eingeben:", settings_.DefaultDir);
    if (!entered)
        return;
    if (entered->trimmed().isEmpty())
        return show_message("Sie müssen vorher einen Zielpfad angeben.", Severity::error);

    const QString directory = absolute_path(*entered);
    // If the part of the path that exists is no directory, a file is in the way. When it is the
    // whole path, the message repeats what the user typed, otherwise it names the file: "C:/a"
    // when "C:/a/b" was entered and "C:/a" is a file.
    if (const QString existing = existing_part(directory); !DirExists(existing)) {
        const QString file = existing == QDir::cleanPath(directory) ? *entered : existing;
        return show_message(QString("Pfad \"%1\" ist eine Datei, kein Verzeichnis.").arg(file),
                            Severity::error);
    }
    // Comes before the directory is created, so that a refused path leaves nothing behind on the
    // disk.
    if (is_on_disk(directory))
        return show_message(
            QString("Pfad \"%1\" liegt auf der Diskette. Bitte einen anderen Zielpfad angeben.")
                .arg(*entered),
            Severity::error);
    if (!DirExists(directory)) {
        if (!ask_yes_no(QString("Pfad \"%1\" gibt es nicht. Erstellen?").arg(*entered), Severity::question))
            return;
        ForceDirs(directory);
    }
    // Has to come before the loop, which builds the folders from TargetPath_ and needs its closing
    // separator. If the loop throws, the new path stays on show, but TargetCancelled_ is still
    // true.
    set_target(AddBackslash(directory));
    for (const QString& folder : installation_folders(settings_, TargetPath_)) {
        // A link in the target must not lead the files out of it.
        if (!lies_in(folder, TargetPath_))
            throw Error(QString("Pfad \"%1\" liegt außerhalb des Zielpfads.").arg(RemoveBackslash(folder)));
        ForceDirs(folder);
    }
    TargetCancelled_ = false;
}

void TSetupForm::set_target(const QString& path) {
    TargetPath_ = path;
    TargetPanel_->setText("Zielpfad: " + TargetPath_);
}

/// The disk's folder is one only while it holds compressed files of ours: an installation holds none, and
/// its own installer may remove it.
bool TSetupForm::is_on_disk(const QString& directory) const {
    const auto on_this_disk = [this](const FileLine& line) {
        const QString disk_name = GetSourceName(line.name);
        // Files that are stored uncompressed have the same name on the disk and in an
        // installation, so they prove nothing. A file "orvmain.ex_" marks a disk, a file
        // "install.exe" does not.
        return disk_name != line.name && QFileInfo::exists(SourcePath_ + disk_name);
    };
    const bool is_disk = std::ranges::any_of(
        settings_.disks, [&](const FileLines& lines) { return std::ranges::any_of(lines, on_this_disk); });
    return is_disk && lies_in(directory, SourcePath_);
}

void TSetupForm::disable_buttons() {
    // Otherwise the focus moves on to CloseBtn, where one Enter too many ends the work.
    setFocus();
    StartBtn_->setEnabled(false);
    BitBtn1_->setEnabled(false);
}

void TSetupForm::enable_buttons() {
    StartBtn_->setEnabled(true);
    BitBtn1_->setEnabled(true);
    // With the focus here, Enter closes the window after the work instead of starting another run.
    CloseBtn_->setFocus();
}

QString TSetupForm::GetDestDir(QChar code) const {
    switch (code.unicode()) {
    case location::target:
        return TargetPath_;
    case location::windows:
        return WindowsDir_;
    case location::system:
        return SystemDir_;
    default:
        return target_directory(TargetPath_, settings_.SubDirs, code);
    }
}

// Gives the name that a file has on the disk: the last character becomes "_", so "orvmain.exe" is
// looked for as "orvmain.ex_". The four listed names stay as they are, in upper or lower case. Two
// names that differ only in their last character would share one name on the disk.
QString TSetupForm::GetSourceName(const QString& name) {
    const QStringList uncompressed = {"install", "install.exe", settings_file_name, "liesmich"};
    return uncompressed.contains(name, Qt::CaseInsensitive) ? name : name.chopped(1) + '_';
}

void TSetupForm::InstallFiles() {
    Gauge1_->setValue(0);
    for (const QString& folder : installation_folders(settings_, TargetPath_))
        remove_leftovers(folder);
    // Without a record no file is ours, and each is asked about.
    Outcome outcome;
    outcome.ours = read_record(TargetPath_);
    bool went_through = false;
    try {
        went_through = copy_files(outcome);
    } catch (...) {
        // What was copied before the error is ours all the same.
        if (const QString unrecorded = keep_record(TargetPath_, outcome.ours); !unrecorded.isEmpty())
            show_message(unrecorded, Severity::error);
        // The record is written before the error goes on, and a failure to write it gets its own
        // message above, since the error carries no word of it.
        throw;
    }
    // Also done when the user stopped or closed the window. A later removal or installation asks
    // about files that the record does not name, so those copied so far have to be in it.
    const QString unrecorded = keep_record(TargetPath_, outcome.ours);
    if (went_through)
        finish_installation(outcome, unrecorded);
    else if (!unrecorded.isEmpty())
        show_message(unrecorded, Severity::error);
}

bool TSetupForm::copy_files(Outcome& outcome) {
    // The map hands out the disks in ascending order of their numbers, which is the order in which
    // the user is asked for them.
    for (const auto& [number, lines] : settings_.disks.asKeyValueRange()) {
        if (!CheckDisk(number, lines)) {
            show_message("Installation wird abgebrochen");
            return false;
        }
        const auto checksums = disk_checksums(number == settings_.disks.firstKey());
        if (!checksums)
            return false;
        for (const FileLine& line : lines) {
            // The checksums go by the name on the disk, hence GetSourceName. install_file returns
            // false when the user gives up after an error, and advance() when the window has been
            // closed; either one ends the whole run.
            if (!install_file(line, checksums->value(GetSourceName(line.name)), outcome) || !advance())
                return false;
        }
    }
    return true;
}

// Turns an Error into a message and an empty result, so that the callers need only stop.
std::optional<QHash<QString, QByteArray>> TSetupForm::disk_checksums(bool is_first) const {
    try {
        QHash<QString, QByteArray> checksums = read_checksums(SourcePath_);
        // The settings file was read before the disk was asked for; it belongs to the first one.
        if (is_first && checksums.value(settings_file_name) != settings_checksum_)
            throw Error(QString("Die Datei %1 ist beschädigt").arg(settings_file_name));
        return checksums;
    } catch (const Error& error) {
        show_message(error.message() + ". Installation wird abgebrochen", Severity::error);
        return std::nullopt;
    }
}

void TSetupForm::finish_installation(const Outcome& outcome, const QString& unrecorded) {
    // Without a single copied file there is nothing to put into a menu group, so neither the group
    // nor the further packages are offered.
    if (outcome.installed.isEmpty()) {
        QStringList failure = {"Setup gescheitert! Keine Datei wurde installiert."};
        if (!unrecorded.isEmpty())
            failure << unrecorded;
        show_message(failure.join('\n'), Severity::error);
        return enable_buttons();
    }
    // One missing or kept file, or a record that could not be written, is enough to call the
    // set-up incomplete. The menu group can still be made from what was installed.
    const bool is_complete = outcome.missing.isEmpty() && outcome.kept.isEmpty() && unrecorded.isEmpty();
    QString text = is_complete ? "Setup Fertig! " : "Setup unvollständig! ";
    if (!unrecorded.isEmpty())
        text += unrecorded + '\n';
    if (!outcome.missing.isEmpty())
        text += "Diese Dateien fehlen:\n" + outcome.missing.join('\n') + '\n';
    if (!outcome.kept.isEmpty())
        text += "Diese Dateien wurden nicht installiert, Ihre eigenen bleiben an ihrer Stelle:\n" +
                outcome.kept.join('\n') + '\n';
    if (ask_ok_cancel(text + "\"Ok\" drücken um Program Manager Gruppe zu erstellen",
                      is_complete ? Severity::information : Severity::warning)) {
        CreatePMGroup(outcome.installed);
        for (const auto& [wanted, kind] : {std::pair(settings_.InstallBDE, ExtraSetup::database_engine),
                                           std::pair(settings_.InstallSQL, ExtraSetup::sql_drivers),
                                           std::pair(settings_.InstallRpt, ExtraSetup::report_writer)}) {
            // Looked at anew for each package, as the window may have been closed while the one
            // before it was dealt with.
            if (wanted && isVisible())
                RunExtraSetup(kind);
        }
    }
    enable_buttons();
}

bool TSetupForm::is_in_drive(const FileLines& lines) const {
    // Looks for the second file of the list, or for the first if there is no other. The list must
    // not be empty, which read_disks sees to by leaving out disks without files.
    return QFileInfo::exists(SourcePath_ + GetSourceName(lines.value(1, lines.first()).name));
}

// Asks again until the file that stands for the disk turns up or the user cancels. A disk that is
// already there causes no question.
bool TSetupForm::CheckDisk(int number, const FileLines& lines) const {
    while (!is_in_drive(lines)) {
        // A drive has no letter here; it is known by the directory it is mounted on.
        if (!ask_ok_cancel(
                QString("Bitte Diskette %1 in Laufwerk %2. einlegen").arg(number).arg(SourcePath_)))
            return false;
    }
    return true;
}

// Returns whether to go on, not whether the file was copied: a kept file also gives true, and
// after an error the user decides.
bool TSetupForm::install_file(const FileLine& line, const QByteArray& checksum, Outcome& outcome) {
    const QString source = SourcePath_ + GetSourceName(line.name);
    const QString destination = GetDestDir(line.code) + line.name;
    show_file("Von:" + source + " Nach:" + destination);
    // The folders of the target were made by ask_target, the shared ones are made when a file
    // needs them. This stands outside the try block, so a failure here ends the copying by way of
    // InstallFiles instead of counting as one missing file.
    if (is_shared(line.code))
        ForceDirs(GetDestDir(line.code));
    // The shared directories are ours alone; in the target a file of that name may be the user's own.
    if (!is_shared(line.code) && !may_replace(destination, standing_of(destination, outcome.ours))) {
        // The record's entry for this file stays untouched, so a file that was changed since its
        // installation still counts as changed next time.
        outcome.kept << destination;
        return true;
    }
    try {
        const QByteArray installed = ExpandCopyFile(source, destination, checksum);
        outcome.installed << destination;
        // Noted only after the copy has succeeded, with what ExpandCopyFile returned for it, so
        // that standing_of can judge the file in a later run.
        if (!is_shared(line.code))
            outcome.ours.insert(destination, installed);
        return true;
    } catch (const Error& error) {
        outcome.missing << destination;
        return ask_yes_no(error.message() + ". Weitermachen?", Severity::error);
    }
}

void TSetupForm::CreatePMGroup(const QSet<QString>& installed) const {
    FileLines items = settings_.group_items;
    items.removeIf([&](const FileLine& item) {
        const QString path = GetDestDir(item.code) + item.name;
        // An entry needs a file that was copied in this run and is still there, so a file that the
        // user kept gets none. The paths are compared as text and must be put together exactly as
        // in install_file.
        return !installed.contains(path) || !QFileInfo(path).isFile();
    });
    // A group whose every item is missing would only be an empty menu.
    if (settings_.PMGroup.isEmpty() || (items.isEmpty() && !settings_.group_items.isEmpty()))
        return;
    TProgMan program_manager;
    program_manager.CreateGroup(settings_.PMGroup);
    for (const auto& [name, code] : items)
        program_manager.AddItem(GetDestDir(code) + name, name);
}

void TSetupForm::RunExtraSetup(ExtraSetup kind) {
    const Package package = package_of(kind);
    const QString announcement = QString("Setup führt jetzt die  %1 Installation aus. ").arg(package.name);
    show_message(announcement);

    QString prompt = QString("Bitte Installationspfad %1 (Ziel) angeben").arg(package.name);
    // Goes on until the package is found or the user cancels. Cancelling skips this package alone,
    // and finish_installation moves on to the next.
    while (const auto entered = directory_form_->AskDirectory(prompt, SourcePath_)) {
        const QString directory = AddBackslash(absolute_path(*entered));
        if (package.is_in(directory))
            return run_program(directory + package.program);
        show_message(
            QString("%1 setup nicht gefunden auf \"%2\". Bitte \"Ok\" drücken um nochmal zu versuchen.")
                .arg(package.name, *entered),
            Severity::error);
        prompt = announcement;
    }
}

void TSetupForm::run_program(const QString& program) {
    // Keeps the user from starting another action in this window while the other program runs. It
    // is enabled again before a failure is reported.
    setEnabled(false);
    const std::error_code failure = ExecAndWait(program);
    setEnabled(true);
    if (failure)
        show_message("Kann " + program + " nicht starten: " + QString::fromLocal8Bit(failure.message()),
                     Severity::error);
}

void TSetupForm::StartDeInstall() {
    Gauge1_->setValue(0);
    // The removal knows nothing of this window and reports through the two functions. It counts
    // file lines as the installation does, so the same maximum of the gauge fits both.
    remove_installation(settings_, TargetPath_,
                        {[this](const QString& text) { show_file(text); }, [this] { return advance(); }});
    enable_buttons();
}

void TSetupForm::show_file(const QString& text) {
    FileLabel_->setText(text);
    // setText only schedules a repaint, which would have to wait for the event loop while the file
    // is being worked on. This shows the name at once.
    FileLabel_->repaint();
}

bool TSetupForm::advance() {
    Gauge1_->setValue(Gauge1_->value() + 1);
    // Lets the gauge be drawn and a click on CloseBtn_ take effect. Other clicks get through as
    // well, so StartBtn_ and BitBtn1_ must be disabled during the work, or a second run could
    // start inside the first.
    QCoreApplication::processEvents();
    return isVisible();
}

std::unique_ptr<TSetupForm> open_installer(const QString& program_directory, const QStringList& arguments) {
    // The icon of the program that it installs, on its windows and boxes alike.
    QApplication::setWindowIcon(glyph_icon(Glyph::application));
    // Stays empty if something fails before the window is built, such as a missing settings file,
    // so the caller has to test the result.
    std::unique_ptr<TSetupForm> window;
    run_guarded([&] {
        const QString settings_file = AddBackslash(program_directory) + settings_file_name;
        if (!QFileInfo::exists(settings_file))
            throw Error("Failed to find Initialization file");
        // With fewer than three arguments value() gives an empty string, and the files come from
        // the program's own directory. The settings are read from there in either case;
        // disk_checksums later makes sure that they match the first disk.
        const QString source = arguments.value(source_argument);
        window = std::make_unique<TSetupForm>(read_file(settings_file),
                                              source.isEmpty() ? program_directory : source);
        window->show();
    });
    return window;
}

} // namespace orv
