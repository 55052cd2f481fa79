#pragma once

#include <QString>

/// Where the listener stopped, so that the next start can resume there.
struct LastPlay {
    int index = 0;          ///< The song's place in the queue's list.
    QString playResID;      ///< Its id, in decimal.
    QString playSongPic;    ///< The path of its picture.
    double currentTime = 0; ///< Seconds; stored without the fraction, as is the total.
    double totalTime = 0;

    bool operator==(const LastPlay&) const = default;
};
