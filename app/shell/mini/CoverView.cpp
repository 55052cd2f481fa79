/*
 * Lays out the face in three rows: picture, names and window buttons, then the progress, then the
 * controls. Player data comes in through `CoverFeed` and the `nowPlaying` observers, so the owner
 * of the face need not fill it. Panel clicks leave as one signal and change nothing here; the
 * icons light once `updateButtonActivation` is called with the outcome. Presses that no child
 * takes drag the window, with `initialLocation_` carrying the drag from press to release.
 */
#include "app/shell/mini/CoverView.h"

#include "app/foundation/ToolTips.h"
#include "app/kit/Icons.h"
#include "app/kit/buttons/PressControl.h"
#include "app/kit/buttons/ZVButton.h"
#include "app/kit/images/Blur.h"
#include "app/kit/sliders/ZVSlider.h"
#include "app/kit/text/Label.h"
#include "app/kit/text/MPScrollingTextField.h"
#include "app/kit/text/TextLayout.h"
#include "app/kit/theme/Painting.h"
#include "app/shell/mini/ContentView.h"
#include "app/shell/player/CoverFeed.h"
#include "app/shell/player/NowPlaying.h"
#include "app/shell/player/PlayerControls.h"
#include "app/shell/player/VolumePopover.h"

#include <QBoxLayout>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

using namespace zv;

// The rows must fit into 116 pixels, the face's 136 less 12 and 8. The picture takes 48, the
// slider 16, the gap below it 2 and the transport buttons 40, which leaves 10 to the stretch
// unless the time labels are taller than the slider.
constexpr QMargins kMargins{12, 12, 12, 8};
constexpr int kThumbnailSide = 48;
constexpr int kWindowButtonSide = 24;
constexpr int kButtonSide = 28;
constexpr int kTransportSide = 40;
constexpr int kTimeWidth = 32;
constexpr int kKnobRadius = 6;
constexpr int kSliderHeight = 16;
constexpr int kGap = 4;
/// Blurred at this size, a cover keeps its colours and no shape.
constexpr QSize kBackdropPixels{40, 16};
constexpr qreal kBackdropVeil = 0.84;

/// The song's picture as a button.
class Thumbnail : public PressControl {
public:
    Thumbnail()
    {
        setObjectName("btnImage");
        setTitle(zv::toolTip("COVER_BUTTON_TOOLTIPS"));
        setToolTip(title());
        setFixedSize(kThumbnailSide, kThumbnailSide);
        CoverFeed::attach(*this, kThumbnailSide, [this](const QImage& cover) {
            picture_ = QPixmap::fromImage(cover);
            update();
        });
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        paintCover(painter, rect(), picture_, theme::kRadius);
        // A press under the pointer passes both tests and lays the veil twice, so it looks darker
        // than hovering.
        for (const bool darkens : {isHovered(), isDown()}) {
            if (darkens)
                paintRoundedBox(painter, rect(), theme::kRadius, theme::kVeil);
        }
        if (isHovered())
            paintImageCentred(painter, rect(), "index_full_screen");
    }

private:
    QPixmap picture_;
};

// The layout comes back without a parent. Adding it to the face's layout is what gives the buttons
// their parent widget.
QBoxLayout* rowOf(std::initializer_list<ZVButton*> buttons, int side, Qt::Alignment alignment)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(kGap / 2);
    row->setAlignment(alignment);
    for (ZVButton* button : buttons) {
        button->setFixedSize(side, side);
        row->addWidget(button);
    }
    return row;
}

// The icon goes by the popover's signals and not by the click, so it also returns to normal when
// something else dismisses the panel.
ZVButton* makeVolumeButton()
{
    auto* button = new ZVButton("mini_volume", "btnVolume", toolTip("VIOCE_BUTTON_TOOLTIPS"));
    auto* panel = new ZVSliderViewController(button);
    QObject::connect(button, &ZVButton::clicked, panel, [=] { panel->showVolumnPanel(button); });
    QObject::connect(panel, &Popover::shown, button, [button] { button->setImageName("mini_volume_activation"); });
    QObject::connect(panel, &Popover::dismissed, button, [button] { button->setImageName("mini_volume"); });
    return button;
}

