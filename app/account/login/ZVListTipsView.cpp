#include "app/account/login/ZVListTipsView.h"

#include "app/kit/text/ZVTextControl.h"
#include "app/kit/theme/Painting.h"

#include <QBoxLayout>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

constexpr const char* kMailDomains[] = {
    "qq.com",        "foxmail.com", "163.com",     "126.com",  "yeah.net", "sina.com", "sina.cn",
    "2008.sina.com", "sohu.com",    "hotmail.com", "live.com", "live.cn",  "msn.com",  "outlook.com",
    "gmail.com",     "yahoo.com",   "139.com",     "wo.cn",    "189.cn",
};

constexpr int kRowHeight = 28;
constexpr int kMostRowsShown = 6;
constexpr int kListPadding = 4;
constexpr int kTextInset = 8;

class ZVListTipsRowView : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override { return {0, kRowHeight}; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        namespace theme = zv::theme;
        const bool isSelected = option.state.testFlag(QStyle::State_Selected);
        if (isSelected || option.state.testFlag(QStyle::State_MouseOver))
            zv::paintRoundedBox(*painter, option.rect, theme::kRadiusSmall,
                                isSelected ? theme::kSelection : theme::kPanel);
        zv::paintText(*painter, option.rect.adjusted(kTextInset, 0, -kTextInset, 0), index.data().toString(),
                      theme::font(), theme::kText);
    }
};

QListWidget* makeList()
{
    auto* list = new QListWidget;
    list->setObjectName("MailTips");
    list->setAccessibleName("邮箱补全");
    list->setItemDelegate(new ZVListTipsRowView(list));
    list->setFrameShape(QFrame::NoFrame);
    list->setFocusPolicy(Qt::NoFocus);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->viewport()->setAttribute(Qt::WA_Hover);
    return list;
}

/// Keeps the list's square corners inside the popover's round ones.
QWidget* padded(QWidget* list)
{
    auto* frame = new QWidget;
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(kListPadding, kListPadding, kListPadding, kListPadding);
    layout->addWidget(list);
    return frame;
}

} // namespace

void ZVListTipsView::offerTo(ZVTextControl& field)
{
    ZVListTipsView& list = shareView();
    field.setListTipsView(&list);
    field.setIsTips(true);
    connect(&list, &QObject::destroyed, &field, [&field] { field.setListTipsView(nullptr); });
}

ZVListTipsView::ZVListTipsView()
    : tableView_(makeList()), popover_(padded(tableView_), {.alignment = Qt::AlignLeft, .arrow = false})
{
    connect(tableView_, &QListWidget::clicked, this, &ZVListTipsView::enterHitEvent);
}

ZVListTipsView::~ZVListTipsView() = default;

QStringList ZVListTipsView::completionsOf(const QString& typedText)
{
    const QStringList parts = typedText.split('@');
    QStringList completions;
    for (const QString domain : kMailDomains) {
        if (parts.size() == 2 && domain.contains(parts[1]))
            completions.append(parts[0] + '@' + domain);
    }
    return completions;
}

void ZVListTipsView::setTips(const QString& typedText)
{
    tableView_->clear();
    tableView_->addItems(completionsOf(typedText));
}

void ZVListTipsView::showPopover(ZVTextControl& control, const QRect& btnFrame)
{
    delegate_ = &control;
    const int rows = std::min(tableView_->count(), kMostRowsShown);
    if (rows == 0)
        return dismissPopover();
    popover_.content()->setFixedSize(btnFrame.width(), rows * kRowHeight + 2 * kListPadding);
    popover_.show(&control, btnFrame);
}

void ZVListTipsView::upArrowHitEvent()
{
    const int row = tableView_->currentRow();
    tableView_->setCurrentRow((row > 0 ? row : tableView_->count()) - 1);
}

void ZVListTipsView::downArrowHitEvent()
{
    if (const int rows = tableView_->count(); rows > 0)
        tableView_->setCurrentRow((tableView_->currentRow() + 1) % rows);
}

std::optional<QString> ZVListTipsView::selectTips() const
{
    const QListWidgetItem* row = tableView_->currentItem();
    return row ? std::optional(row->text()) : std::nullopt;
}

void ZVListTipsView::enterHitEvent()
{
    if (const std::optional<QString> completion = selectTips(); completion && delegate_)
        delegate_->mailListSelectType(*completion);
}
