/*
 * Turns operations on groups and items into bracketed text commands and sends them over the
 * conversation opened by the constructor. A refused command becomes an EProgManError, except in
 * ShowGroup and SendCommand, which return the answer. Item commands act on the group shown last,
 * so CreateGroup or ShowGroup has to come before them.
 */
#include "install/pm.h"

namespace orv {
namespace {

constexpr qsizetype command_buffer_size = 255;

} // namespace

QByteArray MakePChar(const QString& text, qsizetype max_length) {
    // The cut is made before the conversion, so a limit of 255 leaves 254 UTF-16 units, which may
    // take more bytes in UTF-8.
    return text.left(max_length - 1).toUtf8();
}

TProgMan::TProgMan(const Connector& connector) {
    Connect(connector);
}

void TProgMan::Connect(const Connector& connector) {
    conversation_ = connector();
    if (!conversation_)
        throw EProgManError("Failed to establish DDE Link");
}

bool TProgMan::SendCommand(const QString& command) {
    return conversation_(MakePChar(command, command_buffer_size));
}

void TProgMan::CreateGroup(const QString& name) {
    if (!SendCommand(QString("[CreateGroup(%1)]").arg(name)))
        throw EProgManError("Could not create group. Group name: " + name);
    // Makes the new group the current one, so that items added next land in it.
    if (!ShowGroup(name))
        throw EProgManError("Could not show group. Group name: " + name);
}

bool TProgMan::ShowGroup(const QString& name) {
    return SendCommand(QString("[ShowGroup(%1, 1)]").arg(name));
}

void TProgMan::DeleteGroup(const QString& name) {
    if (!SendCommand(QString("[DeleteGroup(%1)]").arg(name)))
        throw EProgManError("Could not delete group. Group name: " + name);
}

// Both texts are filled in by one call of arg, so a "%2" inside a path stays as it is.
void TProgMan::AddItem(const QString& command_line, const QString& caption) {
    // Not through SendCommand: two paths outgrow its limit.
    if (!conversation_(QString("[AddItem(%1, \"%2\", %1)]").arg(command_line, caption).toUtf8()))
        throw EProgManError("Could not add item. Item: " + caption);
}

void TProgMan::DeleteItem(const QString& caption) {
    if (!SendCommand(QString("[DeleteItem(%1)]").arg(caption)))
        throw EProgManError("Could not delete item. Item name: " + caption);
}

} // namespace orv
