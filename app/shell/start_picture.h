#pragma once

#include <QFont>
#include <QPixmap>
#include <QWidget>

namespace orv {

/// The picture of the start screen: a filled-in return, drawn at any size in the palette's colours. It is
/// drawn once for each size, palette and font, and shown again as often as the start screen is repainted.
class StartPicture : public QWidget {
public:
    StartPicture();

    /// Draws the picture for the present size, palette and font, unless that is done.
    void draw_ahead();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap drawing_;
    qint64 palette_of_drawing_ = 0;
    QFont font_of_drawing_;
};

} // namespace orv
