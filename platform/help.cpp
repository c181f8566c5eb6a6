/*
 * Shows the help topics of one file in a single window, made at the first request and then reused.
 * show_help creates it if need be and calls present, which goes to the topic and brings the window
 * to the front. go_to and go_back keep a stack of visits whose last entry is the page on display,
 * and display renders that entry from Markdown. set_help_file must come first: without a path
 * show_help does nothing. An application-wide event filter keeps the window usable while modal
 * dialogs come and go.
 */
#include "platform/help.h"

#include "platform/error.h"
#include "platform/files.h"
#include "platform/focus_frame.h"
#include "platform/help_file.h"
#include "platform/messages.h"
#include "platform/screen_room.h"

#include <QApplication>
#include <QBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QWindow>

#include <memory>

namespace orv {
namespace {

constexpr QSize window_size(560, 620);
constexpr int page_margin = 14;
constexpr int paragraph_gap = 8;
constexpr int list_item_gap = 3;
constexpr int list_indent = 26;
constexpr int cell_padding = 4;

void space_paragraphs(QTextDocument& page) {
    for (QTextBlock block = page.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        if (cursor.currentTable())
            continue;
        QTextBlockFormat format = block.blockFormat();
        const int gap = block.textList() ? list_item_gap : paragraph_gap;
        // Headings below the first level get 16 above and 8 below, other paragraphs 8 and 8, list
        // items 3 and 3.
        format.setTopMargin(format.headingLevel() > 1 ? 2 * gap : gap);
        format.setBottomMargin(gap);
        cursor.setBlockFormat(format);
    }
}

/// Thin lines, and each heading aligned like its column.
void dress_table(QTextTable& table, const QColor& line_color) {
    QTextTableFormat format = table.format();
    format.setBorderCollapse(true);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderBrush(line_color);
    format.setCellSpacing(0);
    format.setCellPadding(cell_padding);
    format.setTopMargin(paragraph_gap);
    table.setFormat(format);
    for (int column = 0; column < table.columns(); ++column) {
        // The last row is the model: its block format, alignment included, is copied to the
        // heading of the same column.
        table.cellAt(0, column).firstCursorPosition().setBlockFormat(
            table.cellAt(table.rows() - 1, column).firstCursorPosition().blockFormat());
    }
}

void dress_page(QTextDocument& page, const QPalette& palette) {
    space_paragraphs(page);
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        if (auto* table = qobject_cast<QTextTable*>(frame))
            dress_table(*table, palette.color(QPalette::Mid));
    }
}

/// The help window. It has no parent, so that it outlives the dialog it was opened from.
class HelpWindow : public QWidget {
public:
    explicit HelpWindow(QList<HelpTopic> topics);

    void present(int context);
    int context() const { return visits_.last().context; }

private:
    struct Visit {
        int context = help_index_context;
        int scroll_position = 0;
    };

    QPushButton* add_button(QBoxLayout& row, const QString& name, const QString& caption,
                            std::function<void()> action);
    void go_to(int context);
    void go_back();
    void display(Visit visit);
    void follow_modal_dialog();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    const QList<HelpTopic> topics_;
    // Empty only until the first go_to, which present calls before it shows the window; context()
    // relies on that.
    QList<Visit> visits_;
    QTextBrowser* browser_ = new FocusFramed<QTextBrowser>(this);
    QPushButton* back_ = nullptr;
};

HelpWindow::HelpWindow(QList<HelpTopic> topics) : topics_(std::move(topics)) {
    setObjectName("HelpWindow");
    // An open help window alone does not keep the application running once its other windows are
    // closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    browser_->setObjectName("HelpText");
    browser_->setAccessibleName("Hilfetext");
    // The browser would otherwise try to load a link as a document. Links name a context in their
    // fragment instead: #12 leads to go_to(12).
    browser_->setOpenLinks(false);
    browser_->document()->setDocumentMargin(page_margin);
    browser_->document()->setIndentWidth(list_indent);
    connect(browser_, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { run_guarded([&] { go_to(link.fragment().toInt()); }); });

    auto* buttons = new QHBoxLayout;
    add_button(*buttons, "HelpIndex", "&Inhalt", [this] { go_to(help_index_context); });
    back_ = add_button(*buttons, "HelpBack", "&Zurück", [this] { go_back(); });
    buttons->addStretch();
    add_button(*buttons, "HelpClose", "&Schließen", [this] { close(); });

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addLayout(buttons);

    // At the right edge it covers least of the window that it explains.
    const QRect desktop = screen()->availableGeometry();
    resize(window_size.boundedTo(room_on_screen(*this)));
    const QMargins frame = frame_margins(*this);
    // QRect::right() is one less than the true edge, hence the 1. On a desktop from 0 to 1920, a
    // width of 560 and a frame of 1 on each side give x = 1358.
    move(desktop.right() + 1 - width() - frame.left() - frame.right(), desktop.top());
    qApp->installEventFilter(this);
}

QPushButton* HelpWindow::add_button(QBoxLayout& row, const QString& name, const QString& caption,
                                    std::function<void()> action) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    // Lets Enter press the focused button; Qt turns this on by itself only inside a QDialog.
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, guarded(std::move(action)));
    row.addWidget(button);
    return button;
}

