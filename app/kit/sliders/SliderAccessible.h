#pragma once

#include <QAccessibleWidget>

class ZVSlider;

namespace zv {

/// What assistive technology sees of a kit slider: a slider whose value runs from 0 to 100 and can be set, as a
/// click at that place would set it.
class SliderAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit SliderAccessible(ZVSlider* slider);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QString text(QAccessible::Text type) const override;

    [[nodiscard]] QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    [[nodiscard]] QVariant maximumValue() const override { return kMaximum; }
    [[nodiscard]] QVariant minimumValue() const override { return 0.0; }
    [[nodiscard]] QVariant minimumStepSize() const override { return 1.0; }

private:
    static constexpr double kMaximum = 100;

    [[nodiscard]] ZVSlider& slider() const;
};

} // namespace zv
