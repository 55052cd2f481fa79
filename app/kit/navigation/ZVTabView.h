#pragma once

#include "app/kit/theme/Glide.h"

#include <QWidget>

#include <vector>

class ZVSelectionButton;

/// A strip of titles of which one is selected. The page keeps the objects that the titles stand for, by index.
///
/// Give the strip the width that is to be seen: the scrolling types slide their titles inside it, and the artist
/// categories wrap to it (`heightForWidth` gives the height that their rows need).
class ZVTabView : public QWidget {
    Q_OBJECT

public:
    enum class TabType {
        Plain = 0,
        RadioCategories = 1,  ///< scrolls
        ArtistCategories = 2, ///< a caption and rows of titles; a title of three characters gets "歌手" appended
        HotTags = 3,          ///< the first title as a drop button, a caption, then the other titles
        AnchorCategories = 4, ///< scrolls
    };

    explicit ZVTabView(QWidget* parent = nullptr);

    void setTabType(TabType type) { tabType_ = type; }
    [[nodiscard]] TabType tabType() const { return tabType_; }
    [[nodiscard]] bool canScrollTabType() const;
    void setIsDrawLine(bool draw);
    /// The width of a plain tab; 0 means 70.
    void setButtonWidth(int width) { buttonWidth_ = width; }

    /// Builds the buttons in place of any earlier ones and, before returning, sends `tabSelectionChange` for the first.
    void setTabSelection(const QStringList& titles);
    /// The number of buttons, captions included.
    [[nodiscard]] int tabSelectionNumber() const { return static_cast<int>(buttons_.size()); }
    [[nodiscard]] const std::vector<ZVSelectionButton*>& buttons() const { return buttons_; }

    /// Selects by tag, without a signal. A title's tag is its index; hot tags have their index plus 1, the drop button
    /// 0.
    void selectItemAtIndex(int index);
    /// The same, and gives the button a new title.
    void setValue(const QString& title, int index);

    /// The width that all titles need, and no less than the strip's own.
    [[nodiscard]] int real_width() const;
    [[nodiscard]] QSize sizeHint() const override;
    [[nodiscard]] bool hasHeightForWidth() const override { return tabType_ == TabType::ArtistCategories; }
    [[nodiscard]] int heightForWidth(int width) const override;

Q_SIGNALS:
    /// `index` and `title` are as given to `setTabSelection`.
    void tabSelectionChange(int index, const QString& title);
    /// The drop button was clicked; it is the anchor for the category popover.
    void showMoreForSelect(ZVSelectionButton* button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    ZVSelectionButton* addButton(const QString& title, int fontSize, const QColor& colour);
    ZVSelectionButton* addTitle(const QStringList& titles, int index, int fontSize, const QColor& colour);
    void addCaption(const QString& text);
    void buildArtistCategories(const QStringList& titles);
    void buildHotTags(const QStringList& titles);
    void buildTabs(const QStringList& titles);
    void placeButtons();
    void placeInRows();
    [[nodiscard]] int gapAfter(std::size_t position) const;
    void selectChange(const ZVSelectionButton& button, int index, const QString& title);
    void slideTo(const ZVSelectionButton& button);

    bool isDrawLine_ = false;
    TabType tabType_ = TabType::Plain;
    int buttonWidth_ = 0;
    std::vector<ZVSelectionButton*> buttons_;
    zv::Glide offset_;
};
