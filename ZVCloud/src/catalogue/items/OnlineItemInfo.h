#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

/// The kinds of catalogue item.
enum class OnlineItemType {
    None = 0,
    Music = 1,
    MV = 2,
    MVList = 3,
    Billboard = 4,
    BillboardTab = 5,
    Songlist = 6,
    Album = 7,
    Artist = 8,
    Radio = 9,
    Ad = 10,
    RecAd = 11,
    RecommendMusic = 12, ///< the daily recommendation
    App = 13,
    Skin = 14,
    List = 15,
    SpecialTopic = 16,
    GameList = 17,
    UnicomBag = 18,
};

/// The kinds of section of a catalogue page.
enum class SectionType {
    Unknown = 0,
    List = 1,
    Banner = 2,
    Music = 3,
    MV = 4,
    Separator = 5,
    Assorted = 6,
    Square = 8,
    MVSquare = 9,
};

class OnlineItemInfo;
using OnlineItemPtr = std::shared_ptr<OnlineItemInfo>;
using OnlineItemList = QList<OnlineItemPtr>;

/// What every item of the catalogue has. The id, title and artist are operations and not fields, because a song item
/// keeps them in the song record that it shares with others.
class OnlineItemInfo {
public:
    explicit OnlineItemInfo(OnlineItemType type = OnlineItemType::None) : itemType(type) {}
    virtual ~OnlineItemInfo() = default;
    Q_DISABLE_COPY_MOVE(OnlineItemInfo)

    /// A new record of the class that stands for a kind, with no id yet; null for an unknown kind.
    [[nodiscard]] static OnlineItemPtr varedTableItemInfoWithType(OnlineItemType type);

    [[nodiscard]] virtual qint64 persistentId() const { return persistentId_; }
    virtual void setPersistentId(qint64 id) { persistentId_ = id; }
    [[nodiscard]] virtual QString title() const { return title_; }
    virtual void setTitle(const QString& title) { title_ = title; }
    [[nodiscard]] virtual QString artist() const { return artist_; }
    virtual void setArtist(const QString& artist) { artist_ = artist; }

    /// Takes one attribute of the item's XML element; unknown keys are ignored.
    virtual void setPropertyWithKey(std::string_view key, const QString& value);
    /// The same for a song list, whose "img" names a thumbnail and is turned into the large picture's address.
    void setPropertyWithKey_songList(std::string_view key, const QString& value);

    /// Whether the item has enough to be shown in a section of this type.
    [[nodiscard]] virtual bool isCompletedWithSectionType(SectionType section) const;
    /// Whether `extendList` holds the word, in any case.
    [[nodiscard]] bool hasExtendValue(const QString& word) const;

    OnlineItemType itemType;
    QString digest; ///< goes back to the service with requests for the item's content
    QString imageUrl;
    QString smallImageUrl;
    QString desc;
    QStringList extendList; ///< marker words such as "NEW" and "HOT"
    int imgScript = 0;
    int flag = 0;
    QString descUrl;
    int dldImageTimes = 0;
    float price = 0;       ///< price paid, for a bought item
    qint64 boughtTime = 0; ///< time of purchase
    QString ptype;         ///< purchase kind of the paid-music service

private:
    qint64 persistentId_ = 0;
    QString title_;
    QString artist_;
};

namespace zv {

/// The items of one class, in order.
template <class Item>
[[nodiscard]] QList<std::shared_ptr<Item>> itemsOfClass(const OnlineItemList& items)
{
    QList<std::shared_ptr<Item>> found;
    found.reserve(items.size());
    for (const auto& item : items) {
        if (auto typed = std::dynamic_pointer_cast<Item>(item))
            found.append(std::move(typed));
    }
    return found;
}

} // namespace zv
