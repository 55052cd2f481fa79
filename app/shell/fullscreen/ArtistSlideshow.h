#pragma once

#include "app/shell/player/PictureTransition.h"
#include "catalogue/song/MediaItemInfo.h"
#include "platform/Latest.h"

#include <QImage>
#include <QWidget>

#include <map>

struct ArtistBIgPictureParam;

/// The background of the full-screen player: the big pictures of the playing song's artist, one after the other, or a
/// blurred default while there are none. It fetches, reads and changes pictures only while it is visible.
class ArtistSlideshow : public QWidget {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kInterval{3};

    explicit ArtistSlideshow(QWidget* parent = nullptr);

    /// How far the picture is darkened for the text on it, from 0 (not at all) to 1.
    void setDimming(qreal dimming);
    /// A shade that lies still over the pictures at that place, painted with them; a null picture for none.
    void setShade(const QPixmap& shade, QPoint at) { backgroundLayer_.setOverlay(shade, at); }
    /// Whether the rest of the page is repainted with the frames of a change of picture (see PictureTransition); on
    /// unless set.
    void setPacesWindow(bool paces) { backgroundLayer_.setPacesWindow(paces); }
    /// Whether pictures change in random ways, and not only by fading.
    void setVariedTransitions(bool varied) { hasVariedTransitions_ = varied; }

    [[nodiscard]] const QStringList& bigImages() const { return bigImages_; }
    /// The file of the picture on show, or the empty text for the default.
    [[nodiscard]] const QString& shownFile() const { return shownFile_; }
    [[nodiscard]] bool isRunning() const { return timer_.isActive(); }
    [[nodiscard]] const zv::PictureTransition& backgroundLayer() const { return backgroundLayer_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void loadArtistBigPicture();
    void bigPictureOnComplete(const ArtistBIgPictureParam& answer);
    void setTimerWithFlag(bool running);
    void updateBackgroundLayer();
    void showPicture(const QString& file);

    bool isOnScreen_ = false; ///< unlike `isVisible`, false while the window is minimised
    bool hasVariedTransitions_ = false;
    qreal dimming_ = 1;
    qreal bakedDimming_ = 1; ///< that the pictures on show and those on their way were darkened for
    MediaItemPtr song_;      ///< whose artist is shown or awaited
    QStringList bigImages_;
    qsizetype bigImageIndex_ = 0;
    QString wantedFile_;
    QString shownFile_;
    std::map<QString, QImage> keptSlides_; ///< by file, of this size and dimming
    zv::PictureTransition backgroundLayer_;
    zv::Latest pictureLoad_;
    zv::Timer timer_;
};
