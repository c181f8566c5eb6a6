#pragma once

#include "install/settings.h"

#include <QDialog>

#include <memory>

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
    TSetupForm(SetupSettings settings, const QString& source_directory);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void create_controls();
    QLayout* create_buttons();
    void FormCreate();
    void FormActivate();
    void CountFiles();

    void StartBtnClick();
    void BitBtn1Click();
    void TargetBtnClick();
    void set_target(const QString& path);
    void disable_buttons();
    void enable_buttons();

    QString GetDestDir(QChar code) const;
    static QString GetSourceName(const QString& name);

    void InstallFiles();
    bool CheckDisk(int number, const FileLines& lines) const;

    /// False if the copy failed and the user does not want to go on.
    bool install_file(const FileLine& line);

    void CreatePMGroup() const;
    void RunExtraSetup(ExtraSetup kind);
    void run_program(const QString& program);

    void StartDeInstall();
    void DeletePMGroup() const;

    void show_file(const QString& text);

    /// Counts one file and lets the events run; false if the window has been closed.
    bool advance();

    const SetupSettings settings_;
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
