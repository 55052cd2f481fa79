#pragma once

#include <QAbstractButton>

/// A translucent pill with a white title (`setText`), for dark or coloured surfaces.
class ZVTitleColorButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ZVTitleColorButton(const QString& title = {}, QWidget* parent = nullptr);

    [[nodiscard]] QColor backgroundColor() const;
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
