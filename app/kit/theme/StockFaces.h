#pragma once

class QPainter;
class QStyleOption;
class QStyleOptionMenuItem;
class QRect;

/// How the style paints each stock widget.
namespace zv::faces {

inline constexpr int kMenuTextInset = 32;
inline constexpr int kMenuEndInset = 28;

/// Where the title of a menu item starts: after the column of icons and check marks, when its menu has any.
[[nodiscard]] int menuTextInset(const QStyleOptionMenuItem& item);

void paintButton(QPainter& painter, const QStyleOption& option, bool primary);
void paintField(QPainter& painter, const QStyleOption& option);
void paintComboBox(QPainter& painter, const QStyleOption& option, const QRect& arrow);
void paintCheckBox(QPainter& painter, const QStyleOption& option);
void paintRadioButton(QPainter& painter, const QStyleOption& option);
void paintScrollKnob(QPainter& painter, const QStyleOption& option, const QRect& knob);
void paintMenuItem(QPainter& painter, const QStyleOptionMenuItem& item);
void paintHeaderSection(QPainter& painter, const QStyleOption& option);

} // namespace zv::faces
