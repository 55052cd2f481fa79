#include "app/shell/startup/AppDelegate.h"
#include "app/shell/startup/ZVApplication.h"
#include "platform/session/InstanceLock.h"
#include "platform/session/QuitSignals.h"

int main(int argc, char** argv)
{
    const zv::InstanceLock lock;
    if (lock.isAnotherInstanceRunning())
        return 0;

    ZVApplication::preferX11();
    const ZVApplication application(argc, argv);
    zv::quitOnTerminationSignals();
    const AppDelegate delegate;
    return ZVApplication::exec();
}
