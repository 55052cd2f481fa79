#pragma once

#include "app/songs/row/SongRowKind.h"
#include "catalogue/items/OnlineItemInfo.h"

#include <QRect>

class OnlineMediaItemInfo;
struct SongColumns;

/// What the row of a song, a bought album or a radio station shows at this moment, and where. It is worked out afresh
/// for each paint and each click, so it is never out of date.
class SongRow {
public:
    /// What can be clicked.
    enum class Control { None, Like, Download, More, Link };
    enum class PlayState { NotCurrent, Paused, Playing };

    /// A text or an image name, at its place. What the row lacks has a null rectangle.
    struct Field {
        QRect rect = {};
        QString text = {};
    };

    /// `showsFeeIcon`: the badge marks a paid song, and not the song's quality.
    SongRow(const OnlineItemInfo& item, SongRowKind kind, const QRect& rect, int rowNumber, bool showsFeeIcon = false);

    [[nodiscard]] Control controlAt(const QPoint& point) const;
    /// The whole of a text that is cut, or what a button does; empty for none.
    [[nodiscard]] QString toolTipAt(const QPoint& point) const;

    Field txtNum, txtSongName, txtArtist, txtAlbum, txtTime, txtPrice, txtBuyTime;
    Field imageQuality, btnLike, btnDownload, btnMore;
    QRect musicPlayState;
    PlayState playState = PlayState::NotCurrent;
    bool titleIsLink = false;
    bool likeEnabled = false;
    bool withoutCopyright = false;

private:
    void fillSong(const OnlineMediaItemInfo& song, const SongColumns& columns, bool showsFeeIcon);
    void fillPurchase(const OnlineItemInfo& item, const SongColumns& columns);
    void layoutTitle(const SongColumns& columns, int widest);

    /// The tool tip of a title that is not cut.
    QString titleTip_;
};
