#pragma once

#include <QString>

class ZVButton;
class ZVSlider;

/// The controls that the play bar, the mini player and the full-screen player have in common. Each follows the player
/// and sends its command by itself; the caller only places it, and owns it.
namespace zv::playerControls {

/// `style` starts the image names: "index" gives "index_play", "mini" gives "mini_play".
[[nodiscard]] ZVButton* previousButton(const QString& style);
[[nodiscard]] ZVButton* playButton(const QString& style);
[[nodiscard]] ZVButton* nextButton(const QString& style);

[[nodiscard]] ZVButton* playModeButton();
[[nodiscard]] ZVButton* likeButton();
[[nodiscard]] ZVSlider* progressSlider();

/// A slider in the colours of the player's dark surfaces, bound to nothing.
[[nodiscard]] ZVSlider* darkSlider(int knobRadius);

} // namespace zv::playerControls
