/*
 * Builds the player's buttons and sliders and wires most of them in two directions. A click or a
 * drag goes to the shared PlayerCommands, while image, tool tip, position and enabled state are
 * set again when the player, the current song or the favourites report a change. The click
 * connections made here do not touch a button's look, so it follows what really happened and not
 * what was asked for. The widgets are created without a parent and belong to the caller.
 */
#include "app/shell/player/PlayerControls.h"

#include "app/foundation/NotificationNames.h"
#include "app/foundation/ToolTips.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/PlayerCommands.h"
#include "platform/Notifications.h"

namespace zv::playerControls {
namespace {

constexpr int kProgressKnobRadius = 7;
constexpr qreal kTrackOpacity = 0.2;

struct Face {
    const char* image;
    const char* toolTipKey;
};

ZVMusicPlayer& player()
{
    return ZVMusicPlayer::sharedZVMusicPlayer();
}

Face faceOf(PlayMode mode)
{
    switch (mode) {
    case PlayMode::Single:
        return {"index_big_single", "PLAYMODE_SINGLE_TOOLTIPS"};
    case PlayMode::ListLoop:
        return {"index_big_circle", "PLAYMODE_CYCLED_TOOLTIPS"};
    case PlayMode::Random:
        return {"index_big_random", "PLAYMODE_RANDOM_TOOLTIPS"};
    default:
        // A mode without a case of its own, InOrder among them, gets the in-order face.
        return {"index_big_order", "PLAYMODE_ORDER_TOOLTIPS"};
    }
}

ZVButton* commandButton(const QString& name, const QString& image, const char* toolTipKey,
                        void (PlayerCommands::*command)())
{
    auto* button = new ZVButton(image, name, toolTip(toolTipKey));
    QObject::connect(button, &ZVButton::clicked, &PlayerCommands::shared(), command);
    return button;
}

ZVButton* enabledWithASong(ZVButton* button)
{
    nowPlaying::followSong(button, [button] { button->setEnabled(nowPlaying::song() != nullptr); });
    return button;
}

} // namespace

// The image suffixes differ in case: for "mini" this asks for "mini_Previous", while nextButton
// asks for "mini_next".
ZVButton* previousButton(const QString& style)
{
    return enabledWithASong(commandButton("btnPrevious", style + "_Previous", "PREVIOUS_BUTTON_TOOLTIPS",
                                          &PlayerCommands::playPreviousItemAction));
}

ZVButton* nextButton(const QString& style)
{
    return enabledWithASong(
        commandButton("btnNext", style + "_next", "NEXT_BUTTON_TOOLTIPS", &PlayerCommands::playNextItemAction));
}

ZVButton* playButton(const QString& style)
{
    auto* button = commandButton("btnPlay", style + "_play", "PLAY_BUTTON_TOOLTIPS", &PlayerCommands::playAction);
    const auto update = [button, style](bool playing) {
        button->setImageName(style + (playing ? "_pause" : "_play"));
        button->setToolTip(toolTip(playing ? "PAUSE_BUTTON_TOOLTIPS" : "PLAY_BUTTON_TOOLTIPS"));
    };
    QObject::connect(&player(), &ZVMusicPlayer::bIsPlayingChanged, button, update);
    // The signal tells only of later changes, so the present state is put in by hand. Without this
    // a button built during playback would offer to play until the next change.
    update(player().bIsPlaying());
    return enabledWithASong(button);
}

ZVButton* playModeButton()
{
    const Face first = faceOf(player().playMode());
    auto* button = commandButton("btnPlayMode", first.image, first.toolTipKey, &PlayerCommands::playModeChangeAction);
    // Reads the mode from the player rather than from a signal's argument, so one lambda serves
    // both signals below. A radio list disables the button whatever the mode is.
    const auto update = [button] {
        const Face face = faceOf(player().playMode());
        button->setImageName(face.image);
        button->setToolTip(toolTip(face.toolTipKey));
        button->setEnabled(player().playListType() != PlayListType::Radio);
    };
    QObject::connect(&player(), &ZVMusicPlayer::playModeChanged, button, update);
    QObject::connect(&player(), &ZVMusicPlayer::playListTypeChanged, button, update);
    update();
    return button;
}

ZVButton* likeButton()
{
    auto* button =
        commandButton("btnMyFavority", "index_like_before", "FAVORITY_BUTTON_TOOLTIPS", &PlayerCommands::favorityClick);
    // Runs for a new song and for the notification that PlayerCommands::favorityClick posts after
    // a successful change. A failed change posts nothing, so the image stays as it was.
    const auto update = [button] {
        button->setImageName(nowPlaying::isLiked() ? "index_like_after" : "index_like_before");
        button->setEnabled(nowPlaying::isServiceSong());
    };
    notifications::observe(ZVNotificatonMyFavoriteState, button, update);
    nowPlaying::followSong(button, update);
    return button;
}

ZVSlider* darkSlider(int knobRadius)
{
    auto* slider = new ZVSlider;
    slider->setBackgroundColor(theme::withAlpha(theme::kOnDark, kTrackOpacity));
    slider->setCoverColor(theme::kAccent);
    slider->setBtnColor(theme::kOnDark);
    slider->setSliderRadius(knobRadius);
    slider->setAutoHidden(true);
    return slider;
}

ZVSlider* progressSlider()
{
    ZVSlider* slider = darkSlider(kProgressKnobRadius);
    slider->setObjectName("playCurrentTimeSlider");
    slider->setAccessibleName("播放进度");

    auto& commands = PlayerCommands::shared();
    // A changing value is only previewed; the seek waits for valueChosen below. Both handlers
    // ignore a disabled slider. The slider is the sender, so the connection ends with it and the
    // captured pointer is not used after its deletion.
    QObject::connect(slider, &ZVSlider::sliderValueChange, &commands, [slider, &commands] {
        if (slider->enable())
            commands.sliderChangeUpdateCurrentTime(slider->currentValue());
    });
    QObject::connect(slider, &ZVSlider::valueChosen, &commands, [slider, &commands](float fraction) {
        if (slider->enable())
            commands.playSliderDidClick(fraction);
    });
    nowPlaying::followPosition(slider, [slider](const nowPlaying::Position& position) {
        slider->setEnable(true); // a disabled slider would refuse to go back to the start
        slider->updatFloatValue(position.fraction);
        slider->setEnable(nowPlaying::song() != nullptr);
    });
    return slider;
}

} // namespace zv::playerControls
