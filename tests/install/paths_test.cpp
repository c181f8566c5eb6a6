/*
 * Creates nested directories from a path with a trailing slash, then shows that a file is no
 * directory and cannot be the parent of one.
 */
#include "install/paths.h"

#include "tests/install/failure_of.h"
#include "tests/platform/setup/setup_test.h"

namespace orv {
namespace {

using Paths = SetupTest;

TEST_F(Paths, ForceDirsCreatesTheParentsOrSaysWhatItCannot) {
    ForceDirs(temp_path("A/B/C/"));
    EXPECT_TRUE(DirExists(temp_path("A/B/C")));
    EXPECT_TRUE(DirExists("/"));

    const QString file = put("file", "");
    EXPECT_FALSE(DirExists(file));
    EXPECT_EQ(failure_of([&] { ForceDirs(file + "/D"); }), "Kann Verzeichnis " + file + "/D nicht erstellen");
}

} // namespace
} // namespace orv
