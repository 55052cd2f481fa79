#pragma once

#include "platform/media/MediaEngine.h"
#include "platform/media/module/MpvHandle.h"

#include <QElapsedTimer>

#include <optional>

namespace zv {

/// The media engine over libmpv. One player serves every song, since starting one costs more than opening a song;
/// what belongs to a song lives in `Song`, and replies and events of earlier songs are told apart and dropped.
class MpvEngine final : public MediaEngine {
public:
    explicit MpvEngine(std::unique_ptr<MpvHandle> player);

    void open(const MediaAddress& address, Milliseconds start, bool paused, Listener listener) override;
    void close() override;
    void setPaused(bool paused) override;
    void seek(Milliseconds target) override;
    void setVolume(int percent) override;
    void setRate(double rate) override;
    void setOption(OptionCategory category, const QString& key, const QString& value) override;

    State state() const override { return song_.state; }
    bool isPaused() const override { return song_.paused; }
    Milliseconds position() override;
    Milliseconds duration() const override { return song_.duration; }
    Milliseconds bufferedAhead() const override { return song_.bufferedAhead; }
    const MediaFormat& format() const override { return song_.format; }

private:
    enum class Request : quint8 { None, Load, Seek, Fact, Readiness };
    enum class SeekPhase { None, Asked, Accepted, Running };

    struct Song {
        MediaAddress address;
        Listener listener;
        State state = State::Idle;
        std::optional<qint64> entry; ///< The player's number for the song.
        bool started = false;        ///< The player has turned to this song: its events are now about it.
        bool paused = false;
        bool buffering = false;
        bool seekOwed = false; ///< The song was reopened in place of a seek.
        SeekPhase seekPhase = SeekPhase::None;
        int seeksUnanswered = 0;
        Milliseconds position{0};
        QElapsedTimer positionAge;
        Milliseconds duration{0};
        Milliseconds bufferedAhead{0};
        MediaFormat format;
    };

    [[nodiscard]] quint64 tag(Request request) const;
    [[nodiscard]] bool isPrepared() const;
    [[nodiscard]] bool isAdvancing() const;
    [[nodiscard]] Milliseconds estimatedPosition() const;
    void markPosition(Milliseconds position);
    void requestProgress();
    void applyPause();

    void handle(const mpv_event& event);
    void handleReply(const mpv_event& event);
    void handleRestart();
    void handleEnd(const mpv_event_end_file& end);
    void handleProperty(const mpv_event_property& property);
    void becomePrepared();
    void setBuffering(bool buffering);
    void report(MediaMessage message);

    Song song_;
    quint64 songNumber_ = 0;
    double rate_ = 1.0;
    std::unique_ptr<QObject> messageContext_;
    std::unique_ptr<MpvHandle> player_;
};

} // namespace zv
