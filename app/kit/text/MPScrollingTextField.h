#pragma once

#include "app/kit/Theme.h"
#include "app/kit/theme/Glide.h"

#include <QWidget>

/// One line of text that, when it is too wide, rests with its end faded and then slides by like a marquee.
class MPScrollingTextField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ stringValue WRITE setStringValue)

public:
    explicit MPScrollingTextField(QWidget* parent = nullptr);

    /// A new text starts from rest; the same text again changes nothing.
    void setStringValue(const QString& text);
    [[nodiscard]] QString stringValue() const { return text_; }
    void setTextColor(const QColor& colour);

    /// Pixels a second.
    void setScrollingRate(double rate);
    /// The gap between the text and the copy that follows it.
    void setScrollingOffset(double gap);

    [[nodiscard]] bool isScrolling() const { return shift_.isRunning(); }
    /// How far the text has slid.
    [[nodiscard]] qreal shift() const { return shift_.value(); }
    [[nodiscard]] int stringWidth() const { return stringWidth_; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void updateLayerFrames();
    void scrollTextField();
    void shifted();

    QString text_;
    QColor textColor_ = zv::theme::kText;
    double scrollingRate_ = 20;
    double scrollingOffset_ = 50;
    int stringWidth_ = 0;
    zv::Glide shift_;
    zv::Timer rest_;
};
