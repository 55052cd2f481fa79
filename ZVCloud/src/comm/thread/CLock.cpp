/*
 * Sets up and destroys the pthread mutex behind CLock; the attributes matter only during
 * initialisation, so they are destroyed right after it.
 */
#include "comm/thread/CLock.h"

void InitRecursiveMutex(pthread_mutex_t& mutex, bool recursive)
{
    pthread_mutexattr_t attributes;
    pthread_mutexattr_init(&attributes);
    pthread_mutexattr_settype(&attributes, recursive ? PTHREAD_MUTEX_RECURSIVE : PTHREAD_MUTEX_NORMAL);
    pthread_mutex_init(&mutex, &attributes);
    pthread_mutexattr_destroy(&attributes);
}

int DestroyGlobalMutex(pthread_mutex_t& mutex)
{
    return pthread_mutex_destroy(&mutex);
}
