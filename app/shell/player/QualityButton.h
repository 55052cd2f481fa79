#pragma once

#include "app/kit/buttons/ZVTitleButton.h"

class ZVToneQualityViewController;

namespace zv {
class Popover;
}

/// The play bar's quality button. It settles the quality of each song, the setting lowered to what the song offers,
/// hands it to the player and shows it; a click opens the popover in which to choose another.
class QualityButton : public ZVTitleButton {
    Q_OBJECT

public:
    explicit QualityButton(QWidget* parent = nullptr);

private:
    void updateLossTitle();
    void toneQualityShowOrHidden();
    void musicQualityChange(bool canPlay);

    ZVToneQualityViewController* choices_ = nullptr;
    zv::Popover* popoverToneQuality_ = nullptr;
};
