#pragma once

#include "platform/Latest.h"

#include <QWidget>

#include <optional>

struct OnCompleteParam;

/// The list of suggestions for what is being typed. It only ever shows those for the latest text, and never takes the
/// keyboard.
class ZVSearchTipsViewController : public QWidget {
    Q_OBJECT

public:
    static constexpr int kRowHeight = 30;

    explicit ZVSearchTipsViewController(QWidget* parent = nullptr);

    /// Asks for suggestions when the trimmed text has changed and is not empty.
    void setSearchTips(const QString& text);
    /// Forgets the text and the selection, and drops any reply still on its way.
    void cancel();

    [[nodiscard]] const QStringList& items() const { return items_; }
    [[nodiscard]] std::optional<QString> selectTips() const;
    void upArrowHitEvent();
    void downArrowHitEvent();

    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    /// Asks for the list to be shown, at its new size, or to be closed.
    void showPopoverSearchTips(bool hide);
    void showSearchViewByKey(const QString& keyword);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent*) override { setHoveredRow(kNoRow); }

private:
    static constexpr int kNoRow = -1;

    void searchTipsCallBack(const OnCompleteParam& answer);
    void selectRow(int row);
    void scrollTo(int firstRow);
    void setHoveredRow(int row);

    [[nodiscard]] int rowCount() const { return static_cast<int>(items_.size()); }
    [[nodiscard]] int shownRowCount() const;
    [[nodiscard]] QRect rowRect(int row) const;
    [[nodiscard]] int rowAt(QPointF position) const;

    QString searchTips_;
    QStringList items_;
    int firstRow_ = 0;
    int selectedRow_ = kNoRow;
    int hoveredRow_ = kNoRow;
    zv::Latest request_;
};
