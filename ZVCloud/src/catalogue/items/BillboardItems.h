#pragma once

#include "catalogue/items/OnlineItemInfo.h"

/// The summary card that a rank list and its tabs share: the top three songs and the counts.
class BaseBillboardItemInfo : public OnlineItemInfo {
public:
    using OnlineItemInfo::OnlineItemInfo;

    void setPropertyWithKey(std::string_view key, const QString& value) override;

    bool isnew = false;
    QString name1, name2, name3;
    QString artist1, artist2, artist3;
    QString jumpUrl;
    qint64 favorcnt = 0;
    qint64 listencnt = 0;
};

/// One tab of a rank list, opened with its own id and digest.
class BillboardTabItemInfo : public BaseBillboardItemInfo {
public:
    enum class Tab { None = 0, Songs = 1, Artists = 2, Albums = 3, Videos = 4 };

    BillboardTabItemInfo() : BaseBillboardItemInfo(OnlineItemType::BillboardTab) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;
    [[nodiscard]] QString tabTitle() const;

    Tab tab = Tab::None;
    QString publish;
};

/// A rank list.
class OnlineBillboardItemInfo : public BaseBillboardItemInfo {
public:
    OnlineBillboardItemInfo() : BaseBillboardItemInfo(OnlineItemType::Billboard) {}

    void setPropertyWithKey(std::string_view key, const QString& value) override;

    int radioId = 0; ///< the station that plays the list
    QString publish; ///< the list's date or issue
    QList<std::shared_ptr<BillboardTabItemInfo>> tabs;
};
