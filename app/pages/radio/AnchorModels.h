#pragma once

#include "app/pages/base/ViewState.h"
#include "catalogue/items/OnlineItemInfo.h"
#include "comm/request/RequestRecords.h"
#include "platform/Latest.h"

#include <optional>

/// One category of anchor-radio programmes.
struct ZVAnchorRadioModel {
    [[nodiscard]] static ZVAnchorRadioModel anchorRadioWithDictionary(const QJsonObject& dictionary);
    /// The categories in the "data" of a reply, led by the service's overall list.
    [[nodiscard]] static QList<ZVAnchorRadioModel> categoriesFrom(const QJsonObject& data);

    [[nodiscard]] bool isOverallList() const { return type == u"all"; }
    /// The id that its requests carry. Two categories may have the same, so it is no key.
    [[nodiscard]] qint64 mdID() const;

    qint64 persistentId = 0;
    QString type = {};
    QString name = {};
    QString desc = {};
    QString icon = {};
};

/// The programmes of one category in one order, as far as they are loaded.
struct ProgrammeList {
    static constexpr int kPageSize = 30;

    /// Takes the "data" of the reply for `pageNum`.
    void appendPage(const QJsonObject& data);
    [[nodiscard]] bool hasPages() const { return pageNum > 1; }
    [[nodiscard]] bool isComplete() const { return items.size() >= total; }

    OnlineItemList items;
    int pageNum = 1; ///< the next to ask for
    qint64 total = 0;
    ViewState lastOutcome = ViewState::Loading;
    zv::Latest loads;
};

/// What the anchor-radio page keeps of one category: its hottest and its newest programmes, and which are on show.
struct ZVAnchorSelectModel {
    [[nodiscard]] ProgrammeList& current() { return isHot ? hottest : newest; }
    [[nodiscard]] QString sort() const;
    [[nodiscard]] QString format() const;
    /// The request for the next page of the current list.
    [[nodiscard]] AnchorRadioReq nextPage() const;

    ZVAnchorRadioModel anchorRadio;
    bool isHot = true;
    ProgrammeList hottest = {};
    ProgrammeList newest = {};
};
