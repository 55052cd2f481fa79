#pragma once

#include <QMenu>

#include <map>

/// The application's menu and its shortcuts. It knows when each command can be used; its owner says what each does.
class AppMenu : public QMenu {
    Q_OBJECT

public:
    enum class Command {
        Play,
        Previous,
        Next,
        Like,
        Lyric,
        VolumeUp,
        VolumeDown,
        Mute,
        MiniMode,
        FullScreen,
        Preferences,
        Feedback,
        About,
        SignOut,
        Quit,
    };

    explicit AppMenu(QWidget* parent = nullptr);

    [[nodiscard]] QAction* action(Command command) const { return actions_.at(command); }

    /// Makes the shortcuts work while that window has the keyboard.
    void addShortcutsTo(QWidget& window) const;

    void updateMenuState() const;

private:
    std::map<Command, QAction*> actions_;
};
