#include "app/printing/text_printing.h"

#include "app/store/case_store.h"
#include "platform/error.h"

#include <QWidget>

#include <algorithm>

namespace orv {
namespace {

constexpr int left_edge_mm = 20;

/// Keeps the arithmetic in range whatever a hand-edited configuration holds.
constexpr double widest_indent_mm = 1000;

/// A page whose longest line would need a smaller font than this is not printed: it would be hard to read.
constexpr double smallest_size = 0.5;

struct PrintState {
    std::size_t lines_per_page;
    std::vector<Page> pages;
};

PrintState print_init(const Paper& paper) {
    return {static_cast<std::size_t>(std::max(paper.printable.height() / cell_height, 1)), {Page()}};
}

/// A page is begun only when there is a line for it.
void print_line(PrintState& state, const QString& text, int indent_mm) {
    if (state.pages.back().size() == state.lines_per_page)
        state.pages.emplace_back();
    Page& page = state.pages.back();
    const int line_no = static_cast<int>(page.size());
    page.push_back({QPoint((left_edge_mm + indent_mm) * units_per_mm, line_no * cell_height), text});
}

/// The lines of a page share one font, at the usual size unless the longest would not end within the
/// printable area then. Throws an `Error` that says why when the page cannot be printed whole.
void fit_width(Page& page, int printable_width, int indent_mm) {
    double widest = 0;
    for (const PlacedText& line : page)
        widest = std::max(widest, box_of(line).width());
    if (widest == 0)
        return;
    const int left = page.front().top_left.x();
    if (left >= 0 && left + widest <= printable_width)
        return;
    const double size = (printable_width - left) / widest;
    if (left < 0 || size < smallest_size)
        throw Error(QString("Eine Zeile von %1 Zeichen passt bei einem linken Rand von %2 mm nicht auf das "
                            "Papier, auch nicht in halber Schriftgröße.")
                        .arg(qRound(widest / cell_width))
                        .arg(indent_mm));
    for (PlacedText& line : page)
        line.size = size;
}

} // namespace

std::vector<Page> lay_out_lines(const QStringList& lines, const Paper& paper) {
    const auto indent_mm =
        static_cast<int>(std::clamp(config_values[C::Linker_rand], -widest_indent_mm, widest_indent_mm));
    PrintState state = print_init(paper);
    for (const QString& line : lines)
        print_line(state, line, indent_mm);
    for (Page& page : state.pages)
        fit_width(page, paper.printable.width(), indent_mm);
    return state.pages;
}

void print_lines(const QString& title, const QStringList& lines) {
    print_pages(title, lay_out_lines(lines, printer_paper()));
}

void print_window(QWidget& window) {
    print_picture(window.windowTitle(), window.grab().toImage());
}

} // namespace orv
