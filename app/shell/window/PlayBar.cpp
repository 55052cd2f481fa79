/*
 * Lays out the strip from left to right: transport buttons, cover, song texts over the progress
 * slider, and the remaining buttons. Each part subscribes to the playing song, its position or the
 * player's notifications when it is built, and updates itself from then on. `updateSongButtons`
 * gathers what depends on the kind of song and on its download. The queue's popover is the one
 * part made later, at the first click on its button.
 */
#include "app/shell/window/PlayBar.h"

#include "app/foundation/NotificationNames.h"
#include "app/foundation/ToolTips.h"
#include "app/kit/overlays/Popover.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/kit/text/Label.h"
#include "app/kit/views/ZVSelectTabView.h"
#include "app/library/DownloadItemInfo.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playlists/PlaylistEdits.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/PlayerCommands.h"
#include "app/shell/player/PlayerControls.h"
#include "app/shell/player/QualityButton.h"
#include "app/shell/player/VolumePopover.h"
#include "app/songs/queue/ZVPopoverSongListView.h"
#include "app/songs/share/ZVShareManager.h"
#include "platform/Notifications.h"

#include <QBoxLayout>

namespace {

using namespace zv;

constexpr int kHeight = 68;
constexpr int kTransportWidth = 190; // as wide as the sidebar above it
constexpr int kCoverSide = 48;
constexpr int kButtonSide = 32;
constexpr int kTransportSide = 44;
constexpr int kSliderHeight = 18;
constexpr int kSliderInset = 7; // where the slider's track begins
constexpr int kGap = 8;
constexpr int kEdge = 16;

Label* makeLabel(const QString& name, int fontSize, const QColor& colour, const QString& text = {})
{
    auto* label = new Label(text, fontSize, colour);
    label->setObjectName(name);
    return label;
}

QWidget* makeTransport()
{
    auto* transport = new QWidget;
    transport->setFixedWidth(kTransportWidth);
    auto* row = new QHBoxLayout(transport);
    row->setAlignment(Qt::AlignCenter);
    row->setSpacing(kGap);
    // Three buttons of 44 and two gaps of 8 take 148 of the 190 pixels, and the layout's alignment
    // centres them in the rest.
    for (ZVButton* button : {playerControls::previousButton("index"), playerControls::playButton("index"),
                             playerControls::nextButton("index")}) {
        button->setFixedSize(kTransportSide, kTransportSide);
        row->addWidget(button);
    }
    return transport;
}

ZVButton* makeVolumeButton()
{
    auto* button = new ZVButton("index_volume", "btnVolumn", toolTip("VIOCE_BUTTON_TOOLTIPS"));
    auto* panel = new ZVMainSliderViewController(button);
    QObject::connect(button, &ZVButton::clicked, panel, [=] { panel->showVolumnPanel(button); });

    // Lit while its panel is open, as the queue's button is, and crossed out while nothing can be heard.
    const ZVMusicPlayer& player = ZVMusicPlayer::sharedZVMusicPlayer();
    // An open panel wins over the volume, so at volume 0 the button is lit while the panel is up
    // and crossed out once it closes. `player` refers to the shared object and not to a local, so
    // the captured reference outlasts this function.
    const auto showFace = [button, panel, &player] {
        button->setImageName(panel->isShown()      ? "index_volume_activation"
                             : player.volume() > 0 ? "index_volume"
                                                   : "index_volume_mute");
    };
    QObject::connect(panel, &Popover::shown, button, showFace);
    QObject::connect(panel, &Popover::dismissed, button, showFace);
    QObject::connect(&player, &ZVMusicPlayer::volumeChanged, button, showFace);
    // The signals report changes only, so the first picture has to be chosen here; otherwise a
    // player that starts at volume 0 would not show as mute.
    showFace();
    return button;
}

} // namespace

