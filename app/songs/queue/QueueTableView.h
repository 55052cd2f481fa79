#pragma once

#include "app/songs/table/ZVSonglistTableView.h"

/// The play queue as a song table, from which songs can be played and deleted. While a radio station plays, the
/// station is the only row, and playing it pauses or resumes it. The rows follow the queue while the table is shown.
class QueueTableView : public ZVSonglistTableView {
    Q_OBJECT

public:
    /// The kind is `Popover` or `Mini`.
    explicit QueueTableView(SongRowKind kind, QWidget* parent = nullptr);

    /// Reads the queue again and scrolls to the song that plays. The table does this itself each time it is shown.
    void updatePlayListItem();
    void playMusic() override;
    /// Empties the queue, which stops the music.
    void clearPlayList();

Q_SIGNALS:
    void rowsChanged(int count, bool isRadio);

protected:
    [[nodiscard]] bool playMusicPauses() const override;
    void showEvent(QShowEvent* event) override;

private:
    void readQueue();
    void btnDeleteClick();
};
