#pragma once

#include "app/kit/Theme.h"

#include <QWidget>

namespace zv {

/// The label for text from the service: cleaned, always plain, ended with "…" where it does not fit, and with the
/// whole text as its tool tip exactly then, unless asked for it always. In a layout it may shrink below its text.
class Label : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit Label(QWidget* parent = nullptr);
    Label(const QString& text, int fontSize, const QColor& colour, QWidget* parent = nullptr);

    void setText(const QString& text);
    [[nodiscard]] QString text() const { return text_; }

    void setTextColor(const QColor& colour);
    [[nodiscard]] QColor textColor() const { return textColor_; }
    void setFontSystemSize(int pixelSize) { setFont(theme::font(pixelSize)); }
    [[nodiscard]] int fontSystemSize() const { return font().pixelSize(); }

    /// Left and vertically centred unless set.
    void setAlignment(Qt::Alignment alignment);
    /// Lets the text wrap onto this many lines; 0 for any number.
    void setMaximumLines(int lines);
    /// The distance between lines; 0 for the font's own.
    void setLineHeight(int height);

    [[nodiscard]] bool isCut() const { return isCut_; }
    /// Makes the whole text the tool tip whether it fits or not.
    void setTextIsToolTip(bool always);

    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] QSize minimumSizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return maximumLines_ != 1; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] int lineHeight() const;
    [[nodiscard]] int shownLineCount(qsizetype lines) const;
    void breakLines();
    void contentChanged();

    QString text_;
    QColor textColor_ = theme::kText;
    Qt::Alignment alignment_ = Qt::AlignLeft | Qt::AlignVCenter;
    int maximumLines_ = 1;
    int lineHeight_ = 0;
    QStringList lines_;
    bool isCut_ = false;
    bool textIsToolTip_ = false;
};

} // namespace zv
