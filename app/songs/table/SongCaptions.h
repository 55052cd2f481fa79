#pragma once

#include "app/songs/row/SongRowKind.h"

#include <QWidget>

/// The names of a song table's columns.
class SongCaptions : public QWidget {
public:
    explicit SongCaptions(SongRowKind kind, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const SongRowKind kind_;
};
