/*
 * Draws and fills the two landscape tiles: a square cover at the left and lines of text on a
 * rounded panel at the right. The shared base paints the panel first and lets the playable tile
 * paint over it. The constructors fix where the labels stand, and binding runs the base class's
 * bind before it adds what the item's own type offers. Rows hand their tiles new items, so a bind
 * also clears the texts that the new item lacks.
 */
#include "app/pages/tiles/WideTiles.h"

#include "app/kit/Icons.h"
#include "app/kit/text/Label.h"
#include "app/kit/theme/Painting.h"
#include "catalogue/items/BillboardItems.h"
#include "catalogue/items/CollectionItems.h"

#include <QPainter>

using namespace zv;

namespace {

constexpr QRect kCover{0, 0, 140, 140};
constexpr QRect kBadge{0, 0, 32, 32};
constexpr int kLineHeight = 18;

// Starts 16 to the right of the cover and ends at 156 + 207 = 363, which leaves 12 before the
// tile's right edge at 375.
constexpr QRect panelRow(int top, int lines = 1)
{
    return {156, top, 207, lines * kLineHeight};
}

/// "1.name-artist", less whatever the chart does not say.
QString topSongLine(int place, const QString& name, const QString& artist)
{
    // Without a name the place number goes too, so the row stays blank. Place 2 with name "A" and
    // no artist gives "2.A".
    if (name.isEmpty())
        return {};
    return QString::number(place) + u'.' + name + (artist.isEmpty() ? QString() : u'-' + artist);
}

QString badgeOf(const OnlineBillboardItemInfo& chart)
{
    // A list without a second entry yields an empty string here and falls through to the flag. Hot
    // wins when a chart is both hot and new.
    if (chart.extendList.value(1) == u"HOT")
        return "lab_hot";
    return chart.isnew ? "lab_new" : "";
}

} // namespace

WideTile::WideTile(int titleTop, QWidget* parent)
    : PlayableTile({kSize, kCover, theme::kRadius, panelRow(titleTop), QRect({}, kSize)}, parent)
{
    txtTitle().setFont(theme::font(theme::kFontLarge, QFont::Bold));
}

void WideTile::paintEvent(QPaintEvent* event)
{
    {
        // This painter has to end before the base class paints, since a widget takes one active
        // painter at a time; hence the inner scope.
        QPainter painter(this);
        const QColor panel = isPressed() ? theme::kSelection : isEntered() ? theme::kHover : theme::kPanel;
        paintRoundedBox(painter, rect(), theme::kRadius, panel);
    }
    PlayableTile::paintEvent(event);
}

ZVCollectionSquareCell::ZVCollectionSquareCell(QWidget* parent)
    : WideTile(40, parent), txtDesc_(addLabel("txtDesc", panelRow(66, 2), theme::kFontSmall, theme::kTextMuted))
{
    txtDesc_->setMaximumLines(2);
    txtDesc_->setLineHeight(kLineHeight);
    txtDesc_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void ZVCollectionSquareCell::bind(const OnlineItemInfo& item)
{
    WideTile::bind(item);
    const auto* list = dynamic_cast<const OnlineSonglistItemInfo*>(&item);
    txtDesc_->setText(list ? list->desc : QString());
    setListenCount(list ? list->listenCnt : 0);
}

ZVRankViewCell::ZVRankViewCell(QWidget* parent) : WideTile(24, parent)
{
    // The rows start at 52, 74 and 96, and the last ends at 114, inside the tile's 140.
    for (int row = 0; row < std::ssize(txtNames_); ++row) {
        txtNames_[row] = addLabel("txtName" + QString::number(row + 1), panelRow(52 + 22 * row), theme::kFontSmall,
                                  theme::kTextMuted);
    }
}

void ZVRankViewCell::bind(const OnlineItemInfo& item)
{
    WideTile::bind(item);
    // An item that is no chart is read as this empty one, so nothing of an earlier chart stays
    // behind.
    const OnlineBillboardItemInfo blank;
    const auto* found = dynamic_cast<const OnlineBillboardItemInfo*>(&item);
    const OnlineBillboardItemInfo& chart = found ? *found : blank;
    txtNames_[0]->setText(topSongLine(1, chart.name1, chart.artist1));
    txtNames_[1]->setText(topSongLine(2, chart.name2, chart.artist2));
    txtNames_[2]->setText(topSongLine(3, chart.name3, chart.artist3));
    setCaption(chart.publish, CaptionStyle::Date);
    badge_ = badgeOf(chart);
}

void ZVRankViewCell::paintEvent(QPaintEvent* event)
{
    WideTile::paintEvent(event);
    QPainter painter(this);
    if (!badge_.isEmpty())
        paintImage(painter, kBadge, badge_);
}