// The member buttons are made before the body runs, because `makeButtonRow` places them and the
// connections below need them. They have no parent at first; the bar adopts them when their row
// joins its layout.
PlayBar::PlayBar(QWidget* parent)
    : QWidget(parent), btnLess_(new QualityButton),
      btnDownload_(new ZVButton("index_download", "btnDownload", zv::toolTip("DOWNLOAD_BUTTON_TOOLTIPS"))),
      btnAddToPlaylist_(new ZVButton("index_item_add", "btnAddToPlaylist", zv::toolTip("ADDITEM_TOPLAYLIST_TOOLTIPS"))),
      btnShare_(new ZVButton("index_share", "btnShare", zv::toolTip("SHARE_BUTTON_TOOLTIPS"))),
      btnLyric_(new ZVButton("index_ci", "btnLyric", zv::toolTip("LYRIC_BUTTON_TOOLTIPS"))),
      btnPlaylist_(new ZVButton("index_list", "btnPlaylist", zv::toolTip("PLIST_BUTTON_TOOLTIPS")))
{
    setObjectName("bottomView");
    setFixedHeight(kHeight);
    theme::setBackground(*this, theme::kPlayBarTranslucent);

    auto* row = new QHBoxLayout(this);
    // No margin on the left, so the transport starts at the window's edge, under the sidebar whose
    // width it shares.
    row->setContentsMargins(0, 0, kEdge, 0);
    row->setSpacing(kGap);
    row->addWidget(makeTransport());
    row->addWidget(makeCover());
    // The only part with a stretch factor, so it takes the width that the others leave over.
    row->addLayout(makeSongColumn(), 1);
    row->addLayout(makeButtonRow());

    connect(btnDownload_, &ZVButton::clicked, &PlayerCommands::shared(), &PlayerCommands::downloadClick);
    // The song is read at the click, not when the connection is made. `updateSongButtons` disables
    // the button while the song is not a service song.
    connect(btnAddToPlaylist_, &ZVButton::clicked, this, [this] { chooseListAndAdd({nowPlaying::song()}, this); });
    // Answers the press, because a click needs the release to arrive at the button, and the picker
    // gets that. The button would otherwise stay drawn as pressed.
    connect(btnShare_, &ZVButton::pressed, this, [this] {
        btnShare_->setDown(false); // the release goes to the picker
        if (const OnlineMediaItemPtr song = nowPlaying::song())
            ZVShareManager::shareManager().showSharePicker(btnShare_, song);
    });
    connect(btnLyric_, &ZVButton::clicked, this, &PlayBar::lyricClicked);
    connect(btnPlaylist_, &ZVButton::clicked, this, &PlayBar::songListShowOrHidden);
    nowPlaying::followSong(this, [this] { updateSongButtons(); });
    // A download can finish or be deleted while the same song plays on. No change of song would
    // report that, so both events refresh the buttons too.
    for (const char* name : {ZVDownloadFinish, kDownloadedDeleteObject})
        notifications::observe(name, this, [this] { updateSongButtons(); });
}

void PlayBar::setLyricShown(bool shown)
{
    // Changes the picture only. Whether a lyric is up is decided by the caller, and a click on the
    // button does not light it by itself.
    btnLyric_->setImageName(shown ? "index_ci_activation" : "index_ci");
}

QWidget* PlayBar::makeCover()
{
    auto* cover = new ZVSelectTabView;
    cover->setObjectName("selectTabView");
    cover->setFixedSize(kCoverSide, kCoverSide);
    connect(cover, &ZVSelectTabView::mouseClick, this, &PlayBar::coverClicked);
    nowPlaying::followPicture(cover, [cover](const QString& path) { cover->setSingerImageFile(path); });
    return cover;
}

