#include "app/shell/startup/ZVApplication.h"

#include "app/kit/Icons.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QTranslator>

ZVApplication::ZVApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("zeva-music");
    setDesktopFileName("zeva-music");
    setWindowIcon(zv::imageNamed("AppIcon"));
    // Closing the main window is its controller's to decide on: music may go on behind the status item.
    setQuitOnLastWindowClosed(false);

    // For the menus of Qt's own text fields.
    auto* translator = new QTranslator(this);
    if (translator->load("qtbase_zh_CN", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installTranslator(translator);
}

void ZVApplication::preferX11()
{
    if (!qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
}
