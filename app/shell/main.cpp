#include "app/shell/startup/AppDelegate.h"
#include "app/shell/startup/ZVApplication.h"
#include "platform/Memory.h"
#include "platform/session/Display.h"
#include "platform/session/InstanceLock.h"
#include "platform/session/QuitSignals.h"

#include <cstdio>

#ifdef ZEVA_PACKED_RELOCATIONS
// The program's relative relocations are packed (DT_RELR): a few bits each in place of 24 bytes, which the loader reads
// at every start. glibc accepts them only from a program that needs its version GLIBC_ABI_DT_RELR. GNU ld declares
// that need by itself; LLVM's linker of this release does not, so this reference to the version declares it.
asm(R"(
    .symver glibc_abi_dt_relr, GLIBC_ABI_DT_RELR@GLIBC_ABI_DT_RELR
    .section .data.rel.ro.glibc_abi_dt_relr, "awR"
    .p2align 3
    .quad glibc_abi_dt_relr
    .previous
)");
#endif

int main(int argc, char** argv)
{
    // The client has a dozen threads that each allocate a little, and decodes pictures of a few hundred kilobytes each
    // off the main thread. Measured on the home page: 1.3 MB less idle, 2.8 MB less playing.
    zv::tuneMemory();
    // Before the lock, whose folder Qt looks up with a warning of its own where no desktop session set one.
    zv::preferX11();
    if (const auto missing = zv::missingDisplay(argc, argv)) {
        std::fprintf(stderr, "%s\n", missing->c_str());
        return 1;
    }
    const zv::InstanceLock lock;
    if (lock.isAnotherInstanceRunning())
        return 0;

    const ZVApplication application(argc, argv);
    zv::quitOnTerminationSignals();
    const AppDelegate delegate;
    return ZVApplication::exec();
}
