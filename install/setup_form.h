#pragma once

#include "install/record.h"
#include "install/settings.h"

#include <QDialog>
#include <QSet>

#include <memory>
#include <optional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace orv {

class TDirectoryForm;

/// The further packages whose own set-up programs can follow ours.
enum class ExtraSetup { database_engine, sql_drivers, report_writer };

/// The installer's main window, which installs and removes what the settings file lists.
class TSetupForm : public QDialog {
public:
    /// For the bytes of the settings file.
    TSetupForm(const QByteArray& settings_file, const QString& source_directory);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void create_controls();
    QLayout* create_buttons();
    void FormCreate();
    void FormActivate();
    void CountFiles();

    /// What an installation has done with the files of the settings so far.
    struct Outcome {
        InstalledFiles ours;     ///< the target's record
        QSet<QString> installed; ///< what this installation put in place
        QStringList missing;     ///< what it could not install
        QStringList kept;        ///< what it did not install, since the user kept a file of that name
    };

    void StartBtnClick();
    void BitBtn1Click();
    void TargetBtnClick();
    /// The target step, with settings that have been checked.
    void ask_target();
    void set_target(const QString& path);
    bool is_on_disk(const QString& directory) const;
    void disable_buttons();
    void enable_buttons();

    QString GetDestDir(QChar code) const;
    static QString GetSourceName(const QString& name);

    void InstallFiles();
    bool CheckDisk(int number, const FileLines& lines) const;
    /// Whether the disk with these lines is in the drive: its second file, or its only one, is there.
    bool is_in_drive(const FileLines& lines) const;

    /// The checksums of the files on the disk that is in the drive; for the first disk also checks the
    /// settings file. Nothing, after a message, if the disk is damaged.
    std::optional<QHash<QString, QByteArray>> disk_checksums(bool is_first) const;

    /// Copies the files of every disk; false if the installation was ended on the way.
    bool copy_files(Outcome& outcome);

    /// Installs one file and notes in the outcome what became of it; false if the user does not want to
    /// go on.
    bool install_file(const FileLine& line, const QByteArray& checksum, Outcome& outcome);
    /// `unrecorded` says why the record could not be written, if it could not.
    void finish_installation(const Outcome& outcome, const QString& unrecorded);

    /// Makes items only for the files that this installation put in place.
    void CreatePMGroup(const QSet<QString>& installed) const;
    void RunExtraSetup(ExtraSetup kind);
    void run_program(const QString& program);

    void StartDeInstall();

    void show_file(const QString& text);

    /// Counts one file and lets the events run; false if the window has been closed.
    bool advance();

    const SetupSettings settings_;
    const QByteArray settings_checksum_;
    const QString SourcePath_;
    QString TargetPath_;
    QString WindowsDir_;
    QString SystemDir_;
    int TotalFiles_ = 0;
    bool TargetCancelled_ = false;

    TDirectoryForm* directory_form_;
    QLabel* TitleLabel_ = nullptr;
    QLabel* VersionLabel_ = nullptr;
    QLabel* CopyrightLabel_ = nullptr;
    QLabel* TargetPanel_ = nullptr;
    QLabel* FileLabel_ = nullptr;
    QProgressBar* Gauge1_ = nullptr;
    QPushButton* StartBtn_ = nullptr;
    QPushButton* BitBtn1_ = nullptr;
    QPushButton* CloseBtn_ = nullptr;
};

/// Shows the main window for the settings file in the program's directory, or reports why it cannot and
/// gives null. The source is the second argument after the program's name, by default that directory.
std::unique_ptr<TSetupForm> open_installer(const QString& program_directory, const QStringList& arguments);

} // namespace orv