// The minimum width of the times keeps the slider's ends still while digits change. The slider
// owns the subscription, so the updates end with it.
QBoxLayout* makeProgressRow()
{
    const auto makeTime = [](const QString& name, Qt::Alignment alignment) {
        auto* label = new Label({}, theme::kFontTiny, theme::kTextMuted);
        label->setObjectName(name);
        label->setAlignment(alignment | Qt::AlignVCenter);
        label->setMinimumWidth(kTimeWidth);
        return label;
    };
    Label* txtTimeBegin = makeTime("txtTimeBegin", Qt::AlignLeft);
    Label* txtTimeEnd = makeTime("txtTimeEnd", Qt::AlignRight);
    ZVSlider* slider = playerControls::progressSlider();
    slider->setSliderRadius(kKnobRadius);
    slider->setFixedHeight(kSliderHeight);
    nowPlaying::followPosition(slider, [=](const nowPlaying::Position& position) {
        txtTimeBegin->setText(position.elapsed);
        txtTimeEnd->setText(position.total);
    });

    auto* row = new QHBoxLayout;
    row->addWidget(txtTimeBegin);
    row->addWidget(slider, 1);
    row->addWidget(txtTimeEnd);
    return row;
}

} // namespace

CoverView::CoverView(QWidget* parent)
    : QWidget(parent), btnMusicList_(new ZVButton("mini_list", "btnMusicList", zv::toolTip("PLIST_BUTTON_TOOLTIPS"))),
      btnLyric_(new ZVButton("mini_word", "btnLyric", zv::toolTip("LYRIC_BUTTON_TOOLTIPS"))),
      backdrop_(*this, ContentView::kBackground)
{
    setObjectName("miniFace");
    setFixedSize(kSize);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kMargins);
    column->setSpacing(0);
    column->addLayout(makeSongRow());
    column->addStretch();
    column->addLayout(makeProgressRow());
    column->addSpacing(kGap / 2);
    column->addLayout(makeButtonRow());

    connect(btnMusicList_, &ZVButton::clicked, this, [this] { Q_EMIT panelClicked(DisplayType::List); });
    connect(btnLyric_, &ZVButton::clicked, this, [this] { Q_EMIT panelClicked(DisplayType::Lyric); });
    // On a screen of ratio 2 the cover arrives 80 pixels wide and is scaled back to 40. The strip
    // cut from it, 40 by 16, has the face's own ratio of 2.5 (340 by 136), so filling the face
    // crops next to nothing.
    CoverFeed::attach(*this, kBackdropPixels.width(), [this](const QImage& cover) {
        // The cover's top, so that the face looks like frosted glass above the panel.
        const QImage top = cover.scaledToWidth(kBackdropPixels.width()).copy({{}, kBackdropPixels});
        const QImage colours = aspectFilled(blurred(top), pixelSizeOf(*this));
        backdrop_.fadeTo(veiled(colours, theme::withAlpha(theme::kPlayBar, kBackdropVeil)));
    });
}

