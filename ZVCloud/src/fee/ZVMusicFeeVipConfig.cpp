/*
 * Keeps the service's switch, starting from the remembered value and replacing it after a
 * successful query.
 */
#include "fee/ZVMusicFeeVipConfig.h"

#include "fee/FeeFiles.h"
#include "fee/ZVMusicFeeNetDataSource.h"

namespace {

constexpr char kSubject[] = "config";

} // namespace

ZVMusicFeeVipConfig::ZVMusicFeeVipConfig() : isOpen_(zv::pay::recall(kSubject).toMap().value("open", true).toBool()) {}

void ZVMusicFeeVipConfig::refresh()
{
    const auto take = [this](const ZVMusicFeeNetDataSource::Reply& reply) {
        // Without a real boolean the old value stays; toBool would read a missing one as closed.
        if (!reply || !reply->value("open").isBool())
            return;
        isOpen_ = reply->value("open").toBool();
        zv::pay::remember(kSubject, 0, QVariantMap{{"open", isOpen()}});
    };
    ZVMusicFeeNetDataSource::shareIns().startQueryVipConfig({this, take});
}
