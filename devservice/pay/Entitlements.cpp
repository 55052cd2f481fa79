/*
 * Works out what a listener has paid for and whether that covers a song, and notes which session
 * each installation last used. Rights follow from the uid alone: two demo accounts have fixed
 * ones, and other uids get none. The notes keep uid and sid together, so that a later request can
 * be traced to a listener.
 */
#include "devservice/pay/Entitlements.h"

#include "devservice/accounts/AccountBook.h"
#include "devservice/accounts/DemoAccounts.h"
#include "devservice/demo/Catalogue.h"

namespace devservice {
namespace {

constexpr char kDocument[] = "installations";
constexpr int kDemoPurchases = 6;

/// Begins with landmark::kPurchaseSong, the first of its kind.
Ids demoPurchases()
{
    const auto isSoldSingly = [](const Song& song) {
        return (song.payFlags & pay::kToPlay) && !(song.payFlags & pay::kInPackage) && !song.isRefused;
    };
    return demoCatalogue().songs.where(isSoldSingly).mid(0, kDemoPurchases);
}

} // namespace

Entitlements Entitlements::of(qint64 uid)
{
    if (uid == kDemoAccount.uid)
        return {.package = 128, .boughtSongs = demoPurchases()};
    if (uid == kMemberAccount.uid)
        return {.package = -12, .superVip = 300, .vip = 300};
    return {};
}

bool Entitlements::mayPlay(const Song& song, int encoding) const
{
    // Bit n of the masked flags asks payment for encoding n, so a song can be free in one encoding
    // and paid in another.
    const bool isFree = !(song.payFlags & pay::kToPlay & (1 << encoding));
    const bool isCovered = (song.payFlags & pay::kInPackage) && package > 0;
    return !song.isRefused && (isFree || isCovered || boughtSongs.contains(song.id));
}

void Installations::remember(const QString& installation, qint64 uid, qint64 sid) const
{
    if (!installation.isEmpty())
        store_->update(kDocument, [&](QJsonObject& all) {
            all[installation] = QJsonObject{{"uid", uid}, {"sid", sid}};
        });
}

qint64 Installations::listenerAt(const QString& installation) const
{
    // An unknown installation reads as uid 0 with sid 0, so the answer is 0 whichever way
    // hasSession decides.
    const QJsonValue session = store_->read(kDocument).value(installation);
    const qint64 uid = session["uid"].toInteger();
    return AccountBook(*store_).hasSession(uid, session["sid"].toInteger()) ? uid : 0;
}

} // namespace devservice
