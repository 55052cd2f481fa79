#pragma once

#include <QtGlobal>

#include <pthread.h>

#include <mutex>

void InitRecursiveMutex(pthread_mutex_t& mutex, bool recursive);
int DestroyGlobalMutex(pthread_mutex_t& mutex);

/// The core library's mutex. Recursive unless told otherwise, because its services call each other under one lock.
class CLock {
public:
    explicit CLock(bool recursive = true) { InitRecursiveMutex(mutex_, recursive); }
    ~CLock() { DestroyGlobalMutex(mutex_); }
    Q_DISABLE_COPY_MOVE(CLock)

    void lock() { pthread_mutex_lock(&mutex_); }
    void unlock() { pthread_mutex_unlock(&mutex_); }

private:
    pthread_mutex_t mutex_{};
};

/// Holds a CLock until the end of the scope.
using CAutoLock = std::lock_guard<CLock>;
