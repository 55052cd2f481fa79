#include "sync/mirror/PlaylistInfo.h"

#include "sync/model/CSynPlaylistManager.h"

PlaylistInfo::PlaylistInfo(QString title, PlaylistType type, qint64 playlistId, int count)
    : itemCount_(count), type_(type), id_(playlistId), title_(std::move(title))
{}

void PlaylistInfo::setPlaylistTitle(const QString& title)
{
    const std::scoped_lock lock(mutex_);
    title_ = title;
}

void PlaylistInfo::setSmallIcon(const QString& icon)
{
    const std::scoped_lock lock(mutex_);
    smallIcon_ = icon;
}

void PlaylistInfo::setTempTag(const QVariant& tag)
{
    const std::scoped_lock lock(mutex_);
    tempTag_ = tag;
}

bool PlaylistInfo::isHeldAs(PlaylistType type) const
{
    if (type_ != type)
        return false;
    const auto list = zvsync::CSynPlaylistManager::Instance().FindPlaylist(id_);
    return list && list->type == type;
}

bool PlaylistInfo::isPlaylistDeleteable() const
{
    return type_ != PlaylistType::Default && type_ != PlaylistType::Favorite && type_ != PlaylistType::Recent;
}

int PlaylistInfo::maxItemCount() const
{
    switch (type_) {
    case PlaylistType::Default:
    case PlaylistType::PCDefault:
        return 20'000;
    case PlaylistType::Favorite:
        return 10'000;
    case PlaylistType::Temp:
        return std::numeric_limits<int>::max();
    default:
        return 2'000;
    }
}

int PlaylistInfo::capacityAvailable() const
{
    return std::max(0, maxItemCount() - itemCount());
}

QString PlayModeName(int mode)
{
    return QStringList{"单曲播放", "单曲循环", "顺序播放", "循环播放", "随机播放"}.value(mode);
}
