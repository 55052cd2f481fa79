#pragma once

#include <QColor>
#include <QFont>

class QApplication;
class QPushButton;
class QWidget;

/// Every colour, font and size of the interface. Sizes are logical pixels on a 4 px grid.
namespace zv::theme {

// The one accent: bright on dark surfaces and as a fill, deeper as text on white.
inline constexpr QColor kAccent{255, 205, 45};
inline constexpr QColor kAccentHover{255, 216, 88};
inline constexpr QColor kAccentDeep{240, 188, 15};
inline constexpr QColor kAccentText{243, 160, 0};
inline constexpr QColor kAccentWash{255, 247, 222};
inline constexpr QColor kOnAccent{46, 38, 12};
inline constexpr QColor kHeart{244, 76, 96};
inline constexpr QColor kDanger{226, 72, 72};
inline constexpr QColor kSuccess{62, 190, 130};

// Light surfaces.
inline constexpr QColor kPage{255, 255, 255};
inline constexpr QColor kPanel{242, 242, 246};  ///< the sidebar, and panels on a page
inline constexpr QColor kStripe{249, 249, 251}; ///< every second row of a table
inline constexpr QColor kHover{233, 233, 239};
inline constexpr QColor kSelection{223, 223, 227};
inline constexpr QColor kHairline{234, 234, 239};
inline constexpr QColor kBorder{221, 221, 221};
inline constexpr QColor kBorderStrong{202, 202, 202};

// Text on light surfaces, from titles down to hints.
inline constexpr QColor kTitle{34, 34, 34};
inline constexpr QColor kText{51, 51, 51};
inline constexpr QColor kTextSecondary{102, 102, 102};
inline constexpr QColor kTextMuted{153, 153, 153};
inline constexpr QColor kTextDisabled{186, 186, 192};

// Dark surfaces, and text on them.
inline constexpr QColor kHeader{57, 56, 84};
inline constexpr QColor kHeaderRaised{73, 73, 103};
inline constexpr QColor kPlayBar{27, 27, 35};
/// The main window's play bar: 0.1020, 0.1020, 0.1176 at 0.85, over the window's own background.
inline constexpr QColor kPlayBarTranslucent{26, 26, 30, 217};
inline constexpr QColor kDarkPanel{44, 44, 56};
inline constexpr QColor kDarkSelection{34, 34, 43};
inline constexpr QColor kDarkTrack{72, 72, 86};
inline constexpr QColor kOnDark{255, 255, 255};
inline constexpr QColor kOnDarkSecondary{196, 196, 210};
inline constexpr QColor kOnDarkMuted{142, 142, 156};

inline constexpr QColor kVeil{0, 0, 0, 77};       ///< over a cover under the pointer
inline constexpr QColor kHalo{140, 140, 160, 40}; ///< behind a hovered control, on light and dark alike

// Font sizes.
inline constexpr int kFontTiny = 11;
inline constexpr int kFontSmall = 12;
inline constexpr int kFontBody = 13;
inline constexpr int kFontLarge = 14;
inline constexpr int kFontTab = 16;
inline constexpr int kFontSection = 18;
inline constexpr int kFontHeadline = 22;

inline constexpr int kRadiusSmall = 4;
inline constexpr int kRadius = 6; ///< buttons, fields, covers
inline constexpr int kRadiusLarge = 10;
inline constexpr int kControlHeight = 32;
inline constexpr int kPageMargin = 20;
inline constexpr int kContentWidth = 810;
inline constexpr qreal kDisabledOpacity = 0.4;

/// The interface font at a size in pixels.
[[nodiscard]] QFont font(int pixelSize = kFontBody, QFont::Weight weight = QFont::Normal);

[[nodiscard]] QColor withAlpha(QColor colour, qreal alpha);

/// The colour that lies the given share of the way from one colour to another.
[[nodiscard]] QColor mix(const QColor& from, const QColor& to, qreal share);

/// Makes a push button the accent-filled main action of its window; others are outlined.
void makePrimary(QPushButton& button);

/// Gives a stock widget an opaque background of one colour.
void setBackground(QWidget& widget, const QColor& colour);

/// Colours the text of a stock label, check box or field.
void setTextColor(QWidget& widget, const QColor& colour);

} // namespace zv::theme

namespace zv {

/// Installs the palette, the font and the style. After it the stock menus, tool tips, scroll bars (which float over
/// their content), check boxes, radio buttons, fields, combo boxes and push buttons need no styling of their own.
void applyTheme(QApplication& application);

} // namespace zv
