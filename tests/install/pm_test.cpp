/*
 * Checks the command texts that TProgMan sends and the error it throws for each refusal. The
 * fixture stands in for the server: it records a command, then accepts or refuses it by its
 * beginning.
 */
#include "install/pm.h"

#include "tests/install/failure_of.h"
#include "tests/support/window_test.h"

namespace orv {
namespace {

/// A client whose server notes every command and refuses those that begin with `refused_`.
class ProgMan : public testing::Test {
protected:
    QStringList sent_;
    QByteArray refused_ = "nothing";
    // The outer function opens the conversation, the inner one answers each command. It reads
    // refused_ at every call, so a test can change the refusal on a client that already exists.
    // The client is declared last because its functions use the two members above.
    TProgMan client_{[this] {
        return [this](const QByteArray& command) {
            sent_ << command;
            return !command.startsWith(refused_);
        };
    }};
};

TEST_F(ProgMan, SendsNamesAsTheyStand) {
    client_.CreateGroup("Steuer für 96");
    client_.AddItem("/a, %2/ORVMAIN", "Mein Programm");
    client_.DeleteItem("Mein Programm");
    client_.DeleteGroup("Steuer für 96");
    EXPECT_EQ(sent_, QStringList({"[CreateGroup(Steuer für 96)]", "[ShowGroup(Steuer für 96, 1)]",
                                  "[AddItem(/a, %2/ORVMAIN, \"Mein Programm\", /a, %2/ORVMAIN)]",
                                  "[DeleteItem(Mein Programm)]", "[DeleteGroup(Steuer für 96)]"}));
}

TEST_F(ProgMan, OnlyAddItemHasNoLengthLimit) {
    const QString path(300, 'x');
    // 300 characters are cut to 254 here, while AddItem sends its longer command whole.
    client_.SendCommand(path);
    client_.AddItem(path, "x");
    EXPECT_EQ(sent_, QStringList({QString(254, 'x'), "[AddItem(" + path + ", \"x\", " + path + ")]"}));
}

TEST_F(ProgMan, EachRefusalHasItsText) {
    const std::pair<const char*, const char*> cases[] = {
        {"[CreateGroup", "Could not create group. Group name: G"},
        {"[ShowGroup", "Could not show group. Group name: G"},
        {"[AddItem", "Could not add item. Item: I"},
        {"[DeleteItem", "Could not delete item. Item name: I"},
        {"[DeleteGroup", "Could not delete group. Group name: G"},
    };
    // The order lets each command be reached: a refusal throws and skips the rest, and
    // "[ShowGroup" is sent by CreateGroup itself.
    const auto use_every_command = [this] {
        client_.CreateGroup("G");
        client_.AddItem("/p", "I");
        client_.DeleteItem("I");
        client_.DeleteGroup("G");
    };
    for (const auto& [command, text] : cases) {
        refused_ = command;
        EXPECT_EQ(failure_of<EProgManError>(use_every_command), text);
    }
    // An empty conversation makes the constructor throw.
    EXPECT_EQ(failure_of<EProgManError>([] { TProgMan([] { return Conversation(); }); }),
              "Failed to establish DDE Link");
}

} // namespace
} // namespace orv
