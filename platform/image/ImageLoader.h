#pragma once

#include "platform/Callback.h"
#include "platform/Shared.h"
#include "platform/image/ImageDiskCache.h"
#include "platform/image/WholePicture.h"

#include <QCache>
#include <QImage>
#include <QSet>

#include <functional>
#include <vector>

namespace zv {

/// Pictures by address: from memory, from disk or from the network, decoded off the main thread at the size shown.
/// For the main thread only.
///
/// A picture is shrunk until it just covers `pixelSize`, and never enlarged; an empty size asks for all of it.
/// A failure answers with a null image. A picture that came and was refused, as not whole or too costly to decode, or
/// that ran out of time, is not asked for again until the client starts again: the views that show it would otherwise
/// fetch it at each repaint. Any other failure is not remembered. A copy on disk that ran out of time is set aside, and
/// the picture fetched again at the next start. The waiters of one address are served by one decode, and transfers and
/// disk reads wait while the bytes held for decoding are at their limit.
class ImageLoader : public QObject {
public:
    /// In bytes. A picture costs nothing here while something on screen shows it, as they share its pixels; the rest
    /// is kept for the pages the listener goes back to, whose covers would otherwise blink in again from the disk. A
    /// screenful of covers is about 1.5 MB, 6 MB at 200 %: this keeps the last few, and is part of the bound on all
    /// that pictures hold (DecodeBudget::shared).
    static constexpr qsizetype kDefaultMemoryLimit = 16 << 20;

    /// Whether a picture that arrives stays in memory for the next load, or is kept only by a caller that makes its own
    /// copy of it and would otherwise hold it twice.
    enum class Keeping { InMemory, ByCaller };

    static ImageLoader& sharedImageLoader() { return shared<ImageLoader>(); }

    /// Loads of one address share one transfer. A load whose owner has died before its turn costs nothing.
    void load(const QString& address, QSize pixelSize, Callback<QImage> done, Keeping keeping = Keeping::InMemory);

    using Fit = PictureFit;

    /// A local file, which may change and so is not cached.
    static void loadFile(const QString& path, QSize pixelSize, Callback<QImage> done, Fit fit = Fit::Covering);
    /// A file that was stored from the service, which is deleted when it is not a whole picture, and not decoded again
    /// in this session once its decode has run out of time (`storedPicture`).
    static void loadStoredFile(const QString& path, QSize pixelSize, Callback<QImage> done, Fit fit = Fit::Covering);

    /// The picture if it is in memory at this size, else a null image.
    [[nodiscard]] QImage cached(const QString& address, QSize pixelSize);

    void setMemoryLimit(qsizetype bytes) { memory_.setMaxCost(bytes); }
    [[nodiscard]] qsizetype memoryUsed() const { return memory_.totalCost(); }
    void clearMemory() { memory_.clear(); }

    [[nodiscard]] const ImageDiskCache& diskCache() const { return disk_; }
    /// The pictures on disk are trimmed to this, now when it is lowered and then from time to time as they come.
    void setDiskLimit(qint64 bytes);
    [[nodiscard]] qint64 diskLimit() const { return diskLimit_; }

    /// Gives the address that the network is asked for in place of a picture's; the caches keep the picture's own.
    void setAddressRule(std::function<QString(const QString&)> rule) { addressRule_ = std::move(rule); }

private:
    enum class Origin { Disk, Network };

    struct Waiter {
        QSize pixelSize;
        Callback<QImage> done;
        Keeping keeping = Keeping::InMemory;
    };

    [[nodiscard]] bool hasRoomToFetch() const;
    /// Whether the owner of any load of the address lives; the address is forgotten when none does.
    [[nodiscard]] bool isAwaited(const QString& address);
    void startNext();
    void read(const QString& address);
    void download(const QString& address);
    /// Decodes what came from the disk, whose file is given, or from the network.
    void decode(const QString& address, const QByteArray& bytes, const std::optional<FileIdentity>& file);
    void deliver(const QString& address, const std::vector<Waiter>& waiters, const DecodedPictures& pictures,
                 Origin origin);
    void fail(const QString& address);
    void refuse(const QString& address);

    QCache<QString, QImage> memory_{kDefaultMemoryLimit};
    ImageDiskCache disk_;
    qint64 diskLimit_ = qint64(200) << 20;
    QHash<QString, std::vector<Waiter>> waiters_;
    QSet<QString> refused_;
    QStringList reads_;
    QStringList queue_;
    qint64 held_ = 0; ///< for decoding; see kMostHeldForDecoding
    std::function<QString(const QString&)> addressRule_;
    int transfers_ = 0;
    int downloads_ = 0;
};

} // namespace zv
