#pragma once

#include "app/shell/window/AppMenu.h"
#include "app/shell/window/WindowModes.h"
#include "app/shell/window/ZVPlayerWindow.h"
#include "tests/app/playback/PlaybackFixture.h"
#include "tests/support/Interface.h"
#include "tests/support/ManualClock.h"

#include <QPainter>

namespace test {

/// An empty main window with its modes, on a clock that stands still.
class ModesFixture : public testing::Test {
protected:
    ModesFixture() { window.show(); }

    [[nodiscard]] static QString textOf(const QString& name) { return control(name).property("text").toString(); }

    /// Fills the queue with songs of the service, each by an artist of its own, and makes the first current.
    static void queueSongs(int count)
    {
        OnlineMediaItemList songs;
        for (int number = 0; number < count; ++number) {
            songs.append(song(landmark::kFirstSong + number));
            songs.last()->setArtist(QStringLiteral("歌手%1").arg(number));
        }
        queue().setListArrayWithArray(songs);
        queue().setCurrentIndex(0);
    }

    [[nodiscard]] static QColor colourAt(QWidget& view, QPoint point)
    {
        return view.grab().toImage().pixelColor(point);
    }

    DevService service;
    ManualClock clock;
    ZVPlayerWindow window;
    AppMenu menu;
    WindowModes modes{window, menu};
};

} // namespace test
