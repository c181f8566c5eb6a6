/*
 * Feeds small settings files to read_settings and check_settings and compares the values read or
 * the exact text of the refusal. An empty text means that the settings were accepted.
 */
#include "install/settings.h"

#include "tests/install/failure_of.h"
#include "tests/support/window_test.h"

namespace orv {
namespace {

QString refusal_of(const QByteArray& bytes) {
    return failure_of([&] { check_settings(read_settings(bytes)); });
}

/// With a file on the disk, unless the settings list one of their own first.
QString name_refusal_of(const QByteArray& bytes) {
    return refusal_of(bytes + "\n[Disk1]\nEINS=i\n");
}

TEST(SetupSettings, DisksAreThoseUpToNumDisksThatListAFile) {
    const QByteArray disks =
        "[Disk10]\na=i\n[disk2]\na=i\n[Disk1]\na=i\n[Disk3]\n[Disk0]\na=i\n[Disk04]\na=i\n";
    // Without NumDisks only disk 1 counts. With 9, disk 2 joins despite its small letter, while 3
    // lists no file, 0 and 04 are not accepted and 10 is too high. The largest int adds just disk
    // 10.
    EXPECT_EQ(read_settings(disks).disks.keys(), QList<int>({1}));
    EXPECT_EQ(read_settings(disks + "[General]\nNumDisks=9").disks.keys(), QList<int>({1, 2}));
    EXPECT_EQ(read_settings(disks + "[General]\nNumDisks=2147483647").disks.keys(), QList<int>({1, 2, 10}));
}

TEST(SetupSettings, BackslashesInPathsReadAsSlashes) {
    const SetupSettings settings = read_settings("[General]\nDefaultDir=\\opt\\orv\n[SubDirs]\n0=A\\B\n");
    EXPECT_EQ(settings.DefaultDir, "/opt/orv");
    EXPECT_EQ(settings.SubDirs.value("0"), "A/B");
    EXPECT_EQ(settings.Program, "ZV Setup");
}

TEST(SetupSettings, ANameThatLeavesItsPlaceOrIsTooLongIsRefused) {
    // The length 13 keeps the zero byte inside the name, where a plain literal would end. In the
    // messages control characters show as "?" and backslashes as slashes.
    const std::pair<QByteArray, QString> inadmissible[] = {
        {"[Disk1]\n../a=i", "../a"},
        {"[Disk1]\n..=i", ".."},
        {"[Disk1]\n/etc/passwd=i", "/etc/passwd"},
        {"[Disk1]\nsub\\a=w", "sub/a"},
        {QByteArray("[Disk1]\na\0b=i", 13), "a?b"},
        {"[SubDirs]\n0=a\\..\\..", "a/../.."},
        {"[SubDirs]\n0=\\etc", "/etc"},
        {"[SubDirs]\n0=C:\\DOS", "C:/DOS"},
        {"[SubDirs]\n0=a\rExec=b", "a?Exec=b"},
        {"[PMGroup]\n../sh=i", "../sh"},
        {"[PMGroup]\na\", b=i", "a\", b"},
        {"[General]\nPMGroup=a)][DeleteGroup(b", "a)][DeleteGroup(b"},
        {"[General]\nPMGroup=a\rIcon=b", "a?Icon=b"},
    };
    for (const auto& [bytes, name] : inadmissible)
        EXPECT_EQ(name_refusal_of(bytes), "Der Name \"" + name + "\" in zvsetup.ini ist nicht zulässig.");

    // One character too many: passwort.cnf, with 12, is accepted further down.
    EXPECT_EQ(name_refusal_of("[Disk1]\npasswort.cnf2=i"),
              "Der Name \"passwort.cnf2\" in zvsetup.ini ist zu lang.");
    EXPECT_TRUE(name_refusal_of("[General]\nPMGroup=" + QByteArray(65, 'x')).endsWith("zu lang."));
    // A menu file's name holds 255 characters: "orvanta-", the group, and ".directory" or "-", the
    // item and ".desktop". An umlaut takes six of them.
    const std::pair<QByteArray, int> longest_groups[] = {
        {"", 39},
        {"[PMGroup]\nEINS=i\n", 39},
        {"[PMGroup]\nEINS=i\nZWÖLFZEICHEN=i\n", 36},
    };
    // With no item, 255 - 8 - 10 leaves 237, room for 39 umlauts of six. EINS leaves 255 - 8 - 1 -
    // 4 - 8 = 234, exactly 39. ZWÖLFZEICHEN takes 11 + 6 = 17 and leaves 221, so 36; the longest
    // item decides.
    for (const auto& [items, umlauts] : longest_groups) {
        const auto refusal_with = [&](int length) {
            return name_refusal_of(items + "[General]\nPMGroup=" + QString(length, u'Ä').toUtf8());
        };
        EXPECT_EQ(refusal_with(umlauts), "") << items.constData();
        EXPECT_EQ(refusal_with(umlauts + 1),
                  "Der Name \"" + QString(umlauts + 1, u'Ä') + "\" in zvsetup.ini ist zu lang.");
    }
    // Dots are refused only as a whole ".." part: "..a" and "a..b" pass, as do a comma and round
    // brackets in the group name.
    EXPECT_EQ(name_refusal_of(
                  "[Disk1]\npasswort.cnf=i\n..a=i\n[SubDirs]\n0=a..b\\c\n[General]\nPMGroup=Müller, (96)"),
              "");
}

TEST(SetupSettings, DamagedSettingsAreRefused) {
    const std::pair<QByteArray, QString> damaged[] = {
        {"[General]\nProgram=Orvanta\n", "Sie nennt keine Datei."},
        {"[Disk1]\n[Disk2]\nEINS=i\n", "Sie nennt keine Datei."},
        {"[Disk1]\nEINS=i\nORVMAIN-i\n", "Die Zeile \"ORVMAIN-i\" ist nicht von der Form Name=Wert."},
        {"\x93\x01G\xf5[Disk1]\nEINS=i\n",
         "Die Zeile \"\u201c?G\u00f5[Disk1]\" ist nicht von der Form Name=Wert."},
        {"[Disk1]\nEINS=x\n", "Die Datei \"EINS\" hat keinen bekannten Ort."},
        {"[Disk1]\nEINS=\n", "Die Datei \"EINS\" hat keinen bekannten Ort."},
        {"[Disk1]\nEINS=1\n[SubDirs]\n0=HILFE\n", "Die Datei \"EINS\" hat keinen bekannten Ort."},
        {"[Disk1]\nEINS=i\n[PMGroup]\nEINS=q\n", "Die Datei \"EINS\" hat keinen bekannten Ort."},
    };
    // These go through refusal_of, since the file that name_refusal_of adds would hide the case of
    // settings that name none.
    for (const auto& [bytes, fault] : damaged)
        EXPECT_EQ(refusal_of(bytes), "Die Datei zvsetup.ini ist beschädigt: " + fault) << bytes.constData();
    // A place is i, w, s or a key listed under SubDirs, here 0. Comment lines and empty lines are
    // no fault.
    EXPECT_EQ(refusal_of("[Disk1]\nA=i\nB=w\nC=s\nD=0\n; Name=Ort\n\n[SubDirs]\n0=HILFE\n"), "");
}

} // namespace
} // namespace orv
