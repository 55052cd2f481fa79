/*
 * Shows three stored settings as exclusive radio groups and writes each click straight back to the
 * settings. Within a group a button's id is its column, which the helpers above the class
 * translate to and from the stored quality. Clicks go to the free action functions, while changes
 * of either quality in the settings come back through updateListenDownloadSelect(). That return
 * path checks buttons in code, which does not emit idClicked, so the two directions cannot chase
 * each other.
 */
#include "app/shell/preferences/ZVPlayAndDownloadSetView.h"

#include "app/foundation/NotificationNames.h"
#include "app/foundation/ZVLocalDefaultsConfig.h"
#include "app/shell/preferences/PreferenceRows.h"
#include "platform/Notifications.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QRadioButton>

namespace {

constexpr int kCellWidth = 116;

ZVLocalDefaultsConfig& settings()
{
    return ZVLocalDefaultsConfig::defaultLocalDefaultsConfig();
}

QStringList qualityTitles()
{
    return {"流畅音质", "高品音质(HQ)", "超品音质(SQ)", "无损音质"};
}

// Columns count from 0 and the settings' quality numbers from 1: column 2 asks for number 3, and
// columnOf() takes the 1 off again.
int qualityOf(int column)
{
    return ZVLocalDefaultsConfig::numberToAudioQuality(column + 1);
}

int columnOf(int quality)
{
    return ZVLocalDefaultsConfig::audioQualityToNumber(quality) - 1;
}

void playbackAction(int column)
{
    if (qualityOf(column) != settings().playbackAudioQuality())
        settings().setPlaybackAudioQuality(qualityOf(column));
}

void downloadAction(int column)
{
    // A click on the button that is already checked also arrives here, and must not announce a
    // change.
    if (qualityOf(column) == settings().downloadAudioQuality())
        return;
    settings().setDownloadAudioQuality(qualityOf(column));
    zv::notifications::post(ZVDownloadAudioQualityChange);
}

void desktopLyricAction(int column)
{
    if (LyricStyle(column) == settings().lyricStyle())
        return;
    settings().setLyricStyle(LyricStyle(column));
    zv::notifications::post(ZVDesktopLyricStyleChange);
}

} // namespace

// form_ has to be declared before the three groups in the class, because members are initialised
// in that order and addMatrix() already uses it.
ZVPlayAndDownloadSetView::ZVPlayAndDownloadSetView(QWidget* parent)
    : QWidget(parent), form_(zv::preferences::makeForm(this)),
      codeMatrixListen_(addMatrix("codeMatrixListen", "试听音质", qualityTitles())),
      codeMatrixDownload_(addMatrix("codeMatrixDownload", "下载音质", qualityTitles())),
      codeMatrixLyric_(addMatrix("codeMatrixLyric", "歌词显示", {"桌面歌词", "侧边栏歌词"}))
{
    setObjectName("playAndDownloadSetView");
    updateListenDownloadSelect();
    // The enum's value serves as the button id, so the titles of this row must stand in the order
    // of LyricStyle.
    codeMatrixLyric_->button(qToUnderlying(settings().lyricStyle()))->setChecked(true);

    connect(codeMatrixListen_, &QButtonGroup::idClicked, this, playbackAction);
    connect(codeMatrixDownload_, &QButtonGroup::idClicked, this, downloadAction);
    connect(codeMatrixLyric_, &QButtonGroup::idClicked, this, desktopLyricAction);
    for (const auto changed :
         {&ZVLocalDefaultsConfig::playbackAudioQualityChanged, &ZVLocalDefaultsConfig::downloadAudioQualityChanged})
        connect(&settings(), changed, this, &ZVPlayAndDownloadSetView::updateListenDownloadSelect);
}

void ZVPlayAndDownloadSetView::updateListenDownloadSelect()
{
    // The stored quality must map to one of the columns 0 to 3, since button() gives null for an
    // id that has no cell.
    codeMatrixListen_->button(columnOf(settings().playbackAudioQuality()))->setChecked(true);
    codeMatrixDownload_->button(columnOf(settings().downloadAudioQuality()))->setChecked(true);
}

QButtonGroup* ZVPlayAndDownloadSetView::addMatrix(const QString& name, const QString& caption,
                                                  const QStringList& titles)
{
    auto* matrix = new QButtonGroup(this);
    QHBoxLayout* row = zv::preferences::addRow(*form_, caption);
    for (int column = 0; column < titles.size(); ++column) {
        auto* cell = new QRadioButton(titles[column]);
        cell->setObjectName(name + QString::number(column));
        cell->setAccessibleName(caption + u' ' + titles[column]);
        cell->setFixedWidth(kCellWidth);
        matrix->addButton(cell, column);
        // The row already belongs to this widget's layout, so adding the cell also gives it its
        // parent.
        row->addWidget(cell);
    }
    row->addStretch();
    return matrix;
}
