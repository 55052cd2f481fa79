/*
 * Builds the full-screen page and keeps its three layers in place: pictures at the bottom, the
 * lyric's shade over them, and two panels on top. One glide value, from 0 for panels at rest to 1
 * for panels gone, drives it all: a double click changes its target, and placePanels turns each
 * value into geometry, visibility, dimming and the way the shade is painted. A resize runs the
 * same function, so a change of size in the middle of a glide keeps the panels at their share of
 * the way.
 */
#include "app/shell/fullscreen/ZVFullScreenViewController.h"

#include "app/foundation/ToolTips.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/text/Label.h"
#include "app/lyrics/views/ZVLyricView.h"
#include "app/shell/fullscreen/ArtistSlideshow.h"
#include "app/shell/fullscreen/SongRing.h"
#include "app/shell/fullscreen/TextShade.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/PlayerControls.h"
#include "platform/UsageEvents.h"

#include <QBoxLayout>
#include <QKeyEvent>

namespace {

using namespace zv;

constexpr std::chrono::seconds kSlideTime{1};
constexpr int kTitleSize = 28;
constexpr int kLyricSize = 20;
constexpr int kLyricLineHeight = 48;
constexpr int kLyricLines = 13;
constexpr int kSongColumnWidth = 440;
constexpr int kLyricWidth = 560;
constexpr int kButtonSide = 56;
constexpr int kExitSide = 40;
constexpr int kEdge = 24;
constexpr int kGap = 8;

Label* centredLabel(const QString& name, const QFont& font, const QColor& colour)
{
    auto* label = new Label({}, font.pixelSize(), colour);
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    // The fixed width keeps the column from shifting when a song with a longer or shorter title
    // comes on.
    label->setFixedWidth(kSongColumnWidth);
    return label;
}

QBoxLayout* makeButtonRow()
{
    const std::pair<ZVButton*, int> buttonsAndPictureSides[] = {
        {playerControls::playModeButton(), 24},
        {playerControls::previousButton("index"), 32},
        {playerControls::playButton("index"), kButtonSide},
        {playerControls::nextButton("index"), 32},
        {playerControls::likeButton(), 24},
    };
    auto* row = new QHBoxLayout;
    row->setSpacing(2 * kGap);
    row->setAlignment(Qt::AlignCenter);
    // The pictures differ in size but the buttons do not, so the spacing is even: five buttons of
    // 56 and four gaps of 16 make 344, within the column's 440.
    for (const auto& [button, side] : buttonsAndPictureSides) {
        button->setPictureSize({side, side});
        button->setFixedSize(kButtonSide, kButtonSide);
        row->addWidget(button);
    }
    return row;
}

} // namespace

// Siblings stack in the order they are made, so the slideshow has to come before both panels. The
// glide's callback uses the shade, which is null until fillRightView has run.
ZVFullScreenViewController::ZVFullScreenViewController()
    : slideshow_(new ArtistSlideshow(this)), leftView_(new QWidget(this)), rightView_(new QWidget(this)),
      panelsAway_([this] { placePanels(); })
{
    setObjectName("fullScreenPage");
    setAccessibleName("全屏播放");
    setFocusPolicy(Qt::StrongFocus);
    fillLeftView();
    fillRightView();
}

void ZVFullScreenViewController::fillLeftView()
{
    Label* txtName = centredLabel("txtName", theme::font(kTitleSize, QFont::Bold), theme::kOnDark);
    Label* txtArtist = centredLabel("txtArtist", theme::font(theme::kFontSection), theme::kTextMuted);
    txtName->setTextIsToolTip(true);
    txtArtist->setTextIsToolTip(true);
    nowPlaying::followSong(this, [=] {
        txtName->setText(nowPlaying::title());
        txtArtist->setText(nowPlaying::artist());
    });

    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    column->addStretch();
    column->addWidget(new SongRing, 0, Qt::AlignHCenter);
    column->addSpacing(4 * kGap);
    column->addWidget(txtName);
    column->addSpacing(kGap);
    column->addWidget(txtArtist);
    column->addSpacing(4 * kGap);
    column->addLayout(makeButtonRow());
    column->addStretch();

    // Both panels lean towards the middle, so that they stay a pair on a wide screen.
    leftView_->setObjectName("leftView");
    auto* row = new QHBoxLayout(leftView_);
    row->setContentsMargins({});
    row->addStretch(2);
    row->addLayout(column);
    row->addStretch(1);
}

