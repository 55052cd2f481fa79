#pragma once

#include "app/songs/share/ShareObject.h"
#include "catalogue/source/LoadParameters.h"

/// A collection of the catalogue as its page sees it: what to ask the service for, and what to say about it.
class CatalogueList {
public:
    enum class Kind { Songlist, Sheet, Album, Board, Daily, Other };

    static constexpr int kSongsPerPage = 100;

    explicit CatalogueList(OnlineItemPtr item);
    explicit CatalogueList(const ZVSongSheetInfo& sheet);

    [[nodiscard]] Kind kind() const { return kind_; }
    /// A collected sheet is given as the song list that it is.
    [[nodiscard]] const OnlineItemInfo& item() const { return *item_; }
    [[nodiscard]] ShareObject getObjectInfo() const;
    /// The record by which a song list is collected.
    [[nodiscard]] ZVSongSheetInfo sheet() const;

    [[nodiscard]] QString kindName() const;
    [[nodiscard]] QString title() const;
    [[nodiscard]] QString description() const;
    [[nodiscard]] QString coverUrl() const;
    /// Short statements such as the number of songs, which is left out when it is 0.
    [[nodiscard]] QStringList facts(qint64 songCount) const;

    /// Only song lists and albums have details; they alone can be collected and shared.
    [[nodiscard]] bool hasDetails() const;
    [[nodiscard]] DetailedInfoReq detailRequest() const;
    /// Completes the item from the details. False when the reply holds none.
    bool takeDetails(const QByteArray& reply);

    /// Pages count from 1.
    [[nodiscard]] MusicLibLoadPara loadOfPage(int page) const;

private:
    OnlineItemPtr item_;
    Kind kind_;
};
