#pragma once

#include "fee/FeeRecords.h"
#include "platform/Shared.h"

#include <QObject>

/// The way in for every download: checks the rights to a batch of songs, queues those that pass, and tells the
/// listener what came of it.
class ZVMusicFeeManager : public QObject {
public:
    static ZVMusicFeeManager& instance() { return zv::shared<ZVMusicFeeManager>(); }

    /// "ZVShowDownloadTipsNotification" is posted with true while any batch is being checked, and then with false.
    void downloadMediaInfos(const OnlineMediaItemList& songs);

private:
    void finishBatch(const OnlineMediaItemList& songs);

    int batchesInCheck_ = 0;
};
