/*
 * Runs a small wage tax calculation and checks what its journal leaves in a file, hands to a
 * spooler or tells the user on stderr. JournalTest moves the process into a directory of its own
 * and points PATH there, so a test decides whether a program named lp exists and how it ends.
 * PrintedJournal puts the real PATH back and prints through a server of its own. One Journal lives
 * through all the runs of a test, so its open file and the failures it has already reported carry
 * over from run to run. Working directory, PATH and child processes belong to the whole process,
 * so these tests cannot share one in parallel.
 */
#include "calc/report/stream_writer.h"
#include "calc/wage_tax/wage_tax.h"
#include "tests/support/own_print_server.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <sstream>
#include <thread>

#include <sys/wait.h>

namespace orv::calc {
namespace {

namespace fs = std::filesystem;
using testing::Each;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

// Reads in binary, so that the \r\r\n endings can be compared byte for byte. A file that cannot be
// opened gives an empty string, just like an empty one.
std::string content(const fs::path& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
}

/// The jobs that a stand-in spooler has printed into the current directory, once there are `count`.
std::vector<std::string> printed_jobs(std::size_t count) {
    std::vector<std::string> jobs;
    // Gives up after some 30 seconds and returns what is there, so the result can hold fewer than
    // count jobs.
    for (int attempt = 0; attempt < 3000 && jobs.size() < count; ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        // Each pass reads the directory afresh; without this a job seen twice would count twice.
        jobs.clear();
        for (const fs::directory_entry& entry : fs::directory_iterator("."))
            if (entry.path().filename().string().starts_with("printed."))
                jobs.push_back(content(entry.path()));
    }
    return jobs;
}

/// Waits until a spooler has ended, and leaves it to the journal to learn how.
void await_ended_job() {
    for (int attempt = 0; attempt < 3000; ++attempt) {
        // Zeroed because waitid also returns 0 when no child has ended yet, and then si_pid tells
        // the two apart. WNOWAIT leaves the child to be reaped, so the journal can still collect
        // its exit code.
        siginfo_t ended{};
        if (waitid(P_ALL, 0, &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid != 0)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

/// Works in an empty directory, which is also the only place where a spooler is looked for.
class JournalTest : public testing::Test {
protected:
    // Values for W::Erm_journal; with 0 no file is opened.
    static constexpr double to_file = 1;
    static constexpr double to_printer = 2;

    JournalTest() {
        // mkdtemp writes the final name over the X's in directory_ itself, so the lines after this
        // one and the destructor use the real path.
        fs::current_path(mkdtemp(directory_.data()));
        setenv("PATH", directory_.c_str(), 1);
        work_area_[W::Erm_jahr] = work_area_.tax_year_code = 6;
        work_area_[W::Erm_zeitraum] = 1;
        work_area_[W::Erm_steuerklasse] = 6;
        // 5502 less 100 is 5402, which the tariff takes at 5400. The tax on it is 1026, the figure
        // that run expects each time.
        work_area_[W::Erm_bruttolohn] = 5502;
        work_area_[W::Erm_freibetrag] = 100;
        work_area_[W::Erm_kist_prozent] = 9;
    }

    ~JournalTest() override {
        setenv("PATH", search_path_.c_str(), 1);
        // Leaves the directory before it is removed, and returns to the place where the next test
        // starts.
        fs::current_path(start_directory_);
        fs::remove_all(directory_);
    }

    void install_spooler(const std::string& commands) {
        // The script puts the real PATH back first, since cat and mv would not be found in the
        // test's directory. The temporary stream closes at the end of the statement, so the script
        // is complete before it can be started.
        std::ofstream("lp") << "#!/bin/sh\nPATH='" << search_path_ << "'\n" << commands << "\n";
        fs::permissions("lp", fs::perms::owner_all);
    }

    /// Returns what the user is told.
    std::string run(double target) {
        work_area_[W::Erm_journal] = target;
        // Cleared so that 1026 can only come from this run. It is expected whatever happens to the
        // journal: a failed file or printer must not disturb the tax.
        work_area_[W::Erm_lohnsteuer] = 0;
        testing::internal::CaptureStderr();
        wage_tax_run(work_area_, config_, *journal_);
        EXPECT_EQ(work_area_[W::Erm_lohnsteuer], 1026);
        return testing::internal::GetCapturedStderr();
    }

    const fs::path start_directory_ = fs::current_path();
    // A copy, because the constructor's setenv may invalidate the pointer that getenv returned.
    // Like the start directory it is taken before the constructor's body changes anything.
    const std::string search_path_ = std::getenv("PATH");
    std::string directory_ = fs::temp_directory_path() / "orvanta-journal-XXXXXX";
    WorkArea work_area_;
    Config config_;
    std::optional<Journal> journal_{std::in_place};
};

TEST_F(JournalTest, AppendsEachBlockAtOnceToTheFileItOpenedFirst) {
    // The figures follow from the set-up: 9 % of 1026 is 92.34, and 5502 - 1026 - 92.34 = 4383.66
    // is paid out. Lines end in \r\r\n except the one for the Steuerfreibetrag, which has a single
    // \r.
    const std::string block = "Name: \r\r\n"
                              "Zahlungsmonat/Jahr: \r\r\n"
                              "Jahr=1996                       Steuer-Brutto =   5502.00\r\r\n"
                              "Zeitraum=Jahr                   Steuerklasse  =6\r\r\n"
                              "Steuerfreibetrag  =    100.00\r\n"
                              "Alter=Unter 64 Jahre            Rentenversicherungspflicht=Nein\r\r\n"
                              "Kirchensteuer Prozent =  9.00   Krankenkasse Prozent= 0.00 \r\r\n"
                              "..........................................\r\r\n"
                              "Massgebender Arbeitslohn  :   5402.00   Auszahlungsbetr.:   4383.66\r\r\n"
                              "Zu versteuerndes Einkommen:   5400.00   Krankenkasse    :      0.00\r\r\n"
                              "Lohnsteuer                :   1026.00   Arbeitslosenvers:      0.00\r\r\n"
                              "Kirchensteuer             :     92.34   Rentenvers.     :      0.00\r\r\n"
                              "Solidarit\x84tszuschlag      :      0.00   Pflegevers.     :      0.00\r\r\n"
                              "Kindergeld                :      0.00\r\r\n"
                              "------------------------------------------\r\r\n";
    run(0);
    EXPECT_FALSE(fs::exists("erm.jou"));
    std::ofstream("erm.jou") << "earlier\r\n";
    EXPECT_EQ(run(to_file), "");
    // Changing the directory between two blocks shows that the journal stays with the file it
    // opened and does not look up the name again. The file is read while the journal still exists,
    // so each block must have been written out by the end of its run.
    fs::create_directory("elsewhere");
    fs::current_path("elsewhere");
    run(to_file);
    EXPECT_EQ(content("../erm.jou"), "earlier\r\n" + block + block);
}

TEST_F(JournalTest, AFileThatCannotBeWrittenIsReportedOnce) {
    // A directory of that name makes the opening fail, whatever rights the test runs with.
    fs::create_directory("erm.jou");
    EXPECT_THAT(run(to_file), HasSubstr("Kann in Datei erm.jou nicht schreiben"));
    EXPECT_EQ(run(to_file), "");

    // Once the obstacle is gone, the next block opens the file without a word. This success also
    // ends the silence, so a later failure is reported again.
    fs::remove("erm.jou");
    EXPECT_EQ(run(to_file), "");
    EXPECT_THAT(content("erm.jou"), HasSubstr("Lohnsteuer"));

    // A missing printer closes the file, which then turns out to be on a full disk.
    EXPECT_THAT(run(to_printer), HasSubstr("Drucker"));
    EXPECT_EQ(run(to_printer), "");
    fs::remove("erm.jou");
    // /dev/full can be opened, but writing to it fails, so this reaches the error after the
    // opening.
    fs::create_symlink("/dev/full", "erm.jou");
    EXPECT_THAT(run(to_file), HasSubstr("Kann in Datei erm.jou nicht schreiben"));
}

TEST_F(JournalTest, PrintsEachBlockAsAJobOfItsOwn) {
    // The job gets its final name by a rename once it is complete, so printed_jobs cannot read
    // half of one. $$ is the shell's process number and keeps the jobs apart.
    install_spooler("cat > job.$$ && mv job.$$ printed.$$");
    config_[C::Linker_rand] = 2;
    EXPECT_EQ(run(to_printer), "");
    const std::vector<std::string> first = printed_jobs(1);
    ASSERT_EQ(first.size(), 1U);
    // The margin of two blanks stands before the text and again before the line end, hence the
    // extra blanks here and in the last line. The \x84 of the file becomes {, its place in the
    // German 7-bit character set.
    EXPECT_THAT(first[0], StartsWith("  Name:   \r\r\n"));
    EXPECT_THAT(first[0], HasSubstr("\n  Solidarit{tszuschlag"));
    EXPECT_THAT(first[0], EndsWith("---  \r\r\n"));
    EXPECT_EQ(run(to_printer), "");
    EXPECT_THAT(printed_jobs(2), Each(first[0]));
}

TEST_F(JournalTest, AFailingSpoolerIsReportedOnceUntilAJobIsPrinted) {
    // Only this test's spoolers may end from here on.
    while (waitpid(-1, nullptr, 0) > 0) {
    }
    std::string messages;
    // A job's end is known only at the next block.
    for (const char* exit_code : {"1", "1", "1", "0", "0", "1", "1"}) {
        install_spooler(std::string("cat > /dev/null; exit ") + exit_code);
        messages += run(to_printer);
        // Without this wait the next run might find the spooler still busy and learn its result
        // one block later, which would shift the messages.
        await_ended_job();
    }
    // The second run learns of the first failure and reports it; the third and fourth learn of
    // more and stay silent. The fifth and sixth learn of the two successes, so the seventh reports
    // the failure of the sixth job.
    EXPECT_EQ(messages, "Journal auf Drucker: Kann in Datei erm.jou nicht schreiben\n"
                        "Journal auf Drucker: Kann in Datei erm.jou nicht schreiben\n");
}

/// The journal through the system's spooler, on a print server of the test's own.
class PrintedJournal : public JournalTest {
protected:
    PrintedJournal() {
        setenv("PATH", search_path_.c_str(), 1);
        // Started here and not in a member initialiser, which would run while PATH still points to
        // the empty directory.
        server_.emplace();
    }

    /// What the user is told while the journal is asked until no block is left with the spooler.
    std::string answers() {
        testing::internal::CaptureStderr();
        // The limit has to be longer than Spooler::patience, or the loop would stop before a
        // silent spooler is given up.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(90);
        while (journal_->look_at_printer() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return testing::internal::GetCapturedStderr();
    }

    std::optional<OwnPrintServer> server_;
};

TEST_F(PrintedJournal, AFailedBlockIsToldAsSoonAsTheSpoolerHasAnswered) {
    server_->make_default(OwnPrintServer::taking);
    EXPECT_EQ(run(to_printer), "");
    EXPECT_EQ(answers(), "");
    ASSERT_EQ(server_->documents().size(), 1U);
    EXPECT_THAT(server_->documents()[0], HasSubstr("Lohnsteuer                :   1026.00"));

    server_->make_default(OwnPrintServer::refusing);
    EXPECT_EQ(run(to_printer), "");
    // Here the message comes from look_at_printer, with no further block needed to bring it out.
    EXPECT_EQ(answers(), "Journal auf Drucker: Kann in Datei erm.jou nicht schreiben\n");
}

TEST_F(PrintedJournal, ASpoolerWhoseServerDoesNotAnswerIsGivenUp) {
    server_->make_default(OwnPrintServer::taking);
    server_->pause();
    // Taken before the block is handed over, so that the whole wait is measured.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(run(to_printer), "");
    EXPECT_EQ(answers(), "Journal auf Drucker: Kann in Datei erm.jou nicht schreiben\n");
    EXPECT_GE(std::chrono::steady_clock::now() - start, Spooler::patience);
}

TEST(StreamWriter, EncodesForThePrinter) {
    Config config;
    config[C::Linker_rand] = 2e9;
    StreamWriter plain(config, OutputTarget::printer);
    plain.stream_write("\x81@\xdd\x01");
    // The margin of 2e9 is held at 255 blanks. Of the text, \x81 becomes }, @ becomes a blank,
    // \xdd becomes @, and the control character passes unchanged.
    EXPECT_EQ(plain.bytes(), std::string(255, ' ') + "} @\x01");

    config[C::Druckertyp] = 5;
    StreamWriter postscript(config, OutputTarget::printer);
    postscript.stream_write("\x81\x15");
    postscript.stream_line("a");
    postscript.stream_write("b");
    // Each piece is placed by its own coordinates, and characters above 127 are written as octal
    // escapes. Two characters move x by 2 * 7.20 from 20.00 to 34.40; the end of the line takes x
    // back to 20.00 and y down by 16. The margin, still set, adds no blanks here.
    EXPECT_EQ(postscript.bytes(), "20.00 760.00 m\r\r\n(\\362\\247) s\r\r\n"
                                  "34.40 760.00 m\r\r\n(a) s\r\r\n"
                                  "20.00 744.00 m\r\r\n(b) s\r\r\n");
}

} // namespace
} // namespace orv::calc
