#include "app/printing/text_printing.h"

#include "app/store/case_store.h"

#include <QWidget>

#include <algorithm>

namespace orv {
namespace {

constexpr int left_edge_mm = 20;

/// Keeps the arithmetic in range whatever a hand-edited configuration holds.
constexpr double widest_indent_mm = 1000;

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

} // namespace

std::vector<Page> lay_out_lines(const QStringList& lines, const Paper& paper) {
    const auto indent_mm =
        static_cast<int>(std::clamp(config_values[C::Linker_rand], -widest_indent_mm, widest_indent_mm));
    PrintState state = print_init(paper);
    for (const QString& line : lines)
        print_line(state, line, indent_mm);
    return state.pages;
}

void print_lines(const QString& title, const QStringList& lines) {
    print_pages(title, lay_out_lines(lines, printer_paper()));
}

void print_window(QWidget& window) {
    print_picture(window.windowTitle(), window.grab().toImage());
}

} // namespace orv
