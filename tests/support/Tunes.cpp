#include "tests/support/Tunes.h"

#include "platform/Files.h"
#include "tests/support/LocalServer.h"
#include "tests/support/Process.h"
#include "tests/support/Wait.h"

#include <QFile>
#include <filesystem>
#include <gtest/gtest.h>
#include <httplib.h>

namespace test {

Tunes::Tunes() : server_(std::make_unique<httplib::Server>()), port_(server_->bind_to_any_port("127.0.0.1"))
{
    orderJobs(*server_, mutex_);
    server_->Get("/(.*)", [this](const httplib::Request& request, httplib::Response& response) {
        if (const std::scoped_lock lock(mutex_); warming_)
            return;
        ++requestCount_;
        QFile file(folder_.filePath(QString::fromStdString(request.matches[1])));
        if (!file.open(QIODevice::ReadOnly)) {
            response.status = 404;
            return;
        }
        const auto send = [this, bytes = file.readAll()](size_t offset, size_t length, httplib::DataSink& sink) {
            if (const size_t limit = stallAt_; offset < limit)
                return sink.write(bytes.constData() + offset, std::min(length, limit - offset));
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            return sink.is_writable();
        };
        response.set_content_provider(static_cast<size_t>(file.size()), "application/octet-stream", send);
    });
    server_->set_keep_alive_max_count(1);
    thread_ = std::jthread([this] { server_->listen_after_bind(); });
    EXPECT_TRUE(waitUntil([this] { return server_->is_running(); }));
    EXPECT_TRUE(warmUp(url({})));
    const std::scoped_lock lock(mutex_);
    warming_ = false;
}

Tunes::~Tunes()
{
    server_->stop();
}

QString Tunes::make(const QString& name, int pitch, double seconds)
{
    const QString path = folder_.filePath(name);
    const QString wave = QStringLiteral("aevalsrc=%1*sin(2*PI*t*(%2+%3*floor(t/%4))):s=44100:d=%5")
                             .arg(kLevel)
                             .arg(pitch)
                             .arg(kRise)
                             .arg(kStepSeconds)
                             .arg(seconds);
    // Made under another name and renamed once whole, so that an encoder stopped on the way leaves no tune cut short
    // for the test to play.
    const QString partial = folder_.filePath("part-" + name);
    output("ffmpeg", {"-v", "error", "-f", "lavfi", "-i", wave, "-b:a", "128k", "-aac_coder", "fast", "-y", partial});
    std::error_code failure;
    std::filesystem::rename(partial.toStdString(), path.toStdString(), failure); // in place of one made before
    EXPECT_FALSE(failure) << "no whole tune " << name.toStdString();
    return path;
}

QString Tunes::write(const QString& name, const QByteArray& content)
{
    EXPECT_TRUE(zv::writeFileAtomically(folder_.filePath(name), content));
    return folder_.filePath(name);
}

QString Tunes::url(const QString& name) const
{
    return QStringLiteral("http://127.0.0.1:%1/%2").arg(port_).arg(name);
}

} // namespace test
