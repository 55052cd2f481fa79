#pragma once

#include "app/kit/Theme.h"

#include <QAbstractButton>

namespace zv {

/// A flat button of a title (`setText`) and an optional picture, in colours of the caller's choice: links, "更多",
/// "最热". With a background or border colour it is a rounded box.
class TextButton : public QAbstractButton {
    Q_OBJECT

public:
    enum class ImagePosition { Leading, Trailing };

    explicit TextButton(const QString& title = {}, QWidget* parent = nullptr);

    void setImageName(const QString& name, ImagePosition position = ImagePosition::Leading);
    [[nodiscard]] QString imageName() const { return imageName_; }

    void setTextColor(const QColor& colour);
    [[nodiscard]] QColor textColor() const { return textColor_; }
    void setBackgroundColor(const QColor& colour);
    [[nodiscard]] QColor backgroundColor() const { return backgroundColor_; }
    void setBorderColor(const QColor& colour);

    /// Where the picture is drawn: picture and title are centred as a pair.
    [[nodiscard]] QRectF imageRect() const;

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] bool isBoxed() const { return backgroundColor_.isValid() || borderColor_.isValid(); }
    [[nodiscard]] int imageRoom() const;
    [[nodiscard]] QRectF pairRect() const;

    QString imageName_;
    ImagePosition imagePosition_ = ImagePosition::Leading;
    QColor textColor_ = theme::kTextSecondary;
    QColor backgroundColor_;
    QColor borderColor_;
};

} // namespace zv

/// An outlined button of a picture followed by a title, as in the header of a song list.
class ZVButtonCell : public zv::TextButton {
    Q_OBJECT

public:
    ZVButtonCell(const QString& imageName, const QString& title, QWidget* parent = nullptr);

    /// Fills the button with the accent colour.
    void makePrimary();
};

/// The quiet link of a section header: a title followed by a picture.
class ZVHeaderButtonCell : public zv::TextButton {
    Q_OBJECT

public:
    ZVHeaderButtonCell(const QString& title, const QString& imageName, QWidget* parent = nullptr);
};
