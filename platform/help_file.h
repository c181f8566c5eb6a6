#pragma once

#include <QList>
#include <QString>

namespace orv {

/// The context number that the index carries.
constexpr int help_index_context = 0;

struct HelpTopic {
    QString title;
    QList<int> contexts;
    QString text; ///< Markdown, without the title
};

/// The topics of a help file, which is UTF-8 Markdown. A topic begins with a heading that lists its
/// context numbers, as in `# Gewerbebetrieb {18 39 40}`; `[Gewinn](#39)` links to it.
QList<HelpTopic> parse_help(const QByteArray& bytes);

/// The topic that carries the context number, or null.
const HelpTopic* find_topic(const QList<HelpTopic>& topics, int context);

} // namespace orv
