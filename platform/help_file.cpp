/*
 * Turns the bytes of a help file into topics, line by line, and looks a topic up by its context
 * number.
 */
#include "platform/help_file.h"

#include "platform/files.h"

#include <QRegularExpression>

#include <algorithm>

namespace orv {

QList<HelpTopic> parse_help(const QByteArray& bytes) {
    // A heading without numbers in braces, such as "# Steuern", does not match and becomes text of
    // the topic before it.
    const QRegularExpression heading(R"(^# (.+) \{([0-9 ]+)\} *$)");
    QList<HelpTopic> topics;
    for (const QByteArray& line : split_lines(bytes)) {
        const QString text = QString::fromUtf8(line);
        if (const auto match = heading.match(text); match.hasMatch()) {
            HelpTopic& topic = topics.emplace_back();
            topic.title = match.captured(1);
            for (const QString& number : match.captured(2).split(' ', Qt::SkipEmptyParts))
                topic.contexts << number.toInt();
        } else if (!topics.isEmpty()) {
            topics.last().text += text + '\n';
        }
    }
    return topics;
}

const HelpTopic* find_topic(const QList<HelpTopic>& topics, int context) {
    const auto found = std::ranges::find_if(
        topics, [context](const HelpTopic& topic) { return topic.contexts.contains(context); });
    // Points into the caller's list, so it holds only until that list changes or goes.
    return found == topics.end() ? nullptr : &*found;
}

} // namespace orv
