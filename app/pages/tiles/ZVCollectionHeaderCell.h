#pragma once

#include "catalogue/items/SectionItemInfo.h"

#include <QWidget>

#include <optional>

namespace zv {
class Label;
class TextButton;
} // namespace zv

/// The title of a section, with either a "more" button, the hottest/newest switch, or neither. All of it stands on
/// the header's bottom edge.
class ZVCollectionHeaderCell : public QWidget {
    Q_OBJECT

public:
    static constexpr int kHeight = 22;

    explicit ZVCollectionHeaderCell(QWidget* parent = nullptr);

    void setHeaderLabelText(const QString& text);
    [[nodiscard]] QString headerLabelText() const;
    /// Takes the section's label as the title, and keeps the section for the "more" button.
    void setSectionItemInfo(const SectionItemInfo& section);

    /// Each of these two also hides the other's controls.
    void setHiddenButton(bool hidden) { showControls(!hidden, false); }
    void setHiddenSelectView(bool hidden) { showControls(false, !hidden); }
    /// Without a title the controls move to the left edge.
    void setHiddenLabel(bool hidden);
    void setIsSelectHot(bool hot);

Q_SIGNALS:
    void showMoreDataWithSelction(const SectionItemInfo& section);
    /// At every click on the switch, also on the side that is chosen already.
    void selectIsHotSongList(bool hot);

protected:
    void resizeEvent(QResizeEvent*) override { placeControls(); }

private:
    zv::TextButton* addSwitchButton(const QString& title, const QString& name, bool hot);
    void showControls(bool more, bool hotOrNew);
    void placeControls();

    zv::Label* const headerLabel_;
    zv::TextButton* const btnMore_;
    zv::TextButton* const btnHot_;
    zv::TextButton* const btnNew_;
    QWidget* const lineView_;
    std::optional<SectionItemInfo> sectionItemInfo_;
};
