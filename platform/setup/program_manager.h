#pragma once

#include <QByteArray>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace orv {

/// An open link to a command server: executes one command, given in UTF-8, and tells whether it was accepted.
using Conversation = std::function<bool(const QByteArray& command)>;

/// A link to the Program Manager, which keeps each group as a submenu of the desktop's application menu,
/// in the user's XDG folders. Empty when there is no place for one. The commands:
///
///     [CreateGroup(name)]                creates the group if it is new and makes it the active one
///     [ShowGroup(name, 1)]               makes it the active one; refused if there is no such group
///     [DeleteGroup(name)]                deletes it with its items
///     [AddItem(file, "caption", file)]   adds a program or a document to the active group, with the
///                                        picture file.png beside it, if there is one, as its icon
///     [DeleteItem(caption)]              deletes an item of the active group
///
/// Deleting what is already gone is accepted.
Conversation connect_to_program_manager();

/// An item of a group in the menu: its caption, and the folder of the program or document that it opens,
/// empty where its file cannot be read.
struct MenuItem {
    QString caption;
    QString folder;
};

/// The items of the group as the menu holds them, by their captions; nothing where there is no such
/// group.
std::optional<QList<MenuItem>> items_of_group(const QString& group);

/// Whether the menu's file names have room for a group of that name with items of those captions. They
/// spell every character but an ASCII letter or digit in hexadecimal, an umlaut in six characters.
bool menu_has_room(const QString& group, const QStringList& captions);

} // namespace orv
