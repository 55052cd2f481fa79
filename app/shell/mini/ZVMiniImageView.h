#pragma once

#include "app/shell/player/PictureTransition.h"

#include <QWidget>

#include <vector>

/// The cover panel of the mini player: the song's picture, either clear or, with the effect on, blurred and darkened
/// as the lyric's backdrop. A click glides from one look to the other; a new picture fades in.
class ZVMiniImageView : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds kTransitionTime{300};

    explicit ZVMiniImageView(QWidget* parent = nullptr);

    void setImage(const QImage& image);

    /// Takes a look at once, and gives up a transition that is under way.
    void setIsHasEffect(bool hasEffect);
    /// Flips when a transition ends.
    [[nodiscard]] bool isHasEffect() const { return isHasEffect_; }

Q_SIGNALS:
    /// The lyric should go, as the picture starts to clear, or come, now that it is blurred.
    void updateContentUI();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void effectChanged();
    [[nodiscard]] QImage composed() const;

    bool isHasEffect_ = true;
    bool isVivid_ = true;           ///< The first look, until any other is taken, has stronger colours.
    std::vector<QImage> blurSteps_; ///< The picture, from clear to fully blurred; a frame blends two neighbours.
    zv::Glide effect_;
    zv::PictureTransition backgroundLayer_;
};
