#pragma once

#include "platform/Timer.h"

#include <QWidget>

/// The sign that an item is playing: ten frames of a picture family ("musicList", "radio"), one every 0.1 s.
/// It starts hidden, and lets clicks through.
class ZVAnimatesView : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFrameCount = 10;
    static constexpr std::chrono::milliseconds kFrameInterval{100};

    explicit ZVAnimatesView(QWidget* parent = nullptr);

    /// The image name of one frame, also for a delegate that paints the sign itself.
    [[nodiscard]] static QString frameName(const QString& family, int frame);

    void setImageName(const QString& family);
    [[nodiscard]] QString currentImageName() const { return frameName(imageName_, shownFrame_); }

    /// True shows the view and runs it; false stops and hides it.
    void setIsAnimates(bool animates);
    [[nodiscard]] bool isAnimates() const { return isAnimates_; }
    /// Shows the view at the frame where it stands.
    void setImageViewNotHidden() { show(); }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setTimerWithFlag(bool running);
    void updateButtonImage();

    bool isAnimates_ = false;
    QString imageName_;
    int imageIndex_ = 0;
    int shownFrame_ = 0;
    zv::Timer timer_;
};
