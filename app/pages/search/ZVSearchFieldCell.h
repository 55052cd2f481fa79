#pragma once

#include <QLineEdit>

class ZVButton;

/// The look of the search field: a pale capsule with a magnifier, and a clear button while it has text.
class ZVSearchFieldCell : public QLineEdit {
    Q_OBJECT

public:
    explicit ZVSearchFieldCell(QWidget* parent = nullptr);

protected:
    /// Empties the field as if the listener had.
    void cancel();

    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void drawBackground();

    ZVButton* const cancelButton_;
};
