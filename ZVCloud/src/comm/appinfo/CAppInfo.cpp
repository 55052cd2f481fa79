#include "comm/appinfo/CAppInfo.h"

#include "comm/coding/Digest.h"
#include "comm/config/CRuntimeConfig.h"
#include "comm/config/CServerConfig.h"
#include "comm/files/FileHelpers.h"
#include "comm/text/StringHelpers.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Reachability.h"
#include "platform/ServiceSettings.h"
#include "platform/Shared.h"
#include "platform/UserDefaults.h"

#include <QDir>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QUuid>
#include <QVersionNumber>

namespace {

using NetworkStatus = zv::Reachability::Status;

constexpr char kUuidKey[] = "com.zeva.ZevaOrbit.uuid";
constexpr char kProtectedVersionKey[] = "CheckFile_VER";
constexpr int kLastSchemaWithOldPictures = 1001;
constexpr int kDefaultEvaluateBaseCount = 10;
constexpr int kDefaultEvaluateOverInstallBaseCount = 3;

QSizeF mainScreenSize()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSizeF(0, 0);
}

/// The UUID is kept twice, so that it survives the loss of either the settings or the data folder.
QString InitUserUuid(const QString& path)
{
    constexpr QByteArrayView kLabel = "UUID=";
    constexpr qsizetype kMaxLength = 63;

    auto& defaults = zv::UserDefaults::standard();
    QString uuid = defaults.value(kUuidKey).toString();
    if (!uuid.isEmpty())
        return uuid;

    const QByteArray file = zv::readFile(path).value_or("");
    if (const qsizetype label = file.indexOf(kLabel); label >= 0)
        uuid = QString::fromUtf8(file.mid(label + kLabel.size(), kMaxLength)).section('\n', 0, 0);
    if (uuid.isEmpty()) {
        uuid = BytesToHexString(QUuid::createUuid().toRfc4122());
        std::ignore = zv::writeFileAtomically(path, kLabel.toByteArray() + uuid.toLatin1());
    }
    defaults.setValue(kUuidKey, uuid);
    return uuid;
}

QFileInfoList entriesOf(const QString& folder)
{
    return QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

/// Leaves the entries of a folder to their owner alone.
void ProtectFolderItems(const QString& folder)
{
    constexpr auto kForeign =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    for (const QFileInfo& entry : entriesOf(folder)) {
        if (entry.isSymLink() || !(entry.permissions() & kForeign))
            continue;
        qCDebug(zv::trace) << "protecting" << entry.filePath() << entry.permissions();
        QFile::setPermissions(entry.filePath(), entry.permissions() & ~kForeign);
    }
}

int compareVersions(const QString& a, const QString& b)
{
    return QVersionNumber::compare(QVersionNumber::fromString(a), QVersionNumber::fromString(b));
}

} // namespace

CAppInfo& CAppInfo::GetInstance()
{
    return zv::shared<CAppInfo>();
}

const CAppInfo* CAppInfo::GetExisting()
{
    return zv::sharedIfCreated<CAppInfo>();
}

CAppInfo::CAppInfo()
    : device_(zv::DeviceIdentity::read()), screenSize_(mainScreenSize()), install_(InstallInfo::load()),
      folders_(zv::cachesFolder())
{
    zv::Reachability::instance(); // starts watching, on the main thread
    // Settings, sessions and caches say what the listener does, so no other user may list them; this also tightens
    // folders that an earlier version made open.
    for (const QString& folder : {zv::settingsFolder(), zv::dataFolder(), zv::cachesFolder()})
        zv::makePrivateFolder(folder);
    folders_.create(install_.version);
    urls_ = ServerUrls::load(folders_.documentDir + "/config.plist");
    userUuid_ = InitUserUuid(folders_.documentDir + "/zvplayer.conf");
    qCDebug(zv::trace).noquote() << "mUserUUID:" << userUuid_;
    CRuntimeConfig::GetInstance().Init(0, folders_.documentDir + "/cloud.db");
}

