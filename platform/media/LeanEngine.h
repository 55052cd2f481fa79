#pragma once

#include "platform/media/MediaEngine.h"
#include "platform/media/Playback.h"

#include <QObject>

#include <functional>
#include <memory>
#include <vector>

namespace zv {

/// The media engine of the program itself: MP3 and FLAC from files and the web, decoded with small libraries and sent
/// to the sound server. What it does not decode, and whatever needs a rate other than 1 or an option of the larger
/// engine's, goes to the larger engine in its module, which is loaded only when a song first needs it.
class LeanEngine final : public MediaEngine {
public:
    /// Makes the larger engine; null when it cannot start.
    using LargerEngineMaker = std::function<std::unique_ptr<MediaEngine>()>;

    /// The larger engine is made by `makeLarger` when a song first needs it; by default it is that of the module.
    explicit LeanEngine(LargerEngineMaker makeLarger = {});
    ~LeanEngine() override;
    Q_DISABLE_COPY_MOVE(LeanEngine)

    void open(const MediaAddress& address, Milliseconds start, bool paused, Listener listener) override;
    void close() override;
    void setPaused(bool paused) override;
    void seek(Milliseconds target) override;
    void setVolume(int percent) override;
    void setRate(double rate) override;
    void setOption(OptionCategory category, const QString& key, const QString& value) override;

    State state() const override;
    bool isPaused() const override;
    Milliseconds position() override;
    Milliseconds duration() const override;
    Milliseconds bufferedAhead() const override;
    const MediaFormat& format() const override;

private:
    struct Option {
        OptionCategory category;
        QString key;
        QString value;
    };

    struct Song {
        MediaAddress address;
        Listener listener;
        State state = State::Idle;
        bool paused = false;
        bool seekOwed = false; ///< A seek came while the song was being prepared.
        std::optional<Milliseconds> seeking;
        Milliseconds start{0};
        MediaFormat format;
    };

    [[nodiscard]] bool isPrepared() const { return song_.state == State::Playing || song_.state == State::Paused; }
    [[nodiscard]] bool needsLargerEngine() const { return rate_ != 1.0 || !options_.empty(); }
    MediaEngine* largerEngine();
    void handOver(Milliseconds start);
    void handle(const Playback::Event& event);
    void report(MediaMessage message);
    void retire();

    Song song_;
    quint64 songNumber_ = 0;
    int volume_ = 100;
    double rate_ = 1.0;
    std::vector<Option> options_;
    std::unique_ptr<Playback> playback_;
    std::vector<std::unique_ptr<Playback>> retired_; ///< Stopped, and let go of once their threads have ended.
    bool handedOver_ = false;                        ///< The open song is the larger engine's.
    LargerEngineMaker makeLarger_;
    std::unique_ptr<MediaEngine> larger_;
    bool largerFailed_ = false;
    QObject context_;
};

} // namespace zv
