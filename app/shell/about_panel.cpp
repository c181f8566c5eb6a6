/*
 * Builds the about panel and brings three ways of leaving it, the button, a mouse click and Esc,
 * together in one callback. The callback is wrapped by `guarded()` once, in the constructor, and
 * the handlers just call it. The panel does not hide itself: that is left to whoever supplied the
 * callback.
 */
#include "app/shell/about_panel.h"

#include "platform/glyphs.h"
#include "platform/messages.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace orv {
namespace {

constexpr int emblem_size = 96;
constexpr double product_name_scale = 3;

} // namespace

AboutPanel::AboutPanel(std::function<void()> dismiss) : dismiss_(guarded(std::move(dismiss))) {
    setObjectName("Panel3");
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    auto* emblem = new QLabel;
    emblem->setPixmap(glyph_icon(Glyph::application).pixmap(emblem_size));

    auto* product = new QLabel("Orvanta");
    QFont large("modern");
    // Taken from `fontInfo()`, which gives a point size even for a font set in pixels. A panel
    // font of 10 points makes the name 30 points high.
    large.setPointSizeF(fontInfo().pointSizeF() * product_name_scale);
    product->setFont(large);

    auto* ok = new QPushButton("OK");
    ok->setObjectName("OKButton");
    // Outside a dialog, a push button answers Enter only if it is an auto-default one.
    ok->setAutoDefault(true);
    connect(ok, &QPushButton::clicked, dismiss_);
    // Giving the panel the focus thus gives it to the button. Esc, which the button does not use,
    // still travels up to `keyPressEvent()`.
    setFocusProxy(ok);

    auto* column = new QVBoxLayout(this);
    const auto add_centred = [column](QWidget* widget) { column->addWidget(widget, 0, Qt::AlignHCenter); };
    column->addStretch();
    add_centred(emblem);
    add_centred(product);
    column->addSpacing(fontMetrics().height());
    add_centred(
        new QLabel("Die Unkenntnis der Steuergesetze befreit nicht von der Pflicht, Steuer zu zahlen"));
    add_centred(new QLabel("Die Kenntnis aber häufig  "));
    column->addSpacing(2 * fontMetrics().height());
    add_centred(ok);
    column->addStretch();
}

// Clicks on the labels arrive here too, as a plain label passes mouse events on to its parent.
void AboutPanel::mouseReleaseEvent(QMouseEvent*) {
    dismiss_();
}

void AboutPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        dismiss_();
    else
        QFrame::keyPressEvent(event);
}

} // namespace orv
