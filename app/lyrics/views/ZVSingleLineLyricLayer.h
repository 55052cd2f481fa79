#pragma once

#include <QColor>
#include <QPixmap>

#include <optional>

class QPainter;

/// The line of the desktop lyric: outlined and shadowed, so that it can be read over anything, in a plain and a
/// highlighted copy. Each is drawn once, when first needed; a frame only copies pixels.
class ZVSingleLineLyricLayer {
public:
    struct Style {
        int textFontSize = 0;
        QColor shapeStrokeColor; ///< The highlight.
        int maxWidth = 0;        ///< A wider text is ended with "…".
        qreal scaleFactor = 1;

        bool operator==(const Style&) const = default;
    };

    void setTextString(const QString& text);
    [[nodiscard]] const QString& textString() const { return text_; }
    void setStyle(const Style& style);

    /// Where the text lies when centred in `frame`: its own width, and the height that its picture covers.
    [[nodiscard]] QRectF textRect(const QRectF& frame);
    void paint(QPainter& painter, const QRectF& frame, bool highlighted);
    /// The share of the text's width, nearest to `share`, at which one character ends and the next begins.
    [[nodiscard]] qreal glyphEdgeNear(qreal share);

private:
    struct Pictures {
        QPixmap plain;
        QPixmap highlighted;
        qreal textWidth = 0;
        QString shown; ///< The text as drawn, shortened to fit.
    };

    [[nodiscard]] const Pictures& pictures();

    QString text_;
    Style style_;
    std::optional<Pictures> pictures_;
};
