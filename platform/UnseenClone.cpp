// Linked into every program of a ThreadSanitizer build (see CMakeLists.txt), and empty in any other.

#include <QtGlobal>

#ifdef __SANITIZE_THREAD__
// QProcess clones a child that shares our memory until it execs. ThreadSanitizer takes that for a fork: from then on
// it sees none of the calling thread's locks, and it ends the program at the next thread started. So the call goes
// past it.
extern "C" int __clone(int (*)(void*), void*, int, void*, ...);
extern "C" Q_DECL_EXPORT int cloneUnseen(int (*run)(void*), void* stack, int flags, void* argument,
                                         int* pidFile) asm("clone");

int cloneUnseen(int (*run)(void*), void* stack, int flags, void* argument, int* pidFile)
{
    return __clone(run, stack, flags, argument, pidFile, nullptr, nullptr);
}
#endif
