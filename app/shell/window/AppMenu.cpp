/*
 * Builds the menu from one table and keeps its actions in step with the player, the queue and the
 * login. The constructor makes a QAction for each row and files it under its command in actions_,
 * where action() finds it. Player signals, song changes and the opening of the menu lead to
 * updateMenuState(). addShortcutsTo() lends the same QAction objects to other windows, so one
 * update reaches them too.
 */
#include "app/shell/window/AppMenu.h"

#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/playback/ZVMusicPlayer.h"
#include "app/playback/ZVPlayList.h"
#include "app/shell/player/NowPlaying.h"

namespace {

using Command = AppMenu::Command;

// One row of the menu, in display order. A Command without a row would make action() throw, since
// it looks the command up with at().
struct Entry {
    Command command;
    const char* objectName;
    const char* title;
    const char* shortcut;
    bool endsGroup = false;
};

// A text field keeps Space and the arrow keys for itself, since it claims them before any shortcut.
// clang-format off
constexpr Entry kEntries[] = {
    {Command::Play,        "playAction",             "播放",         "Space"},
    {Command::Previous,    "playPreviousItemAction", "上一首",       "Ctrl+Left"},
    {Command::Next,        "playNextItemAction",     "下一首",       "Ctrl+Right"},
    {Command::Like,        "favorityClick",          "喜欢",         "Ctrl+L"},
    {Command::Lyric,       "showLyricView",          "歌词",         "Ctrl+R",       true},
    {Command::VolumeUp,    "volumnUp",               "增大音量",     "Ctrl+Up"},
    {Command::VolumeDown,  "volumnDown",             "减小音量",     "Ctrl+Down"},
    {Command::Mute,        "volumnMute",             "静音",         "Ctrl+Shift+Down", true},
    {Command::MiniMode,    "miniModeOrDefaultMode",  "迷你模式",     "Ctrl+M"},
    {Command::FullScreen,  "toggleFullScreen",       "全屏播放",     "F11",          true},
    {Command::Preferences, "zevaPreferences",        "偏好设置…",    "Ctrl+,"},
    {Command::Feedback,    "openFeedback",           "意见反馈…",    ""},
    {Command::About,       "aboutZeva",              "关于Zeva音乐", "",             true},
    {Command::SignOut,     "signOut",                "退出登录",     ""},
    {Command::Quit,        "quit",                   "退出Zeva音乐", "Ctrl+Q"},
};
// clang-format on

} // namespace

AppMenu::AppMenu(QWidget* parent) : QMenu(parent)
{
    setObjectName("appMenu");
    setAccessibleName("主菜单");
    for (const Entry& entry : kEntries) {
        QAction* action = actions_[entry.command] = addAction(entry.title);
        action->setObjectName(entry.objectName);
        action->setShortcut(QKeySequence(entry.shortcut));
        // Holding the keys down repeats the volume steps; a held Space triggers Play just once.
        action->setAutoRepeat(entry.command == Command::VolumeUp || entry.command == Command::VolumeDown);
        if (entry.endsGroup)
            addSeparator();
    }

    // The shortcuts work while the menu is closed, so its state cannot wait for it to open.
    const auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    connect(&player, &ZVMusicPlayer::bIsPlayingChanged, this, &AppMenu::updateMenuState);
    connect(&player, &ZVMusicPlayer::playModeChanged, this, &AppMenu::updateMenuState);
    connect(this, &QMenu::aboutToShow, this, &AppMenu::updateMenuState);
    zv::nowPlaying::followSong(this, [this] { updateMenuState(); });
}

void AppMenu::addShortcutsTo(QWidget& window) const
{
    // By default a shortcut works only in the windows of widgets that carry its action. The menu
    // still owns the actions.
    window.addActions(actions());
}

void AppMenu::updateMenuState() const
{
    const auto& queue = ZVPlayList::sharedZVPlayList();
    const bool hasSong = zv::nowPlaying::song() != nullptr;
    action(Command::Play)->setText(hasSong && ZVMusicPlayer::sharedZVMusicPlayer().bIsPlaying() ? "暂停" : "播放");
    action(Command::Play)->setEnabled(hasSong);
    action(Command::Previous)->setEnabled(queue.hasPrevItem(false));
    action(Command::Next)->setEnabled(queue.hasNextItem(false));
    action(Command::Like)->setEnabled(zv::nowPlaying::isServiceSong());
    // No connection in this class reports a change of login, so code that triggers SignOut while
    // the menu is closed has to call updateMenuState() first, as AuxiliaryWindows does.
    action(Command::SignOut)->setEnabled(ZVLocalDefaultsConfig::defaultLocalDefaultsConfig().logIn());
}
