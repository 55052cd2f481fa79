#include "app/songs/queue/ZVPopoverSongListView.h"

#include "app/kit/buttons/TextButton.h"
#include "app/kit/overlays/Notice.h"
#include "app/kit/text/Label.h"
#include "app/songs/queue/QueueTableView.h"

#include <QBoxLayout>

namespace {

constexpr QSize kSize{460, 436};
constexpr int kTitleHeight = 44;
constexpr int kEdge = 16;
constexpr int kGap = 8;

} // namespace

ZVPopoverSongListView::ZVPopoverSongListView(QWidget* parent)
    : QWidget(parent), songListTableView_(new QueueTableView(SongRowKind::Popover))
{
    using namespace zv;
    setObjectName("popoverSongList");
    setAccessibleName("播放列表");
    setFixedSize(kSize);

    auto* title = new Label("播放列表", theme::kFontLarge, theme::kTitle);
    title->setFont(theme::font(theme::kFontLarge, QFont::Bold));
    title->setFixedHeight(kTitleHeight - 1);
    auto* count = new Label({}, theme::kFontSmall, theme::kTextMuted);
    count->setObjectName("txtCount");
    auto* clear = new TextButton("清空");
    clear->setObjectName("btnClearPlayList");
    clear->setAccessibleName("清空播放列表");
    clear->setImageName("board_list_clear");
    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(kEdge, 0, kEdge, 0);
    titleRow->setSpacing(kGap);
    titleRow->addWidget(title);
    titleRow->addWidget(count, 1);
    titleRow->addWidget(clear, 0, Qt::AlignVCenter);

    auto* rule = new QWidget;
    rule->setFixedHeight(1);
    theme::setBackground(*rule, theme::kHairline);

    auto* message = new Notice("notice_empty", "播放列表是空的，去找些喜欢的歌吧");
    message->setObjectName("txtMessage");
    auto* body = new QGridLayout;
    body->addWidget(songListTableView_, 0, 0);
    body->addWidget(message, 0, 0);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, kGap);
    column->setSpacing(0);
    column->addLayout(titleRow);
    column->addWidget(rule);
    column->addLayout(body, 1);

    connect(clear, &TextButton::clicked, songListTableView_, &QueueTableView::clearPlayList);
    connect(songListTableView_, &QueueTableView::rowsChanged, this, [=](int rows, bool isRadio) {
        count->setText(isRadio || rows == 0 ? QString() : QStringLiteral("%1首").arg(rows));
        clear->setEnabled(!isRadio);
        message->setVisible(rows == 0);
    });
}
