#include "comm/corehttp/CHttpTask.h"

#include "comm/network/CProxyAgentManager.h"
#include "platform/Log.h"
#include "platform/Shared.h"

#include <QFile>
#include <QScopeGuard>

#include <future>
#include <list>

namespace http = zv::http;

namespace {

/// A server that accepts and then says nothing must not hold up sign-in or synchronisation for ever.
constexpr std::chrono::seconds kLongestSilence{60};

/// The threads of the asynchronous tasks, kept so that none outlives the program's shared instances.
class TaskThreads {
public:
    /// The transport is made first so that it is shut down after the tasks that wait for it.
    TaskThreads() { http::Transport::shared(); }

    std::error_code start(const std::shared_ptr<CHttpTask>& task, std::function<void()> run)
    {
        const std::scoped_lock lock(mutex_);
        if (closed_)
            return std::make_error_code(std::errc::operation_canceled);
        running_.remove_if([](const Running& entry) {
            return entry.thread.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        try {
            running_.push_back({task, std::async(std::launch::async, std::move(run))});
        } catch (const std::system_error& failure) {
            return failure.code();
        }
        return {};
    }

    void cancelAndJoin()
    {
        std::list<Running> joinedOnReturn;
        if (const std::scoped_lock lock(mutex_); !running_.empty())
            joinedOnReturn.swap(running_);
        for (const Running& entry : joinedOnReturn)
            entry.task->Cancel();
    }

    void shutDown()
    {
        closed_ = true;
        cancelAndJoin();
    }

private:
    struct Running {
        std::shared_ptr<CHttpTask> task;
        std::future<void> thread;
    };

    std::mutex mutex_;
    std::list<Running> running_;
    std::atomic<bool> closed_ = false;
};

} // namespace

std::shared_ptr<CHttpTask> CHttpTask::Create(std::shared_ptr<CHttpRequest> request, zvsync::ZVHttpDelegate* delegate)
{
    std::shared_ptr<CHttpTask> task(new CHttpTask);
    task->request_ = std::move(request);
    task->delegate_ = delegate;
    return task;
}

void CHttpTask::GlobalCleanup()
{
    if (auto* threads = zv::sharedIfCreated<TaskThreads>())
        threads->cancelAndJoin();
}

bool CHttpTask::StartAsync()
{
    return prepare(State::Requesting) && runOnNewThread();
}

bool CHttpTask::Perform()
{
    return prepare(State::Requesting) && runHere();
}

bool CHttpTask::Upload()
{
    return prepare(State::Uploading) && runHere();
}

bool CHttpTask::UploadAsync()
{
    return prepare(State::Uploading) && runOnNewThread();
}

void CHttpTask::Cancel()
{
    const std::scoped_lock lock(mutex_);
    if (isRunning())
        state_ = State::Cancelled;
    changed_.notify_all();
}

void CHttpTask::Pause()
{
    push([this] {
        transfer_.pause();
        return true;
    });
}

void CHttpTask::Resume()
{
    push([this] {
        transfer_.resume();
        return true;
    });
}

void CHttpTask::Wait()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !busy_; });
}

bool CHttpTask::prepare(State running)
{
    const std::scoped_lock lock(mutex_);
    if (state_ != State::Created) {
        // A second start must not disturb a first that is still running.
        if (!busy_)
            state_ = State::NotPrepared;
        return false;
    }
    prepared_ = request_->request_;
    state_ = running == State::Uploading ? prepareUpload() : prepareRequest();

    prepared_.connectTimeout = connectTimeout_;
    prepared_.silenceTimeout = std::max(kLongestSilence, connectTimeout_);
    prepared_.acceptCompressed = false;
    prepared_.reuseConnection = false;
    if (auto& agent = CProxyAgentManager::GetInstance(); agent.IsEnabled() && agent.IsInUse())
        prepared_.proxy = agent.GetAgentAddress();
    busy_ = isRunning();
    return busy_;
}

