#pragma once

#include <QWidget>

namespace orv {

/// The picture of the start screen: a filled-in return, drawn at any size in the palette's colours.
class StartPicture : public QWidget {
public:
    StartPicture();

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orv
