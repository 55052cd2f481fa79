#include "platform/Secrets.h"

#include "platform/Files.h"
#include "platform/JobReceiver.h"
#include "platform/Log.h"
#include "platform/Shared.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QThread>
#include <qt6keychain/keychain.h>

#include <condition_variable>

#include <dlfcn.h>

namespace zv {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 3s;
constexpr auto kService = "zeva-music";

/// QtKeychain binds its job queue to the first thread that uses it, so that thread lasts as long as the process.
void onKeyringThread(Job job)
{
    static JobReceiver* const receiver = [] {
        auto* thread = new QThread;
        thread->setObjectName("keyring");
        auto* object = new JobReceiver(thread);
        thread->start();
        return object;
    }();
    receiver->post(std::move(job));
}

} // namespace

struct Secrets::State : std::enable_shared_from_this<State> {
    const QString entry = dataFolder();
    std::mutex mutex;
    std::condition_variable changed;
    QJsonObject secrets; // a null marks one that was removed before the keyring had answered
    std::vector<Callback<>> waiting;
    bool loaded = false;
    bool dirty = false;
    bool saving = false;
    bool stored = true;
    bool retried = false; ///< whether the save under way is the second try of one that failed

    void load()
    {
        onKeyringThread([self = shared_from_this()] {
            auto* job = new QKeychain::ReadPasswordJob(kService);
            job->setKey(self->entry);
            QObject::connect(job, &QKeychain::Job::finished, job, [self, job] {
                self->didLoad(QJsonDocument::fromJson(job->textData().toUtf8()).object());
            });
            job->start();
        });
    }

    void didLoad(QJsonObject kept)
    {
        const std::lock_guard lock(mutex);
        for (auto change = secrets.constBegin(); change != secrets.constEnd(); ++change) {
            if (change.value().isNull())
                kept.remove(change.key());
            else
                kept.insert(change.key(), change.value());
        }
        secrets = kept;
        loaded = true;
        for (const auto& done : std::exchange(waiting, {}))
            done();
        saveIfDue();
    }

    void set(const QString& name, const QJsonValue& secret)
    {
        const std::lock_guard lock(mutex);
        if (loaded && secrets.value(name).toString() == secret.toString() && secrets.contains(name) != secret.isNull())
            return;
        if (loaded && secret.isNull())
            secrets.remove(name);
        else
            secrets.insert(name, secret);
        dirty = true;
        saveIfDue();
    }

    /// Called with the mutex held.
    void saveIfDue()
    {
        if (loaded && !saving && std::exchange(dirty, false)) {
            saving = true;
            onKeyringThread([self = shared_from_this(), text = QJsonDocument(secrets).toJson(QJsonDocument::Compact)] {
                auto* job = new QKeychain::WritePasswordJob(kService);
                job->setKey(self->entry);
                job->setTextData(QString::fromUtf8(text));
                QObject::connect(job, &QKeychain::Job::finished, job, [self, job] { self->didSave(*job); });
                job->start();
            });
        }
        changed.notify_all();
    }

    void didSave(const QKeychain::Job& job)
    {
        const std::lock_guard lock(mutex);
        const bool succeeded = job.error() == QKeychain::NoError;
        saving = false;
        // The keyring may have been started again since the session was opened: one new session, one more try,
        // unless the listener refused it, who is not to be asked twice.
        const bool refused = job.error() == QKeychain::AccessDeniedByUser || job.error() == QKeychain::AccessDenied;
        if (!succeeded && !refused && !std::exchange(retried, true)) {
            forgetKeyringSession();
            dirty = true;
            return saveIfDue();
        }
        retried = false;
        if (std::exchange(stored, succeeded) && !succeeded)
            qInfo().noquote() << "no keyring, so the sign-in will not be remembered -" << job.errorString();
        saveIfDue();
    }
};

void Secrets::forgetKeyringSession()
{
    // Only where the keyring library has been loaded at all; none is linked when the keyring is reached otherwise.
    void* library = dlopen("libsecret-1.so.0", RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr)
        return;
    if (void* disconnect = dlsym(library, "secret_service_disconnect"))
        reinterpret_cast<void (*)()>(disconnect)();
    dlclose(library);
}

Secrets& Secrets::instance()
{
    return shared<Secrets>();
}

Secrets::Secrets() : state_(std::make_shared<State>())
{
    state_->load();
}

Secrets::~Secrets()
{
    flush();
}

std::optional<QString> Secrets::read(const QString& name) const
{
    std::unique_lock lock(state_->mutex);
    state_->changed.wait_for(lock, kPatience, [&] { return state_->loaded || state_->secrets.contains(name); });
    const QJsonValue secret = state_->secrets.value(name);
    return secret.isString() ? std::optional(secret.toString()) : std::nullopt;
}

void Secrets::write(const QString& name, const QString& secret)
{
    state_->set(name, secret);
}

void Secrets::remove(const QString& name)
{
    state_->set(name, QJsonValue::Null);
}

void Secrets::whenLoaded(Callback<> done)
{
    const std::lock_guard lock(state_->mutex);
    if (state_->loaded)
        done();
    else
        state_->waiting.push_back(std::move(done));
}

bool Secrets::flush()
{
    std::unique_lock lock(state_->mutex);
    const auto isIdle = [this] { return state_->loaded && !state_->dirty && !state_->saving; };
    return state_->changed.wait_for(lock, kPatience, isIdle) && state_->stored;
}

} // namespace zv
