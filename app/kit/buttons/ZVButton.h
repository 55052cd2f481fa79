#pragma once

#include <QAbstractButton>

/// The picture button of every window. It never takes the keyboard focus; its action is `clicked`.
///
/// The picture is centred at its own size (or `setPictureSize`), so a button may be larger than what it shows.
/// Without an accessible name of its own, the button goes by its tool tip.
class ZVButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ZVButton(QWidget* parent = nullptr);

    /// A button with its picture, its object name, and a label that serves as tool tip and accessible name.
    ZVButton(const QString& imageName, const QString& objectName, const QString& label, QWidget* parent = nullptr);

    /// Shows "<name>_up", "<name>_hover" under the pointer and "<name>_down" while pressed.
    void setImageName(const QString& name);
    [[nodiscard]] QString nameImage() const { return nameImage_; }

    /// Shows fixed pictures. Without a second name the pressed picture stays what it was.
    void updateButtonImage(const QString& image, const QString& alternateImage = {});

    /// The name of the picture on show.
    [[nodiscard]] QString currentImageName() const;

    void setPictureSize(QSize size);

    [[nodiscard]] bool isHoverAction() const { return isHoverAction_; }
    [[nodiscard]] bool isEntered() const { return isEntered_; }
    void setIsEntered(bool entered);

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool isEntered_ = false;
    bool isHoverAction_ = false;
    QString nameImage_;
    QString image_;
    QString alternateImage_;
    QString automaticName_;
    QSize pictureSize_;
};
