/*
 * Translates between the slider's fraction of 0 to 1 and the percentage that assistive technology
 * reads and sets.
 */
#include "app/kit/sliders/SliderAccessible.h"

#include "app/kit/sliders/ZVSlider.h"

#include <cmath>

namespace zv {

SliderAccessible::SliderAccessible(ZVSlider* slider) : QAccessibleWidget(slider, QAccessible::Slider) {}

ZVSlider& SliderAccessible::slider() const
{
    return *static_cast<ZVSlider*>(widget());
}

void* SliderAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without this answer Qt would not find the value interface, since the base class does not
    // offer it.
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString SliderAccessible::text(QAccessible::Text type) const
{
    if (type == QAccessible::Value)
        return QString::number(std::lround(currentValue().toDouble())) + "%";
    return QAccessibleWidget::text(type);
}

QVariant SliderAccessible::currentValue() const
{
    return static_cast<double>(slider().currentValue()) * kMaximum;
}

void SliderAccessible::setCurrentValue(const QVariant& value)
{
    bool isNumber = false;
    const double wanted = value.toDouble(&isNumber);
    // NaN would pass through std::clamp unchanged, because every comparison with it is false.
    if (!isNumber || std::isnan(wanted))
        return;
    // Values out of range go to the nearest end: 150 gives 1.0 and -5 gives 0.
    const auto fraction = static_cast<float>(std::clamp(wanted, 0.0, kMaximum) / kMaximum);
    slider().updatFloatValue(fraction);
    Q_EMIT slider().valueChosen(fraction);
}

} // namespace zv
