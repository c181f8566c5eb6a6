#include "platform/files.h"

#include "platform/error.h"
#include "tests/support/full_disk.h"
#include "tests/support/window_test.h"

#include <QDir>

namespace orv {

using Files = WindowTest;

TEST_F(Files, AWriteThatFailsAtAnyByteLeavesTheOldFileAndNoOther) {
    const QString path = temp_path("alt");
    replace_file(path, "alt");
    const auto write = [&](int size, int room) {
        const FullDisk full(room);
        replace_file(path, QByteArray(size, 'x'));
    };
    // Qt holds a case file back in its buffer, and writes a long listing through.
    for (const auto& [size, step] : {std::pair(5000, 1), std::pair(40000, 199)}) {
        for (int room = size - 1; room >= 0; room -= step) {
            ASSERT_THROW(write(size, room), Error) << room;
            ASSERT_EQ(read_file(path), "alt") << room;
            ASSERT_EQ(QDir(temp_path()).entryList(QDir::Files | QDir::Hidden), QStringList{"alt"}) << room;
        }
    }
}

} // namespace orv
