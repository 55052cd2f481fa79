#include "devservice/art/Design.h"

#include "devservice/art/Grain.h"
#include "devservice/art/Lettering.h"
#include "devservice/art/Scenes.h"

#include <map>
#include <vector>

namespace devservice {
namespace {

struct Style {
    void (*scene)(Canvas&);
    const std::span<const Palette>& palettes;
    Layout layout = Layout::Heading;
};

/// Seeds count up through a subject's styles, so neighbours in a list differ, and a style that comes round again
/// has moved on to other colours.
const std::vector<Style>& stylesOf(Design::Subject subject)
{
    using enum Design::Subject;
    using namespace scene;
    static const std::map<Design::Subject, std::vector<Style>> kStyles = {
        {Anything,
         {{mountains, kDayPalettes},
          {record, kPosterPalettes},
          {city, kNightPalettes},
          {leaves, kPosterPalettes},
          {sea, kDayPalettes},
          {ribbons, kVividPalettes},
          {balloons, kDayPalettes},
          {tiles, kPosterPalettes, Layout::Plate},
          {aurora, kNightPalettes},
          {dunes, kDayPalettes},
          {aura, kVividPalettes},
          {forest, kDayPalettes},
          {lighthouse, kNightPalettes},
          {rainbow, kPosterPalettes},
          {streetLights, kNightPalettes},
          {meadow, kDayPalettes},
          {planet, kNightPalettes},
          {waves, kInkPalettes, Layout::Scroll},
          {highway, kNightPalettes}}},
        {Scenery,
         {{mountains, kDayPalettes},
          {lighthouse, kNightPalettes},
          {meadow, kDayPalettes},
          {aurora, kNightPalettes},
          {sea, kDayPalettes},
          {forest, kDayPalettes},
          {city, kNightPalettes},
          {dunes, kDayPalettes}}},
        {Classical,
         {{inkHills, kInkPalettes, Layout::Scroll},
          {blossoms, kInkPalettes, Layout::Scroll},
          {waves, kInkPalettes, Layout::Scroll}}},
        {Glow, {{ribbons, kVividPalettes}}},
        {Chart, {{chart, kVividPalettes, Layout::Poster}}},
        {Woman, {{woman, kPosterPalettes}}},
        {Man, {{man, kPosterPalettes}}},
        {Band, {{band, kPosterPalettes}}},
    };
    return kStyles.at(subject);
}

} // namespace

QImage paint(const Design& design, QSize size)
{
    const std::vector<Style>& styles = stylesOf(design.subject);
    const auto seed = size_t(design.seed);
    const Style& style = styles[seed % styles.size()];
    const size_t colours = seed / styles.size() + 3 * (seed % styles.size());

    QImage image(size, QImage::Format_RGB32);
    {
        Canvas canvas(image, style.palettes[colours % style.palettes.size()], design.seed);
        style.scene(canvas);
        if (!design.title.isEmpty())
            letter(canvas, design, design.tag.isEmpty() ? style.layout : Layout::Banner);
    }
    addGrain(image);
    return image;
}

} // namespace devservice
