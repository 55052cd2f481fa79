#include "devservice/Areas.h"
#include "devservice/frame/Server.h"
#include "devservice/music/Recordings.h"
#include "platform/Memory.h"

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>

#include <csignal>
#include <unistd.h>

namespace {

constexpr int kUsageError = 2;

/// Everything is on disk by the time it is answered, and a recording being made is named only once it is whole.
/// `_exit`, not `std::_Exit`: the thread checker watches only the first, and gives a failing status through it when it
/// has reported a race.
void quitAtOnce(int)
{
    _exit(EXIT_SUCCESS);
}

int fail(const QString& reason, int status)
{
    qCritical("zeva-devservice: %s", qUtf8Printable(reason));
    return status;
}

} // namespace

int main(int argc, char* argv[])
{
    using namespace devservice;

    // A hundred threads or so serve connections, make recordings and paint pictures. Left to the allocator, every song
    // made stayed behind in the heap of one of them.
    zv::tuneMemory();

    // Cover art needs fonts, and fonts need a GUI application, but never a display or the desktop's theme.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    QGuiApplication::setDesktopSettingsAware(false);
    const QGuiApplication application(argc, argv);
    QGuiApplication::setApplicationName("zeva-devservice");

    QCommandLineParser options;
    options.setApplicationDescription("Plays the Zeva Music service on loopback, with a demo catalogue.");
    options.addHelpOption();
    options.addOptions({
        {"port", "The port to listen on; 0 picks a free one.", "number", "8720"},
        {"data", "Where accounts and playlists are kept.", "folder",
         QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)},
        {"cache", "Where encoded tunes are kept.", "folder",
         QStandardPaths::writableLocation(QStandardPaths::CacheLocation)},
    });
    options.process(application);

    bool isPort = false;
    const quint16 wanted = options.value("port").toUShort(&isPort);
    if (!isPort)
        return fail(options.value("port") + " is not a port", kUsageError);
    for (const QString& folder : {options.value("data"), options.value("cache")}) {
        if (!QDir().mkpath(folder))
            return fail("cannot create " + folder, EXIT_FAILURE);
    }

    clearStaleRecordings(options.value("cache"));

    std::signal(SIGPIPE, SIG_IGN);
    std::signal(SIGINT, quitAtOnce);
    std::signal(SIGTERM, quitAtOnce);

    Service service(options.value("data"), options.value("cache"));
    Server server(service);
    const std::optional<int> port = server.listen(wanted);
    if (!port)
        return fail(QString("cannot listen on port %1").arg(wanted), EXIT_FAILURE);
    announce(QString("listening on http://127.0.0.1:%1/").arg(*port));
    addAreas(service);
    server.run();
    return EXIT_SUCCESS;
}
