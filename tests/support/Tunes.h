#pragma once

#include <QString>
#include <QTemporaryDir>

#include <atomic>
#include <memory>
#include <mutex>
#include <thread>

namespace httplib {
class Server;
}

namespace test {

/// Audio files whose pitch tells which one is sounding and how far it has got, and a web server for them.
class Tunes {
public:
    static constexpr double kLevel = 0.5;
    /// A tune holds each pitch for this many seconds, then rises by `kRise` Hz.
    static constexpr int kStepSeconds = 10;
    static constexpr int kRise = 100;

    Tunes();
    ~Tunes();

    /// Encodes a tune as the name's extension says, and gives its path.
    QString make(const QString& name, int pitch, double seconds = 4 * kStepSeconds);
    /// Any other content under a name.
    QString write(const QString& name, const QByteArray& content);
    [[nodiscard]] QString url(const QString& name) const;

    /// From now on the server sends no byte beyond this position of a file, and keeps the listener waiting.
    void stallAt(size_t position) { stallAt_ = position; }
    void flow() { stallAt_ = SIZE_MAX; }
    [[nodiscard]] int requestCount() const { return requestCount_; }

private:
    QTemporaryDir folder_;
    std::atomic<size_t> stallAt_ = SIZE_MAX;
    std::atomic<int> requestCount_ = 0;
    std::mutex mutex_;
    bool warming_ = true;
    std::unique_ptr<httplib::Server> server_;
    int port_;
    std::jthread thread_;
};

} // namespace test
