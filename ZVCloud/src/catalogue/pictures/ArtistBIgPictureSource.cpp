#include "catalogue/pictures/ArtistBIgPictureSource.h"

#include "catalogue/items/ReplyEntry.h"
#include "catalogue/pictures/ArtistBigPictureHttpRequest.h"
#include "catalogue/pictures/ArtistBigPictureManager.h"
#include "catalogue/requests/WebAddress.h"
#include "comm/coding/Digest.h"
#include "comm/json/ZVCJSON.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/image/WholePicture.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>

namespace {

constexpr qsizetype kMostPictures = 5;

/// Where each picture of the list is kept, whether it arrived or not.
QStringList filesOf(const BigPicAristEntity& info)
{
    QStringList files;
    for (const BigPicPictureEntity& picture : info.pictures)
        files.append(ArtistBigPictureManager::filePathMake(picture.fileName));
    return files;
}

/// The files of pictures that are fresh and all still there, none set aside (`hasStoredPicture`); otherwise none.
QStringList reusableFiles(const BigPicAristEntity& info)
{
    if (info.downDate.secsTo(zv::Clock::now()) >= ArtistBIgPictureSource::expireTimeOfEntityType(info.type).count())
        return {};
    QStringList files = filesOf(info);
    return std::ranges::all_of(files, zv::hasStoredPicture) ? files : QStringList();
}

/// A random few of the listed pictures, so that the artist's songs do not all show the same ones.
void choosePictures(const QJsonArray& list, BigPicAristEntity& info)
{
    QList<QJsonValue> elements(list.begin(), list.end());
    std::shuffle(elements.begin(), elements.end(), *QRandomGenerator::global());
    for (const QJsonValue& element : elements) {
        const zv::ReplyEntry entry(element.toObject());
        const QString url = entry.text("url");
        if (!zv::isWebAddress(url))
            continue;
        info.pictures.append({url, ArtistBIgPictureSource::MD5FileName(url)});
        info.type = ArtistBIgPictureSource::BigPicTypeByString(entry.text("source"));
        if (info.pictures.size() == kMostPictures)
            break;
    }
}

} // namespace

ArtistBIgPictureSource::Result ArtistBIgPictureSource::requestPicture(const QString& artist,
                                                                      const MediaItemPtr& mediaItem, bool ridPreferred,
                                                                      int tagSource,
                                                                      zv::Callback<ArtistBIgPictureParam> completion)
{
    if (artist.isEmpty())
        return Result::NoArtist;
    ArtistBigPictureDownloadTask task{artist, mediaItem, tagSource, std::move(completion), ridPreferred};
    for (std::optional<ArtistBigPictureDownloadTask>* known : {&curTask_, &waitingTask_}) {
        if (!*known || !(*known)->isEqual(task))
            continue;
        // Whoever asked first may be gone; then the pictures go to the one who asks now.
        if (!(*known)->completion)
            (*known)->completion = task.completion;
        return Result::AlreadyRequested;
    }
    waitingTask_ = std::move(task);
    tryStartTaskQueue();
    return Result::Queued;
}

BigPicType ArtistBIgPictureSource::BigPicTypeByString(const QString& source)
{
    if (source == u"song")
        return BigPicType::Song;
    return source == u"album" ? BigPicType::Album : BigPicType::Artist;
}

QString ArtistBIgPictureSource::MD5FileName(const QString& url)
{
    const QString extension = QFileInfo(zv::http::withoutQuery(url)).suffix();
    return zv::safeFileName(QString::number(HashString(url.toUtf8())) + u'.' + extension);
}

void ArtistBIgPictureSource::tryStartTaskQueue()
{
    if (curTask_ || !waitingTask_)
        return;
    curTask_ = std::exchange(waitingTask_, std::nullopt);

    const QStringList files =
        reusableFiles(ArtistBigPictureManager::loadInfo(curTask_->mediaItem->persistentId, curTask_->artist));
    if (files.isEmpty()) {
        ArtistBigPictureHttpRequest::startInfoRequest(
            *curTask_, {this, [this](const OnCompleteParam& reply) { onInfoComplete(reply); }});
        return;
    }
    qCDebug(zv::trace) << "local cached picture for artist big picture" << curTask_->artist;
    answer(Code::Ready, std::nullopt, files);
    finishTask();
}

void ArtistBIgPictureSource::onInfoComplete(const OnCompleteParam& reply)
{
    const QJsonArray list = DictReader(objectFromDataByZVCJSON(reply.data))["array"].ArrayValue();
    artistPictureInfo_ = {
        .name = curTask_->artist, .songId = curTask_->mediaItem->persistentId, .downDate = zv::Clock::now()};
    choosePictures(list, artistPictureInfo_);
    if (artistPictureInfo_.pictures.isEmpty()) {
        answer(!reply.error && list.isEmpty() ? Code::NoPictures : Code::Failed, reply);
        return finishTask();
    }
    ArtistBigPictureManager::saveInfo(artistPictureInfo_);
    urlIndex_ = 0;
    anySaved_ = false;
    fetchNextPicture();
}

void ArtistBIgPictureSource::fetchNextPicture()
{
    ArtistBigPictureHttpRequest::startPictureRequest(
        artistPictureInfo_.pictures[urlIndex_].url,
        {this, [this](const OnCompleteParam& reply) { onPictureComplete(reply); }});
}

void ArtistBIgPictureSource::onPictureComplete(const OnCompleteParam& reply)
{
    const QString path = ArtistBigPictureManager::filePathMake(artistPictureInfo_.pictures[urlIndex_].fileName);
    // The picture is decoded to tell whether it is whole, then written: work that the main thread must not wait for.
    zv::decodeInBackground(
        this, [picture = reply.data, path] { return ArtistBigPictureManager::savePicture(picture, path); },
        [this, reply, path](bool saved) {
            if (saved)
                anySaved_ = true;
            else
                answer(Code::PictureFailed, reply);

            if (++urlIndex_ < artistPictureInfo_.pictures.size())
                return fetchNextPicture();
            if (anySaved_) {
                qCDebug(zv::trace) << "httpRequested picture for artist big picture" << curTask_->artist;
                answer(Code::Ready, reply, filesOf(artistPictureInfo_));
            }
            finishTask();
        });
}

void ArtistBIgPictureSource::answer(Code code, std::optional<OnCompleteParam> reply, QStringList files) const
{
    curTask_->completion({curTask_->artist, curTask_->mediaItem, code, std::move(reply), std::move(files)});
}

void ArtistBIgPictureSource::finishTask()
{
    curTask_.reset();
    tryStartTaskQueue();
}
