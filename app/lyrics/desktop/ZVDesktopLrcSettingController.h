#pragma once

#include "app/kit/overlays/Popover.h"
#include "platform/Shared.h"

class ZVSelectButton;
class ZVSlider;

/// The popup in which the listener picks the desktop lyric's highlight colour and font size. A choice is stored and
/// announced at once. A click outside, or a turn of the wheel anywhere, over the popup too, closes it.
class ZVDesktopLrcSettingController : public QObject {
    Q_OBJECT

public:
    static ZVDesktopLrcSettingController& shareView() { return zv::shared<ZVDesktopLrcSettingController>(); }
    ZVDesktopLrcSettingController();

    /// Opens below the button, showing the stored settings.
    void showPopover(QWidget* button);
    void dismissPopover() { popup_.dismiss(); }
    [[nodiscard]] bool isVisable() const { return popup_.isShown(); }
    /// In screen coordinates; empty while the popup is closed.
    [[nodiscard]] QRect windowFrame() const;
    /// Also while the listener holds the slider's knob and has strayed outside.
    [[nodiscard]] bool isUnderPointer() const;
    [[nodiscard]] QWidget* view() const { return popup_.content(); }

Q_SIGNALS:
    void selectChangeWithColor(const QColor& colour);
    void selectChangeWithFontSize(int size);

private:
    [[nodiscard]] QLayout* makeSwatches();
    void checkSwatch(int mode);
    void selectLyricColor(const ZVSelectButton& swatch);
    void lyricFontChange(float value);

    zv::Popover popup_;
    QList<ZVSelectButton*> swatches_;
    ZVSlider* fontSlider_;
};