CHttpTask::State CHttpTask::prepareRequest()
{
    prepared_.uploadFile.clear();
    if (prepared_.body.isEmpty())
        prepared_.method = http::Method::Get;
    return State::Requesting;
}

CHttpTask::State CHttpTask::prepareUpload()
{
    prepared_.headers.clear();
    if (prepared_.uploadFile.isEmpty()) {
        qWarning("[%d] the upload fileName is null", __LINE__);
        return State::NotPrepared;
    }
    if (!QFile(prepared_.uploadFile).open(QIODevice::ReadOnly)) {
        qWarning("[%d] can't open file %s", __LINE__, qUtf8Printable(prepared_.uploadFile));
        return State::CannotOpenFile;
    }
    return State::Uploading;
}

bool CHttpTask::runOnNewThread()
{
    const std::error_code failure = zv::shared<TaskThreads>().start(shared_from_this(), [this] { run(); });
    if (!failure)
        return true;
    qWarning("[%d] Couldn't run thread: %d", __LINE__, failure.value());
    state_ = State::NoThread;
    becomeIdle();
    return false;
}

bool CHttpTask::runHere()
{
    synchronous_ = true;
    run();
    return state_ == State::Completed;
}

/// The transport's one thread serves every transfer and must not wait, whereas a delegate may. So the transport only
/// queues what happens, and this thread replays it.
void CHttpTask::run()
{
    const auto idle = qScopeGuard([this] { becomeIdle(); });
    if (!isRunning() || (delegate_ && !delegate_->OnHttpBegin(*this)))
        return Cancel();

    transfer_ = http::Transport::shared().start(prepared_, listener());
    while (const Event event = nextEvent()) {
        if (!event())
            Cancel();
    }
    transfer_.cancel();
    if (state_ == State::Cancelled)
        qCDebug(zv::trace, "user cancel");
}

http::Listener CHttpTask::listener()
{
    http::Listener listener;
    listener.onHeaderBlock = [this](const http::Head& head) {
        return push([this, head] {
            head_ = head;
            return !delegate_ || delegate_->OnHttpHeaderEnd(*this);
        });
    };
    listener.onData = [this](const QByteArray& chunk) { return push([this, chunk] { return receive(chunk); }); };
    listener.onUploadBlock = [this](const QByteArray& block, qint64 size) {
        return push([this, block, size] { return !delegate_ || delegate_->OnHttpSendData(*this, block, size); });
    };
    listener.onEnd = [this](const std::optional<http::Error>& error) { push([this, error] { return finish(error); }); };
    return listener;
}

bool CHttpTask::push(Event event)
{
    const std::scoped_lock lock(mutex_);
    if (!isRunning())
        return false;
    events_.push_back(std::move(event));
    changed_.notify_all();
    return true;
}

CHttpTask::Event CHttpTask::nextEvent()
{
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !isRunning() || !events_.empty(); });
    if (!isRunning())
        return nullptr;
    Event event = std::move(events_.front());
    events_.pop_front();
    return event;
}

bool CHttpTask::receive(const QByteArray& chunk)
{
    if (state_ != State::Requesting)
        return true;
    if (!synchronous_)
        return !delegate_ || delegate_->OnHttpData(*this, chunk, head_.contentLength);
    reply_ += chunk;
    return true;
}

bool CHttpTask::finish(const std::optional<http::Error>& error)
{
    if (error && error->code == http::kCancelled)
        return false;
    if (error)
        qWarning("[%d] %s", __LINE__, qUtf8Printable(error->description));
    if (delegate_ && error)
        delegate_->OnHttpFail(*this, error->description);
    else if (delegate_)
        delegate_->OnHttpComplete(*this);
    state_ = error ? State::Failed : State::Completed;
    return true;
}

void CHttpTask::becomeIdle()
{
    const std::scoped_lock lock(mutex_);
    events_.clear();
    busy_ = false;
    changed_.notify_all();
}

bool CHttpTask::isRunning() const
{
    const State state = state_;
    return state == State::Requesting || state == State::Uploading;
}
