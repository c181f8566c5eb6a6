#pragma once

#include "platform/error.h"
#include "platform/setup/program_manager.h"

namespace orv {

/// The text in UTF-8, cut so that its characters and a terminating zero number at most `max_length`.
QByteArray MakePChar(const QString& text, qsizetype max_length);

/// The Program Manager cannot be reached, or it refused a command.
class EProgManError : public Error {
public:
    using Error::Error;
};

/// The client that creates and deletes a group and its items; the link is open for as long as it lives.
class TProgMan {
public:
    using Connector = std::function<Conversation()>;

    explicit TProgMan(const Connector& connector = connect_to_program_manager);

    /// Sends at most 254 characters; true if the command was accepted.
    bool SendCommand(const QString& command);

    void CreateGroup(const QString& name);

    /// Makes it the group that the item commands mean; false if there is no such group.
    bool ShowGroup(const QString& name);

    void DeleteGroup(const QString& name);
    void AddItem(const QString& command_line, const QString& caption);
    void DeleteItem(const QString& caption);

private:
    void Connect(const Connector& connector);

    Conversation conversation_;
};

} // namespace orv
