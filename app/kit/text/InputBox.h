#pragma once

#include "app/kit/text/Formatters.h"

#include <QWidget>

#include <memory>

class QLineEdit;
class ZVButton;

namespace zv {

/// What the text and password controls share: a rounded white box with a field, and a button at its right end that
/// shows while the field has the focus and some text. Focus given to the box goes to the field.
class InputBox : public QWidget {
    Q_OBJECT

public:
    ~InputBox() override;

    [[nodiscard]] QString stringValue() const;
    void setStringValue(const QString& value);

    /// The placeholder is also the field's accessible name, until the field is given a name of its own.
    void setCellPlaceholder(const QString& placeholder);
    /// For a placeholder that is a hint rather than a name; the placeholder then describes the field.
    void setFieldName(const QString& name);
    void setLabelColor(const QColor& colour);
    void setLabelFont(const QFont& font);
    void setButtonSize(int side);
    virtual void setImageName(const QString& name);
    void setTextFormatter(std::shared_ptr<const ZVFormatter> formatter);
    /// Keeps input methods out of the field.
    void setCellInputSourceLocales();
    /// Leaves the box unpainted, for an owner that draws one box around several fields.
    void setBordered(bool bordered);

    [[nodiscard]] QLineEdit* label() const { return label_; }
    [[nodiscard]] ZVButton* button() const { return button_; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    /// The listener changed the text.
    void textEdited();
    void returnPressed();

protected:
    InputBox(const QString& placeholder, QWidget* parent);

    /// After an edit, and when the field gains the focus.
    virtual void controlTextDidChange();
    virtual void focusLost() {}

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void updateLabelFrame(bool showButton);
    void filterEdit();

    QLineEdit* label_;
    ZVButton* button_;
    std::shared_ptr<const ZVFormatter> formatter_ = std::make_shared<ZVFormatter>();
    bool bordered_ = true;
    bool hasFieldName_ = false;
};

} // namespace zv