void ZVFullScreenViewController::fillRightView()
{
    auto* lyrcView = new ZVLyricView;
    lyrcView->setTextSize(kLyricSize);
    lyrcView->setLineHeight(kLyricLineHeight);
    lyrcView->setTextColor(theme::kTextMuted);
    // Thirteen lines of 48 make a view at most 624 high.
    lyrcView->setMaximumSize(kLyricWidth, kLyricLines * kLyricLineHeight);
    lyrcView->followPlayer();

    auto* btnExit =
        new ZVButton("index_exit_full_screen", "btnExitFullScreen", zv::toolTip("EXIT_FULL_SCREEN_TOOLTIPS"));
    btnExit->setFixedSize(kExitSide, kExitSide);
    connect(btnExit, &ZVButton::clicked, this, &ZVFullScreenViewController::exitRequested);

    // The lyric takes all the room that it may; the stretches share only what is left.
    constexpr int kGreedy = 100;
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    row->addWidget(lyrcView, kGreedy);
    row->addStretch(3);

    // Below both panels: at a small size the left one may reach over it.
    lyricShade_ = new TextShade(lyrcView, this);
    lyricShade_->setObjectName("lyricShade");
    lyricShade_->stackUnder(leftView_);
    // While the panels rest, the pictures carry the shade, which then costs nothing in a frame of their own.
    lyricShade_->setCarrier([this](const QPixmap& shade, QPoint at) { slideshow_->setShade(shade, at); });

    rightView_->setObjectName("rightView");
    auto* column = new QVBoxLayout(rightView_);
    // The bottom margin of 64 equals the top margin of 24 plus the exit button's 40, which centres
    // the lyric on the page's height.
    column->setContentsMargins(0, kEdge, kEdge, kEdge + kExitSide);
    column->setSpacing(0);
    column->addWidget(btnExit, 0, Qt::AlignRight);
    column->addStretch(1);
    column->addLayout(row, kGreedy);
    column->addStretch(1);
}

// With a width of 1000 and the glide at 0.5, the shift is 250: the left panel starts at -250 and
// the right one at 750.
void ZVFullScreenViewController::placePanels()
{
    const qreal away = panelsAway_.value();
    const int half = width() / 2;
    // The shift is measured by the right half, the wider one when the width is odd: at 1001 it
    // reaches 501, and both panels clear the page.
    const int shift = qRound(away * (width() - half));
    leftView_->setGeometry(-shift, 0, half, height());
    rightView_->setGeometry(half + shift, 0, width() - half, height());
    // Out of sight, the ring and the lyric stop moving.
    for (QWidget* panel : {leftView_, rightView_})
        panel->setVisible(away < 1);
    slideshow_->setDimming(1 - away);
    // Only at exactly 0 is the shade handed to the pictures; while the lyric moves, the shade
    // paints itself and follows.
    lyricShade_->setCarried(away == 0);
    // The panels glide at a rate of their own, which a change of picture would otherwise hold to its own.
    slideshow_->setPacesWindow(!panelsAway_.isRunning());
}

void ZVFullScreenViewController::showEvent(QShowEvent* event)
{
    hasBeenPressed_ = false;
    // Escape reaches keyPressEvent only while the page or a child that passes the key on has the
    // focus.
    setFocus();
    // A spontaneous show comes from the window system, as when a minimised window is restored, and
    // is not counted as a visit.
    if (!event->spontaneous())
        usage::track("Window Event", "FullScreen");
}

void ZVFullScreenViewController::resizeEvent(QResizeEvent*)
{
    slideshow_->setGeometry(rect());
    placePanels();
}

void ZVFullScreenViewController::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        Q_EMIT exitRequested();
    else
        QWidget::keyPressEvent(event);
}

void ZVFullScreenViewController::mousePressEvent(QMouseEvent*)
{
    hasBeenPressed_ = true;
}

void ZVFullScreenViewController::mouseDoubleClickEvent(QMouseEvent* event)
{
    // A double click whose first half opened this page was not meant for it.
    if (event->button() != Qt::LeftButton || !hasBeenPressed_)
        return;
    // The glide's target decides, not its present value, so a double click during a glide turns it
    // back. The next line already reads the new target: pictures change in varied ways once the
    // panels are leaving, and only fade once they are returning.
    panelsAway_.moveTo(isOnlyImage() ? 0 : 1, kSlideTime, QEasingCurve::InOutCubic);
    slideshow_->setVariedTransitions(isOnlyImage());
}