void CAppInfo::CheckFileProtection() const
{
    auto& defaults = zv::UserDefaults::standard();
    if (!CServerConfig::GetInstance().IsCheckAllFilePermissions() ||
        defaults.value(kProtectedVersionKey).toString() == install_.versionString)
        return;

    const AppFolders& f = folders_;
    for (const QString& folder : {f.cacheMusicDir,     f.preGetMusicDir,  f.downloadingSaveDir,
                                  f.wifiMusicDir,      f.offlineRadioDir, f.mvDir,
                                  f.mvCacheDir,        f.cacheTempDir,    f.unCompleteCacheMusicDir,
                                  f.oldLyricDir,       f.documentDir,     f.tablePicDir,
                                  f.netSkinPictureDir, f.musicLibDir,     f.downloadDir,
                                  f.netSkinZipFileDir, f.lyricDir,        f.pictureDir,
                                  f.bigArtistPicDir,   f.startupDir})
        ProtectFolderItems(folder);
    defaults.setValue(kProtectedVersionKey, install_.versionString);
}

void CAppInfo::OpenCoreDatabase(const std::function<int()>& open) const
{
    if (open() > kLastSchemaWithOldPictures)
        return;
    for (const QFileInfo& entry : entriesOf(folders_.bigArtistPicDir))
        RemovePath(entry.filePath());
}

QString CAppInfo::GetAppStoreLink() const
{
    return install_.appleId.isEmpty() ? QString()
                                      : zv::serviceAddress("store") + "app/id" + install_.appleId + "?at=zeva";
}

bool CAppInfo::IsOsVersionAtLeast(const QString& version) const
{
    return compareVersions(device_.osVersion, version) >= 0;
}

bool CAppInfo::IsOsVersionEqual(const QString& version) const
{
    return compareVersions(device_.osVersion, version) == 0;
}

QString CAppInfo::GetScreenSizeString() const
{
    return QString::asprintf("w:%f*h:%f", screenSize_.width(), screenSize_.height());
}

QSizeF CAppInfo::GetScreenSize()
{
    const QSizeF size = mainScreenSize();
    return size.width() > size.height() ? size.transposed() : size;
}

QString CAppInfo::GetPicServerUrl() const
{
    return urls_.picServerBase.isEmpty() ? QString() : urls_.picServerBase + "pic.web?";
}

bool CAppInfo::IsNetworkReachable()
{
    return zv::Reachability::instance().isReachable();
}

bool CAppInfo::IsReachableViaWiFi()
{
    return zv::Reachability::instance().status() == NetworkStatus::WiFi;
}

bool CAppInfo::IsReachableViaWWAN()
{
    return zv::Reachability::instance().status() == NetworkStatus::Cellular;
}

QString CAppInfo::GetNetworkTypeText()
{
    if (!IsNetworkReachable())
        return "No Connection";
    return IsReachableViaWWAN() ? "Cellular" : "WiFi";
}

int CAppInfo::GetEvaluateBaseCount() const
{
    const int count = evaluateBaseCount_;
    return count > 0 ? count : kDefaultEvaluateBaseCount;
}

int CAppInfo::GetEvaluateOverInstallBaseCount() const
{
    const int count = evaluateOverInstallBaseCount_;
    return count > 0 ? count : kDefaultEvaluateOverInstallBaseCount;
}

bool CAppInfo::ParseIpInfo(int status, const QString& text)
{
    constexpr qsizetype kMaxKeyBytes = 63;
    constexpr qsizetype kMaxValueBytes = 255;
    static const QRegularExpression kLineEnd("[\r\n]");
    if (status != 0 || text.isNull())
        return false;

    const std::lock_guard lock(clientMutex_);
    for (const QString& line : text.split("\r\n")) {
        const QString key = getKey(line).value_or(QString());
        const QString value =
            subStringtoMaxByteIndex(getStringValue(line).value_or(QString()).section(kLineEnd, 0, 0), kMaxValueBytes);
        // A line that the service would not write ends the reply.
        if (key.isEmpty() || key.toUtf8().size() > kMaxKeyBytes || value.isEmpty())
            break;
        if (key == "IP")
            clientIp_ = value;
        else if (key == "DOMAIN")
            clientDomain_ = value;
    }
    return true;
}

QString CAppInfo::GetClientIp() const
{
    const std::lock_guard lock(clientMutex_);
    return clientIp_;
}

QString CAppInfo::GetClientDomain() const
{
    const std::lock_guard lock(clientMutex_);
    return clientDomain_;
}

void CAppInfo::WriteLogFile(const QString& text) const
{
    QFile file(folders_.documentDir + "/zeva_log.txt");
    if (file.open(QIODevice::Append))
        file.write((zv::Clock::now().toString("yyyy-MM-dd HH:mm:ss t") + "  " + text + '\n').toUtf8());
}