QBoxLayout* CoverView::makeSongRow()
{
    auto* thumbnail = new Thumbnail;
    auto* txtName = new MPScrollingTextField;
    txtName->setObjectName("txtName");
    txtName->setFont(theme::font(theme::kFontLarge, QFont::Bold));
    txtName->setTextColor(theme::kOnDark);
    // A long name asks for no width of its own this way. Its size hint would otherwise press on
    // the buttons, as the face cannot grow.
    txtName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    auto* txtTitle = new Label({}, theme::kFontSmall, theme::kTextMuted);
    txtTitle->setObjectName("txtTitle");
    txtTitle->setTextIsToolTip(true);
    // Runs once right here, so the texts are filled before the face is first shown.
    nowPlaying::followSong(this, [=] {
        txtName->setStringValue(nowPlaying::title());
        txtName->setToolTip(plainToolTip(txtName->stringValue()));
        txtTitle->setText(nowPlaying::artist());
    });

    auto* btnWindowNormal = new ZVButton("mini_boost", "btnWindowNormal", zv::toolTip("WINDOW_MAIN_TOOLTIPS"));
    auto* btnClose = new ZVButton("mini_fork", "btnClose", zv::toolTip("WINDOW_CLOSE_TOOLTIPS"));
    connect(thumbnail, &Thumbnail::clicked, this, [this] { Q_EMIT panelClicked(DisplayType::Cover); });
    connect(btnWindowNormal, &ZVButton::clicked, this, &CoverView::windowNormalClicked);
    connect(btnClose, &ZVButton::clicked, this, &CoverView::closeClicked);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(kGap / 2);
    texts->setAlignment(Qt::AlignVCenter);
    texts->addWidget(txtName);
    texts->addWidget(txtTitle);
    auto* row = new QHBoxLayout;
    row->setSpacing(3 * kGap);
    row->addWidget(thumbnail);
    row->addLayout(texts, 1);
    row->addLayout(rowOf({btnWindowNormal, btnClose}, kWindowButtonSide, Qt::AlignTop));
    return row;
}

QBoxLayout* CoverView::makeButtonRow()
{
    using namespace playerControls;
    auto* row = new QHBoxLayout;
    // Equal stretch on both sides keeps the transport buttons in the middle, although two buttons
    // stand on the left and three on the right. The right side needs 3 * 28 + 2 * 2 = 88 pixels
    // and gets (316 - 124) / 2 = 96 less the row's spacing, so there is no room for a fourth.
    row->addLayout(rowOf({likeButton(), playModeButton()}, kButtonSide, Qt::AlignLeft), 1);
    row->addLayout(rowOf({previousButton("mini"), playButton("mini"), nextButton("mini")}, kTransportSide, {}));
    row->addLayout(rowOf({makeVolumeButton(), btnLyric_, btnMusicList_}, kButtonSide, Qt::AlignRight), 1);
    return row;
}

// The cover and the bare face light neither button.
void CoverView::updateButtonActivation(DisplayType displayType)
{
    btnMusicList_->setImageName(displayType == DisplayType::List ? "mini_list_activation" : "mini_list");
    btnLyric_->setImageName(displayType == DisplayType::Lyric ? "mini_word_activation" : "mini_word");
}

void CoverView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    backdrop_.paint(painter);
}

// Stores the pointer's offset within the window: a press at (130, 70) on a window at (100, 50)
// gives (30, 20). Where the compositor does the moving nothing is stored, and `mouseMoveEvent`
// stays idle.
void CoverView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // On Wayland only the compositor may move a window.
    if (QGuiApplication::platformName().startsWith(u"wayland"))
        window()->windowHandle()->startSystemMove();
    else
        initialLocation_ = event->globalPosition().toPoint() - window()->pos();
}

void CoverView::mouseMoveEvent(QMouseEvent* event)
{
    if (!initialLocation_)
        return;
    const QPoint pointer = event->globalPosition().toPoint();
    const QScreen* below = QGuiApplication::screenAt(pointer);
    const QPoint origin = pointer - *initialLocation_;
    // Only the top is held, so that the face, which is the handle, stays within reach. With the
    // offset (30, 20) and the pointer at (400, 30) the origin is (370, 10); if the usable area
    // starts at 25, the window goes to (370, 25). The window's own screen counts when the pointer
    // is over none.
    window()->move(origin.x(), std::max(origin.y(), (below ? below : screen())->availableGeometry().top()));
}

// Ends the drag whichever button is released.
void CoverView::mouseReleaseEvent(QMouseEvent*)
{
    initialLocation_.reset();
}
