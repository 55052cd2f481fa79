#include "comm/thread/AsyncHelper.h"

#include "platform/Dispatch.h"

#include <future>

void AsyncHelper::performCallback(std::function<void()> callback)
{
    zv::postToMain(std::move(callback));
}

void AsyncHelper::synPerformCallback(const std::function<void()>& callback)
{
    if (zv::isMainThread())
        return callback();

    // The job alone holds the task, so the wait also ends when the job is discarded at quit.
    auto task = std::make_shared<std::packaged_task<void()>>(callback);
    const auto done = task->get_future();
    zv::postToMain([task = std::move(task)] { (*task)(); });
    done.wait();
}
