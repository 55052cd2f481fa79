#pragma once

#include "app/songs/row/SongRowView.h"

#include <QWidget>

/// The mini player's window as a surface: dark, borderless, above other windows, with round corners. Whatever its
/// children paint is cut to those corners, smoothly under a compositor and by the window's shape without one.
class ContentView : public QWidget {
    Q_OBJECT

public:
    static constexpr QColor kBackground = SongRowView::kBackground;

    ContentView();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateShape();

    QWidget* const rim_;
    bool isTranslucent_ = true;
};
