#pragma once

#include "app/kit/collection/CollectionView.h"
#include "app/kit/images/CoverImageView.h"
#include "app/kit/text/Label.h"
#include "platform/image/ImageDiskCache.h"

#include <QBuffer>
#include <QPainter>

namespace test {

/// A colourful picture, different for each seed.
inline QImage samplePicture(int seed, QSize size = {400, 400})
{
    const int hue = seed * 47;
    QLinearGradient wash(0, 0, size.width(), size.height());
    wash.setStops({{0, QColor::fromHsv(hue % 360, 130, 245)}, {1, QColor::fromHsv((hue + 60) % 360, 190, 170)}});
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.fillRect(image.rect(), wash);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawEllipse(QPoint(size.width() * 2 / 3, size.height() / 3), size.height() / 4, size.height() / 4);
    return image;
}

inline QByteArray encoded(const QImage& image, const char* format = "PNG")
{
    QBuffer buffer;
    image.save(&buffer, format);
    return buffer.data();
}

/// The address of a sample picture that lies in the disk cache, and so needs no server.
inline QString cachedPictureUrl(int seed, QSize size = {400, 400})
{
    const QString url = QString("http://127.0.0.1:1/%1/%2.jpg").arg(size.width()).arg(seed);
    zv::ImageDiskCache().write(url, encoded(samplePicture(seed, size), "JPEG"));
    return url;
}

/// A cover over a title of two lines.
struct SampleTile : zv::CollectionCell {
    explicit SampleTile(QWidget* parent) : CollectionCell(parent)
    {
        cover.setGeometry(0, 0, 140, 140);
        cover.setCornerRadius(zv::theme::kRadius);
        title.setMaximumLines(2);
        title.setAlignment(Qt::AlignTop);
        title.setGeometry(0, 146, 140, 42);
    }

    zv::CoverImageView cover{this};
    zv::Label title{{}, zv::theme::kFontLarge, zv::theme::kTitle, this};
};

/// A section of tiles under an optional header view and over an optional footer view.
struct SampleSection {
    int tiles = 0;
    int headerHeight = 0;
    int footerHeight = 0;
    QWidget* header = nullptr;
    QWidget* footer = nullptr;
};

/// A grid that is its own data source.
class SampleGrid : public zv::CollectionView, private zv::CollectionDataSource {
public:
    explicit SampleGrid(std::vector<SampleSection> initial) : sections(std::move(initial))
    {
        setDataSource(this);
        setCollectionViewLayout(zv::CollectionLayout::grid(18));
        resize(zv::theme::kContentWidth, 560);
    }

    using CollectionView::cellForItemAtIndexPath;

    [[nodiscard]] static QString titleOf(zv::IndexPath path)
    {
        return QString("歌单 %1-%2").arg(path.section).arg(path.item) +
               QString("，晚风里的慢歌").repeated(path.item % 4);
    }

    std::vector<SampleSection> sections;
    QStringList coverUrls{QString()};

private:
    int numberOfSections() const override { return static_cast<int>(sections.size()); }
    int numberOfItemsInSection(int section) const override { return sections[section].tiles; }
    int heightForHeaderInSection(int section) const override { return sections[section].headerHeight; }
    int heightForFooterInSection(int section) const override { return sections[section].footerHeight; }

    QWidget* viewForSupplementaryView(CollectionView&, zv::SupplementaryKind kind, int section) override
    {
        return kind == zv::SupplementaryKind::Header ? sections[section].header : sections[section].footer;
    }

    zv::CollectionCell* cellForItemAtIndexPath(CollectionView& view, zv::IndexPath path) override
    {
        auto* tile = view.dequeue<SampleTile>();
        tile->title.setText(titleOf(path));
        tile->cover.setImageWithURL(coverUrls[path.item % coverUrls.size()], "normalcell");
        return tile;
    }
};

} // namespace test
