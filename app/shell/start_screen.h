#pragma once

#include <QPixmap>
#include <QWidget>

class QBoxLayout;

namespace orv {

class StartPicture;

/// The main window's ground before there is a result: the tiled background and, in the columns that
/// it leaves free, the picture or the About panel.
class StartScreen : public QWidget {
public:
    /// A bitmap that cannot be loaded, or whose tiles would not fit the start screen, is reported, and
    /// its background stays plain.
    StartScreen();

    /// The background is shaded while a dialog is open.
    void set_shaded(bool shaded);

    void show_about();
    void show_picture();

    /// Draws the picture for the next paint.
    void draw_ahead();

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void add_panel(QWidget& panel);
    void bitmap_malen(const QPixmap& bitmap);

    const QPixmap normal_bitmap_;
    const QPixmap shaded_bitmap_;
    bool shaded_ = false;
    QBoxLayout* row_;
    StartPicture* picture_;
    QWidget* about_ = nullptr;
};

} // namespace orv
