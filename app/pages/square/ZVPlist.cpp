/*
 * Reads the song-list categories from a bundled property list into ordered groups, then serves
 * them as one flat list or by title. If the list can't be read, there are no groups and both
 * lookups come back empty.
 */
#include "app/pages/square/ZVPlist.h"

#include "platform/PropertyList.h"

namespace {

// A missing key yields an empty string or the id 0 instead of an error.
MusicListCategory categoryFrom(const QVariantMap& entry)
{
    return {.title = entry["title"].toString(),
            .persistentId = entry["persistentId"].toLongLong(),
            .digest = entry["digest"].toString(),
            .itemType = entry["itemType"].toString()};
}

} // namespace

ZVPlist::ZVPlist()
{
    const QVariantMap root = zv::plist::read(":/MusicList.plist").value_or(QVariant()).toMap();
    for (const auto& [name, entries] : root.asKeyValueRange()) {
        Group group{name, {}};
        for (const QVariant& entry : entries.toList())
            group.categories.append(categoryFrom(entry.toMap()));
        // Empty groups are left out because the sort below reads each group's first category.
        if (!group.categories.isEmpty())
            groups_.append(std::move(group));
    }
    // A dictionary forgets the order of its keys; the ids rise from group to group.
    std::ranges::stable_sort(groups_, {}, [](const Group& group) { return group.categories.first().persistentId; });
}

QList<MusicListCategory> ZVPlist::getMusicListInfos() const
{
    QList<MusicListCategory> all;
    for (const Group& group : groups_)
        all += group.categories;
    return all;
}

std::optional<MusicListCategory> ZVPlist::categoryTitled(const QString& title) const
{
    const QList<MusicListCategory> all = getMusicListInfos();
    // If two categories share a title, the first in group order is returned.
    const auto found = std::ranges::find(all, title, &MusicListCategory::title);
    return found == all.end() ? std::nullopt : std::optional(*found);
}
