/*
 * Settles the playback quality whenever the song changes or the listener picks another. The saved
 * setting is compared with what the song offers, and the lower of the two goes to the title and to
 * the player. The title then tells the popover which row to mark, and the popover's choice comes
 * back through musicQualityChange.
 */
#include "app/shell/player/QualityButton.h"

#include "app/foundation/ToolTips.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/kit/overlays/Popover.h"
#include "app/kit/overlays/ZVHudAlert.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/ZVToneQualityViewController.h"

QualityButton::QualityButton(QWidget* parent) : ZVTitleButton(parent)
{
    setObjectName("btnLess");
    setToolTip(zv::toolTip("QUALITY_BUTTON_TOOLTIPS"));
    connect(this, &QualityButton::clicked, this, &QualityButton::toneQualityShowOrHidden);
    zv::nowPlaying::followSong(this, [this] { updateLossTitle(); });
}

void QualityButton::updateLossTitle()
{
    const auto song = zv::nowPlaying::song();
    const auto wanted = AudioQuality(ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().playbackAudioQuality());
    // With Lossless saved and a song that offers High, the result is High; the saved setting stays
    // Lossless for later songs.
    const AudioQuality quality = std::min(wanted, song ? song->mediaQualityInfo().quality() : AudioQuality::None);
    setTitle(qualityName(quality));
    ZVMusicPlayer::sharedZVMusicPlayer().setAudioQuality(quality);
}

void QualityButton::toneQualityShowOrHidden()
{
    if (!popoverToneQuality_) {
        choices_ = new ZVToneQualityViewController;
        popoverToneQuality_ = new zv::Popover(choices_, {.side = zv::Popover::Side::Above}, this);
        connect(choices_, &ZVToneQualityViewController::musicQualityChange, this, &QualityButton::musicQualityChange);
        // The rows were enabled for the song that has gone.
        zv::nowPlaying::followSong(this, [this] { popoverToneQuality_->dismiss(); });
    }
    // Done at each click, since song and title may have changed since the popover was built.
    choices_->update(title());
    popoverToneQuality_->toggle(this);
}

void QualityButton::musicQualityChange(bool canPlay)
{
    popoverToneQuality_->dismiss();
    if (!canPlay) {
        ZVHudAlert::alertWithWindow(this, ZVHudAlert::Type::Warning, "该音质版权方要求暂不能播放");
        return;
    }
    // Reads the setting that the popover has just saved and gives it to the player, so it comes
    // before changeMusicQuality.
    updateLossTitle();
    ZVMusicPlayer::sharedZVMusicPlayer().changeMusicQuality(false);
}
