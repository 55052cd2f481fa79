/*
 * Paints every name of the image table into a grid of cells, each with a backing box, the picture
 * and its caption. Nothing is kept between paints, so a resize simply lays the cells out again.
 */
#include "app/kit/Icons.h"
#include "app/kit/Theme.h"
#include "app/kit/theme/ImageTable.h"
#include "app/kit/theme/Painting.h"
#include "tests/gallery/Sheets.h"

#include <QPainter>
#include <QWidget>

namespace {

/// Every name of the image table; pale pictures on the play bar's colour.
class Pictures : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        using namespace zv;
        constexpr int kColumns = 14;
        constexpr int kCaptionHeight = 14;
        constexpr int kPale = 190;
        const QStringList names = imageNames();
        // The extra row takes the remainder and keeps the divisor above zero for an empty table:
        // 30 names in 14 columns give 30 / 14 + 1 = 3 rows.
        const QSize cell(width() / kColumns, height() / static_cast<int>(names.size() / kColumns + 1));
        QPainter painter(this);
        for (int index = 0; index < names.size(); ++index) {
            const QRect frame = QRect(QPoint(index % kColumns * cell.width(), index / kColumns * cell.height()), cell)
                                    .adjusted(2, 2, -2, -kCaptionHeight);
            // The result is dereferenced unchecked, which rests on findImage() knowing every name
            // that imageNames() lists.
            const QColor tint = findImage(names[index])->tint;
            const bool isPale = tint.isValid() && qGray(tint.rgb()) > kPale;
            paintRoundedBox(painter, frame, theme::kRadiusSmall, isPale ? theme::kPlayBar : theme::kStripe);
            paintImageCentred(painter, frame, names[index]);
            paintText(painter, QRect(frame.bottomLeft(), QSize(frame.width(), kCaptionHeight)), names[index],
                      theme::font(8), theme::kTextMuted, Qt::AlignCenter);
        }
    }
};

} // namespace

QWidget* gallery::picturesSheet()
{
    return new Pictures;
}
