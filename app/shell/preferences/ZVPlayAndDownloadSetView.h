#pragma once

#include <QWidget>

class QButtonGroup;
class QFormLayout;

/// The three rows of radio buttons of the preferences: playback quality, download quality and lyric style.
/// A choice is stored at once.
class ZVPlayAndDownloadSetView : public QWidget {
    Q_OBJECT

public:
    explicit ZVPlayAndDownloadSetView(QWidget* parent = nullptr);

    /// Selects the two qualities again from the settings, which other windows change too.
    void updateListenDownloadSelect();

private:
    QButtonGroup* addMatrix(const QString& name, const QString& caption, const QStringList& titles);

    QFormLayout* const form_;
    QButtonGroup* const codeMatrixListen_;
    QButtonGroup* const codeMatrixDownload_;
    QButtonGroup* const codeMatrixLyric_;
};
