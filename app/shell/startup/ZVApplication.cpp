#include "app/shell/startup/ZVApplication.h"

#include "app/kit/Icons.h"
#include "app/kit/access/Accessibility.h"
#include "app/kit/buttons/ReturnPresses.h"
#include "platform/WorkerPool.h"

#include <QIcon>
#include <QThreadPool>

ZVApplication::ZVApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName("zeva-music");
    setDesktopFileName("zeva-music");
    setWindowIcon(zv::imageNamed("AppIcon"));
    // Closing the main window is its controller's to decide on: music may go on behind the status item.
    setQuitOnLastWindowClosed(false);
    zv::installAccessibility();
    zv::pressFocusedButtonsWithReturn(*this);
    // Qt's own pool, which converts and scales pictures in bursts as ours decodes them, lets its threads go as soon.
    QThreadPool::globalInstance()->setExpiryTimeout(int(zv::WorkerPool::kIdleTime.count()));
}
