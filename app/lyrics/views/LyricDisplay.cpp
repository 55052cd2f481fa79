/*
 * Turns the player's reports into calls on a view's drawing hooks. A change of the lyric's state
 * loads a file or sets a status; a new play position either lays out the line it has reached or
 * only moves the sweep along the current one. Lines are cut for the font and width that `measure`
 * gave at loading, so a change of either reads the file again.
 */
#include "app/lyrics/views/LyricDisplay.h"

#include "app/kit/Theme.h"
#include "app/playback/ZVMusicPlayer.h"

namespace zv {
namespace {

int toMilliseconds(double seconds)
{
    return static_cast<int>(seconds * 1000);
}

} // namespace

LyricDisplay::LyricDisplay(QWidget* parent)
    : QWidget(parent), textColor_(theme::kText), textColorHighlighted_(theme::kAccentText)
{
    setAccessibleName("歌词");
    connect(&ZVMusicPlayer::sharedZVMusicPlayer(), &ZVMusicPlayer::currentTimeChanged, this,
            [this](double time) { setSchedule(toMilliseconds(time)); });
}

// The direct call shows a state that the player reached before the connection was made. Calling
// this again adds no second connection.
void LyricDisplay::followPlayer()
{
    // Queued, so that reading and measuring a lyric never holds the player up.
    connect(&ZVMusicPlayer::sharedZVMusicPlayer(), &ZVMusicPlayer::songLrcStateChanged, this,
            &LyricDisplay::showPlayerLyric, Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    showPlayerLyric();
}

void LyricDisplay::showPlayerLyric()
{
    const auto& player = ZVMusicPlayer::sharedZVMusicPlayer();
    // Only the path that loads a lyric turns this on again.
    setActive(false);
    switch (player.songLrcState()) {
    case LyricState::Ready:
        // Comes before loading, because the parser takes the duration over to end the last line.
        setDuration(toMilliseconds(player.totalTime()));
        if (!loadLyricFile(player.playSongLrc()))
            return setLyricStatus(LyricStatus::NotFound);
        // The view is still inactive, so this merely stores the position, from which the `Loaded`
        // status then draws the first layout.
        setSchedule(toMilliseconds(player.currentTime()));
        setLyricStatus(LyricStatus::Loaded);
        return setActive(true);
    case LyricState::NotFound:
        return setLyricStatus(LyricStatus::NotFound);
    case LyricState::Requested:
        return setLyricStatus(LyricStatus::Fetching);
    case LyricState::None:
        return setLyricStatus(LyricStatus::Idle);
    }
}

bool LyricDisplay::loadLyricFile(const QString& path)
{
    path_ = path;
    // Kept so that `rewrapIfNeeded` can tell whether the cuts still suit the view.
    loadedFor_ = measure();
    currentLyricLine_ = -1;
    parser_ = std::make_unique<CLyricParser>();
    parser_->m_fontName = loadedFor_.fontName;
    parser_->m_fontSize = loadedFor_.fontSize;
    parser_->m_maxWidth = static_cast<float>(loadedFor_.maxWidth);
    parser_->m_totalDuration = duration_;
    if (!parser_->LoadFile(path_, true))
        parser_.reset();
    // When a lyric on show is loaded again, repeating the status lays out the new lines at once.
    // On a first load the caller sets the status.
    if (lyricStatus_ == LyricStatus::Loaded)
        setLyricStatus(LyricStatus::Loaded);
    return parser_ != nullptr;
}

void LyricDisplay::setLyricStatus(LyricStatus status)
{
    // Set first, since `lineCount` gives 0 under any other status and the refresh below would do
    // nothing.
    lyricStatus_ = status;
    if (status != LyricStatus::Loaded)
        return clearLyricContent();
    if (parser_)
        parser_->RepairDurations(duration_);
    updateLyricStatus();
    refreshLyricView(false);
}

void LyricDisplay::setActive(bool active)
{
    active_ = active;
    if (active)
        refreshLyricView(false);
}

void LyricDisplay::setSchedule(int schedule)
{
    // Stored even while the view is inactive or empty, so that a later refresh starts from the
    // right place.
    schedule_ = schedule;
    if (!active_ || lineCount() == 0)
        return;
    if (parser_->LineIndexAt(schedule, true) == currentLyricLine_)
        highlightCurrentLyricLine(isVisible());
    else
        refreshLyricView(isVisible());
}

void LyricDisplay::clearLyricContent()
{
    // Dropped before the hook runs, so that a subclass asking for lines there finds none. The
    // status itself is left as it is.
    parser_.reset();
    currentLyricLine_ = -1;
    schedule_ = 0;
    updateLyricStatus();
}

void LyricDisplay::reset()
{
    clearLyricContent();
    duration_ = 0;
}

void LyricDisplay::setTextSize(int pixels)
{
    textSize_ = pixels;
    // Restyling comes first, then the file is read again if the new size has changed the measure.
    restyle();
    rewrapIfNeeded();
}

void LyricDisplay::setLineHeight(int pixels)
{
    lineHeight_ = std::max(pixels, 1);
    restyle();
}

void LyricDisplay::setTextColor(const QColor& colour)
{
    textColor_ = colour;
    restyle();
}

void LyricDisplay::setTextColorHighlighted(const QColor& colour)
{
    textColorHighlighted_ = colour;
    restyle();
}

int LyricDisplay::lineCount() const
{
    return parser_ && lyricStatus_ == LyricStatus::Loaded ? parser_->lineCount() : 0;
}

const LyricLine* LyricDisplay::lineAt(int index) const
{
    return index < lineCount() && parser_ ? parser_->LineAt(index) : nullptr;
}

void LyricDisplay::resizeEvent(QResizeEvent*)
{
    rewrapIfNeeded();
}

void LyricDisplay::refreshLyricView(bool animated)
{
    if (lineCount() == 0)
        return;
    // The hooks can read the current line, so it is settled before the layout, and the sweep
    // follows on the line just laid out.
    currentLyricLine_ = parser_->LineIndexAt(schedule_, true);
    layoutLyricContent(animated);
    highlightCurrentLyricLine(animated);
}

void LyricDisplay::highlightCurrentLyricLine(bool animated)
{
    const LyricLine* line = lineAt(currentLyricLine_);
    // Between two words, or without a current line, the sweep stays where it is. 30 sung of 120
    // gives a share of 0.25; words without width give 0 instead of a division by 0.
    if (const auto sung = line ? line->sungWidthAt(schedule_) : std::nullopt)
        sweepCurrentLine(line->WordsWidth() > 0 ? *sung / line->WordsWidth() : 0, animated);
}

/// A view may be given its lyric before it has been laid out, and may be resized afterwards.
void LyricDisplay::rewrapIfNeeded()
{
    // A resize that leaves font and width alone costs no reading, and a lyric that failed to load
    // is not tried again here.
    if (parser_ && measure() != loadedFor_)
        loadLyricFile(path_);
}

} // namespace zv
