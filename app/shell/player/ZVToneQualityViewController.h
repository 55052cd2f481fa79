#pragma once

#include "app/kit/buttons/PressControl.h"
#include "catalogue/song/MediaQuality.h"

#include <vector>

/// The listener's name for a quality level; "超品" for anything that is none.
[[nodiscard]] QString qualityName(AudioQuality quality);

/// One row of the quality popover. The row that carries the check mark does not react to clicks.
class ZVToneQualityButton : public zv::PressControl {
    Q_OBJECT

public:
    explicit ZVToneQualityButton(AudioQuality quality, QWidget* parent = nullptr);

    [[nodiscard]] AudioQuality quality() const { return quality_; }
    [[nodiscard]] bool isChosen() const { return isChosen_; }
    void setChosen(bool chosen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const AudioQuality quality_;
    bool isChosen_ = false;
};

/// The content of the quality popover: a row for each level, of which those that the song offers can be chosen.
class ZVToneQualityViewController : public QWidget {
    Q_OBJECT

public:
    explicit ZVToneQualityViewController(QWidget* parent = nullptr);

    /// Marks the row of this name, and enables the rows for the current song.
    void update(const QString& name);

Q_SIGNALS:
    /// A new playback quality has been stored.
    void musicQualityChange(bool canPlay);

private:
    void selectMusicQuality(AudioQuality quality);

    std::vector<ZVToneQualityButton*> rows_;
};