void HelpWindow::present(int context) {
    go_to(context);
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    // Comes after show(), since the window has no native handle to attach before it is first
    // shown.
    follow_modal_dialog();
    raise();
    activateWindow();
}

void HelpWindow::go_to(int context) {
    const Visit next{find_topic(topics_, context) ? context : help_index_context};
    if (!visits_.isEmpty()) {
        // Must be read before display replaces the page. A visit to the topic already shown then
        // takes the place of the last one, so that Back never leads to the same page; topics are
        // compared, as two contexts may share one.
        visits_.last().scroll_position = browser_->verticalScrollBar()->value();
        if (find_topic(topics_, visits_.last().context) == find_topic(topics_, next.context))
            visits_.removeLast();
    }
    visits_ << next;
    display(next);
}

void HelpWindow::go_back() {
    // Needs at least two visits; display disables the button when only one is left.
    visits_.removeLast();
    display(visits_.last());
}

void HelpWindow::display(Visit visit) {
    const HelpTopic* found = find_topic(topics_, visit.context);
    const HelpTopic& topic = found ? *found : topics_.first();
    setWindowTitle(QApplication::applicationName() + " Hilfe: " + topic.title);
    browser_->setMarkdown("# " + topic.title + '\n' + topic.text);
    dress_page(*browser_->document(), palette());
    // Pages are laid out lazily, and the scroll bar reaches only as far as the layout has come.
    const int overhang = qCeil(browser_->document()->size().height()) - browser_->viewport()->height();
    // A page 1500.4 high in a view of 600 gives 901. The maximum must be set before the value,
    // which the scroll bar would otherwise cut down to the old range.
    browser_->verticalScrollBar()->setMaximum(std::max(overhang, 0));
    browser_->verticalScrollBar()->setValue(visit.scroll_position);
    browser_->setFocus();
    back_->setEnabled(visits_.size() > 1);
}

// A modal dialog blocks every window but those that are transient for it.
void HelpWindow::follow_modal_dialog() {
    QWindow* own = windowHandle();
    QWindow* modal = QGuiApplication::modalWindow();
    // Without a modal window this clears the transient parent. A dialog that belongs to the help
    // window itself is passed over, or each would be the other's parent.
    if (own && !(modal && own->isAncestorOf(modal)))
        own->setTransientParent(modal);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    const bool dialog_came = event->type() == QEvent::WindowBlocked && watched == windowHandle();
    const bool window_went =
        event->type() == QEvent::Hide && watched->isWindowType() && watched != windowHandle();
    if (dialog_came || window_went)
        follow_modal_dialog();
    // The filter sees the events of the whole application and must let them all through.
    return false;
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        close();
    else
        QWidget::keyPressEvent(event);
}

QString help_path;
std::unique_ptr<HelpWindow> help_window;

void create_help_window() {
    // If reading or parsing throws, no window is kept, and the next request tries again.
    QList<HelpTopic> topics = parse_help(read_file(help_path));
    if (topics.isEmpty())
        throw Error("Die Datei " + help_path + " enthält keine Hilfetexte");
    help_window = std::make_unique<HelpWindow>(std::move(topics));
    // No widget may outlive the application object.
    qAddPostRoutine(quit_help);
}

} // namespace

void set_help_file(const QString& path) {
    // Drops the window with its topics and visits, so that the next request reads the new file.
    help_window.reset();
    help_path = path;
}

void show_help(Help topic) {
    if (help_path.isEmpty())
        return;
    if (!help_window)
        create_help_window();
    help_window->present(topic.context);
}

void show_help_index() {
    show_help(Help{help_index_context});
}

std::optional<int> shown_help_context() {
    if (!help_window || !help_window->isVisible())
        return std::nullopt;
    return help_window->context();
}

void quit_help() {
    help_window.reset();
}

} // namespace orv
