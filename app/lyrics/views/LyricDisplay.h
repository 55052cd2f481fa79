#pragma once

#include "app/lyrics/model/CLyricParser.h"

#include <QWidget>

#include <memory>

/// What a lyric view has to show.
enum class LyricStatus { Idle = 0, Loaded = 1, Fetching = 2, NotFound = 3, NoLyric = 4 };

namespace zv {

/// What the scrolling and the single-line lyric view share: one lyric file, prepared for the view's width, and the
/// line and word that the player's position has reached. Times are in milliseconds.
///
/// A host sets sizes and colours and calls `followPlayer`; the other operations are the steps that this takes.
class LyricDisplay : public QWidget {
    Q_OBJECT

public:
    /// Shows the current song's lyric, or what has become of it, from now on.
    void followPlayer();

    /// Replaces the lyric; on failure the view holds none. Its lines show once the status is `Loaded`.
    bool loadLyricFile(const QString& path);
    /// Any status but `Loaded` drops the lyric.
    void setLyricStatus(LyricStatus status);
    [[nodiscard]] LyricStatus lyricStatus() const { return lyricStatus_; }
    /// Whether the view follows the play position.
    void setActive(bool active);
    [[nodiscard]] bool active() const { return active_; }
    /// The play position. The player's own arrives by itself.
    void setSchedule(int schedule);
    [[nodiscard]] int schedule() const { return schedule_; }
    /// The song's duration, which ends the last line; set it before loading.
    void setDuration(int duration) { duration_ = duration; }
    [[nodiscard]] int duration() const { return duration_; }
    /// Drops the lyric and its position; `reset` forgets the duration too.
    void clearLyricContent();
    void reset();

    void setTextSize(int pixels);
    [[nodiscard]] int textSize() const { return textSize_; }
    void setLineHeight(int pixels);
    [[nodiscard]] int lineHeight() const { return lineHeight_; }
    void setTextColor(const QColor& colour);
    [[nodiscard]] QColor textColor() const { return textColor_; }
    void setTextColorHighlighted(const QColor& colour);
    [[nodiscard]] QColor textColorHighlighted() const { return textColorHighlighted_; }

    /// The lines on show, after wrapping; none unless the status is `Loaded`.
    [[nodiscard]] int lineCount() const;
    [[nodiscard]] const LyricLine* lineAt(int index) const;
    /// -1 before the first line.
    [[nodiscard]] int currentLyricLine() const { return currentLyricLine_; }

protected:
    /// The font and width for which lines are cut.
    struct Measure {
        QString fontName;
        int fontSize = 0;
        int maxWidth = 0;

        bool operator==(const Measure&) const = default;
    };

    explicit LyricDisplay(QWidget* parent);

    [[nodiscard]] virtual Measure measure() const = 0;
    /// The lines, or the status, have been replaced.
    virtual void updateLyricStatus() = 0;
    /// Another line has become current, or the same one is to be shown afresh.
    virtual void layoutLyricContent(bool animated) = 0;
    /// This share of the current line's words has been sung.
    virtual void sweepCurrentLine(qreal share, bool animated) = 0;
    virtual void restyle() = 0;

    [[nodiscard]] bool isWordTimed() const { return parser_ && parser_->m_wordMode; }
    void resizeEvent(QResizeEvent* event) override;

private:
    void showPlayerLyric();
    void refreshLyricView(bool animated);
    void highlightCurrentLyricLine(bool animated);
    void rewrapIfNeeded();

    std::unique_ptr<CLyricParser> parser_;
    QString path_;
    Measure loadedFor_;
    LyricStatus lyricStatus_ = LyricStatus::Idle;
    bool active_ = false;
    int schedule_ = 0;
    int duration_ = 0;
    int currentLyricLine_ = -1;
    int textSize_ = 18;
    int lineHeight_ = 56;
    QColor textColor_;
    QColor textColorHighlighted_;
};

} // namespace zv
