#pragma once

#include "app/kit/buttons/PressControl.h"

#include <vector>

/// One button of the pager: a page number, an arrow or the ellipsis.
class ZVPageFlipViewItem : public zv::PressControl {
    Q_OBJECT

public:
    explicit ZVPageFlipViewItem(QWidget* parent = nullptr);

    void setImageName(const QString& name);
    void setNumber(int number);
    /// The page number, or 0 for a picture.
    [[nodiscard]] int selectedItemIndex() const { return number_; }

    void setIsSelected(bool selected);
    [[nodiscard]] bool isSelected() const { return isSelected_; }
    void setIsCanSelected(bool can);
    [[nodiscard]] bool isCanSelected() const { return isCanSelected_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint&) const override { return isCanSelected_ && !isSelected_; }

private:
    QString imageName_;
    int number_ = 0;
    bool isSelected_ = false;
    bool isCanSelected_ = false;
};

/// The row of page buttons under a paged list, centred in the view. It reports the page that is asked for, and waits
/// for its owner to make that the current one.
class ZVPageFlipView : public QWidget {
    Q_OBJECT

public:
    explicit ZVPageFlipView(QWidget* parent = nullptr);

    /// Builds the row afresh; set the current page afterwards. 0 empties the pager.
    void setNumberPages(int pages);
    [[nodiscard]] int numberPages() const { return numberPages_; }
    /// Pages count from 1.
    void setCurrentPage(int page);
    [[nodiscard]] int currentPage() const { return currentPage_; }

    [[nodiscard]] const std::vector<ZVPageFlipViewItem*>& items() const { return items_; }
    [[nodiscard]] QSize sizeHint() const override;

Q_SIGNALS:
    void pageNumberChange(int page);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initUISubViews();
    void placeItems();

    int numberPages_ = 0;
    int currentPage_ = 0;
    std::vector<ZVPageFlipViewItem*> items_;
};
