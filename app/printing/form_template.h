#pragma once

// form.out: a section for each page of the official forms, with a title line and then one line
// "x y w letter slot" for each printed item.

#include "platform/page.h"

#include <QByteArray>

namespace orv {

inline const QString form_template_file = QStringLiteral("form.out");

/// The arrays of the case store, in the order of their letters "a" to "e" and "s".
enum class FormSource { taxpayer_value, wife_value, taxpayer_result, wife_result, joint_value, case_text };

/// One printed item; its measures are millimetres.
struct FormField {
    int x; ///< where a text begins and where a number ends
    int y;
    int box_width; ///< from one character to the next; 0 for none
    FormSource source;
    std::size_t slot;
    bool ends_early; ///< a number in lower case leaves three places free
};

/// The fields of a page, each with a slot that its array has. Throws an `Error` that names the first
/// bad line, or the missing section.
std::vector<FormField> parse_form_page(const QByteArray& bytes, const QString& page_code);

/// The fields with the values in the case store, shifted by `offset` millimetres.
Page fill_form_page(const std::vector<FormField>& fields, QPointF offset);

} // namespace orv
