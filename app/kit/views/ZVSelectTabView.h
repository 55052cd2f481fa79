#pragma once

#include <QWidget>

class ZVSelectImageRangeView;

namespace zv {
class Label;
}

/// The playing song as a strip: a small picture with its title and artist beside it. In a strip too narrow for the
/// labels, such as a square in the play bar, the picture stands alone and nothing is painted behind it.
class ZVTabHorizontalView : public QWidget {
    Q_OBJECT

public:
    explicit ZVTabHorizontalView(QWidget* parent = nullptr);

    ZVSelectImageRangeView* const smallImageView;
    zv::Label* const labelTitle;
    zv::Label* const labelArtist;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    [[nodiscard]] bool hasRoomForLabels() const;
};

/// The playing song as one large picture under a line.
class ZVTabVerticalView : public QWidget {
    Q_OBJECT

public:
    explicit ZVTabVerticalView(QWidget* parent = nullptr);

    ZVSelectImageRangeView* const lagerImageView;
};

/// The main window's panel for the playing song's picture, whose button leads to the full-screen player.
class ZVSelectTabView : public QWidget {
    Q_OBJECT

public:
    explicit ZVSelectTabView(QWidget* parent = nullptr);

    /// A null image, or a file that cannot be read, shows the placeholder.
    void setSingerImage(const QImage& image);
    void setSingerImageFile(const QString& path);

    ZVTabHorizontalView* const horizontalView;

Q_SIGNALS:
    /// The window should toggle its full-screen mode.
    void mouseClick();
};