QBoxLayout* PlayBar::makeSongColumn()
{
    // The bar is translucent over the window's white, so its quieter texts take the brighter grey to stay legible.
    Label* title = makeLabel("songMainTitle", theme::kFontBody, theme::kOnDark);
    Label* artist = makeLabel("songSinger", theme::kFontSmall, theme::kOnDarkSecondary);
    title->setTextIsToolTip(true);
    artist->setTextIsToolTip(true);
    Label* buffering = makeLabel("txtBuffering", theme::kFontTiny, theme::kTextMuted, "缓冲中…");
    Label* elapsed = makeLabel("txtCurrentTime", theme::kFontTiny, theme::kOnDarkSecondary);
    Label* total = makeLabel("txtTotalTime", theme::kFontTiny, theme::kOnDarkSecondary);

    // The lambdas copy the label pointers. The labels become children of the bar once the column
    // joins its layout, so they live as long as `this`, which is handed over with the callbacks.
    nowPlaying::followSong(this, [=] {
        title->setText(nowPlaying::title());
        artist->setText(nowPlaying::artist());
    });
    nowPlaying::followPosition(this, [=](const nowPlaying::Position& position) {
        elapsed->setText(position.elapsed);
        total->setText(position.total);
    });
    // Hidden explicitly, because Qt would otherwise show the label together with the bar. It then
    // appears and disappears with the flag that the notification carries.
    buffering->hide();
    notifications::observe(ZVMusicPlayBuffering, this,
                           [=](const Notification& news) { buffering->setVisible(news.object.toBool()); });

    // A long title or artist gives way; the times never do.
    auto* times = new QHBoxLayout;
    times->setSpacing(kGap / 2);
    for (Label* label : {buffering, elapsed, makeLabel("", theme::kFontTiny, theme::kOnDarkSecondary, "/"), total}) {
        // A fixed width policy holds each label at its size hint, so a lack of room has to be met
        // by the title and the artist.
        label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        times->addWidget(label);
    }
    auto* line = new QHBoxLayout;
    // Insets the texts by 7 pixels on either side, to line up with the slider's track and not with
    // the edge of its widget.
    line->setContentsMargins(kSliderInset, 0, kSliderInset, 0);
    line->setSpacing(kGap);
    line->addWidget(title);
    line->addWidget(artist);
    line->addStretch();
    line->addLayout(times);

    ZVSlider* slider = playerControls::progressSlider();
    slider->setFixedHeight(kSliderHeight);
    auto* column = new QVBoxLayout;
    column->setSpacing(2);
    // This stretch and the one at the end share the spare height, which centres the text line and
    // the slider in the 68 pixels.
    column->addStretch();
    column->addLayout(line);
    column->addWidget(slider);
    column->addStretch();
    return column;
}

QBoxLayout* PlayBar::makeButtonRow()
{
    auto* row = new QHBoxLayout;
    row->setSpacing(2);
    row->addWidget(btnLess_);
    row->addSpacing(kGap);
    // The eight buttons of 32 with seven gaps of 2 take 270 pixels. Their order here is their
    // order on the bar.
    for (ZVButton* button : {playerControls::likeButton(), btnDownload_, btnAddToPlaylist_, btnShare_,
                             playerControls::playModeButton(), makeVolumeButton(), btnLyric_, btnPlaylist_}) {
        button->setFixedSize(kButtonSide, kButtonSide);
        row->addWidget(button);
    }
    return row;
}

void PlayBar::updateSongButtons()
{
    // For a service song not yet downloaded, all four buttons are enabled. Once it is downloaded,
    // the quality button is disabled and the download button changes its picture but stays
    // enabled. For any other song all four are disabled.
    const bool isServiceSong = nowPlaying::isServiceSong();
    const bool isDownloaded = nowPlaying::isDownloaded();
    for (ZVButton* button : {btnDownload_, btnAddToPlaylist_, btnShare_})
        button->setEnabled(isServiceSong);
    btnDownload_->setImageName(isDownloaded ? "index_downloaded" : "index_download");
    btnLess_->setEnabled(isServiceSong && !isDownloaded);
}

void PlayBar::songListShowOrHidden()
{
    // Made once and then only toggled, so the connections are not repeated. They are in place
    // before the first toggle, which lets the very first opening light the button. The picture
    // follows the popover's own signals, so it also goes out when the popover is dismissed by
    // something other than this button.
    if (!popoverSongList_) {
        popoverSongList_ = new Popover(new ZVPopoverSongListView, {.side = Popover::Side::Above}, this);
        connect(popoverSongList_, &Popover::shown, this,
                [this] { btnPlaylist_->setImageName("index_list_activation"); });
        connect(popoverSongList_, &Popover::dismissed, this, [this] { btnPlaylist_->setImageName("index_list"); });
    }
    popoverSongList_->toggle(btnPlaylist_);
}
