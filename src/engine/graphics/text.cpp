/*
 * Lays out text, turns it into pixels on demand and reports which texts can be seen. A change of
 * text, font size or room goes into the node's Lettering and takes effect with layOut, which sizes
 * the node and marks the pixels as outdated. Painting then makes or reuses a picture of the layout
 * and draws it in the node's box. The handle methods do nothing, or return an empty value, where
 * the node holds no Lettering. A separate walk over the scene graph gathers the visible texts from
 * the same layouts.
 */
#include "engine/graphics/display.hpp"
#include "engine/graphics/fonts.hpp"
#include "engine/graphics/painter.hpp"

#include <utility>

namespace engine {
namespace {

/// Laid out at once, but turned into pixels only when it is drawn, at the scale that it then has.
class Lettering final : public Content {
public:
    Lettering(Display& display, const TextOptions& options)
        : text(options.text),
          fontSize(options.size),
          room(options.room),
          display(display),
          font(options.font),
          boxWidth(options.width),
          align(options.align) {}

    // Has to follow every change to text, fontSize or room, or the box and pixels keep showing the
    // old state. Clearing rasterScale forces new pixels at the next drawing, even at an unchanged
    // scale.
    void layOut(NodeRecord& node) {
        layout = display.fonts().layOut(text, font, fontSize, boxWidth, align, room);
        node.setSize(layout.box);
        rasterScale.reset();
    }

    void paint(Painter& painter, NodeRecord& node, const Placement& placement) override {
        const Bounds box = node.box();
        // Glyphs can reach beyond the box, so half a font size is added on each side before the
        // text is judged out of sight.
        const Size withOverhang{box.width() + fontSize, box.height() + fontSize};
        const Point scale{placement.toTarget.xAxis.length(), placement.toTarget.yAxis.length()};
        // Letters less than a pixel high are not worth rasterising.
        if (std::min(scale.x, scale.y) * fontSize < 1 ||
            !painter.sees(placement.toTarget(Bounds::around(box.centre(), withOverhang)), placement))
            return;
        followScale(affordable(scale));
        if (!picture)
            return;

        // The raster's corner and size are in pixels of the scale at which it was made, so they
        // are divided by that scale, not the current one. A picture 200 pixels wide made at 2
        // covers 100 units, however far it is stretched meanwhile.
        const Point corner{box.xMin + rasterCorner.x / rasterScale->x,
                           box.yMin + rasterCorner.y / rasterScale->y};
        Placement snapped = placement;
        // Only when one picture pixel falls on one target pixel does a shift keep the text crisp:
        // a corner at 10.3 moves the origin by -0.3. The shift is made in a copy of the placement,
        // so nothing else moves.
        if (placement.toTarget.isUpright() && scale == *rasterScale) {
            const Point pixel = placement.toTarget(corner);
            snapped.toTarget.origin =
                placement.toTarget.origin + Point{std::round(pixel.x), std::round(pixel.y)} - pixel;
        }
        painter.paintPicture(node, picture.get(),
                             {corner.x, corner.y, corner.x + picture->pixelWidth() / rasterScale->x,
                              corner.y + picture->pixelHeight() / rasterScale->y},
                             snapped);
    }

    std::string text;
    double fontSize;
    /// What is laid out, and so shown, of the text.
    Size room;
    TextLayout layout;

private:
    /// Bounds the pixels that a hugely enlarged text takes.
    Point affordable(Point scale) const {
        // Each axis is capped by itself: with ink 780 wide and a font size of 20, the horizontal
        // scale stops at 5. Beyond that the picture is stretched.
        constexpr double mostPixels = 4000;
        return {std::min(scale.x, mostPixels / (layout.inkRight - layout.inkLeft + fontSize)),
                std::min(scale.y, mostPixels / (layout.box.height + fontSize))};
    }

    /// While the scale changes from frame to frame, the pixels at hand are stretched; once it has
    /// settled, or has outgrown them, they are made anew.
    void followScale(Point scale) {
        // Remembers the scale of every drawing, so settled means equal to the one before. With
        // pixels made at 1, a first frame at 1.2 stretches them and a second at 1.2 renews them; a
        // jump to 1.4 renews them at once.
        const bool hasSettled = std::exchange(lastScale, scale) == scale;
        const bool isStale =
            rasterScale && scale != *rasterScale &&
            (hasSettled || std::max(scale.x / rasterScale->x, scale.y / rasterScale->y) > 1.3);
        if (rasterScale && !isStale)
            return;
        const Fonts::Raster raster = display.fonts().rasterise(layout, scale.x, scale.y);
        // Lets go of the old picture before the new one is made, so that its room can be used
        // again if nothing else holds it.
        picture.reset();
        picture = display.textures().fromPixels(raster.pixels);
        rasterCorner = {static_cast<double>(raster.left), static_cast<double>(raster.top)};
        rasterScale = scale;
    }

    Display& display;
    std::string font;
    double boxWidth;
    Align align;
    Picture picture;
    // Empty until the first drawing and after each new layout. It is set even if no picture came
    // of the raster, so that a blank text is not rasterised every frame.
    std::optional<Point> rasterScale;
    Point rasterCorner;
    Point lastScale;
};

// The clip is passed by value, so what a node narrows applies to its own subtree and not to its
// siblings.
void collectTexts(const SceneGraph& graph, const NodeRecord& node, const Affine& parentToScreen, Bounds clip,
                  std::vector<VisibleText>& found) {
    if (!node.isShown() || !node.content)
        return;
    const Affine toScreen = parentToScreen * node.transform();
    // The node's clip is in its own coordinates and must be brought to the screen before it is
    // intersected.
    if (node.style && node.style->clip)
        clip = clip.intersected(toScreen(*node.style->clip));
    if (node.isGroup) {
        for (const Children::Entry& child : SceneGraph::childrenOf(node).list())
            collectTexts(graph, graph.at(child.index), toScreen, clip, found);
    } else if (const auto* lettering = dynamic_cast<const Lettering*>(node.content.get())) {
        const Bounds box = node.box();
        // Measures the ink instead of the box, so a short text in a wide box does not count as
        // visible when only its empty margin shows.
        const Bounds ink = toScreen(Bounds{box.xMin + lettering->layout.inkLeft, box.yMin,
                                           box.xMin + lettering->layout.inkRight, box.yMax});
        if (!lettering->text.empty() && clip.overlaps(ink))
            found.push_back({lettering->text, ink});
    }
}

} // namespace

std::vector<VisibleText> Display::visibleTexts() const {
    std::vector<VisibleText> found;
    collectTexts(*graph, *rootGroup.record(), {}, visible, found);
    return found;
}

Text Group::addText(const TextOptions& options) const {
    // In a group that is no longer live, the handle gets a node without content, and the display
    // is not asked for.
    if (!isLive())
        return Text(add({}));
    const Text text(add(std::make_unique<Lettering>(display(), options)));
    // Setting the font size also does the first layout, which the constructor leaves out.
    return text.setFontSize(options.size).setPosition(options.position).setFill(options.colour);
}

std::string Text::text() const {
    const auto* lettering = contentOf<Lettering>(*this);
    return lettering ? lettering->text : "";
}

Text Text::setText(std::string_view text) const {
    // The same text again costs neither a layout nor new pixels.
    if (auto* lettering = contentOf<Lettering>(*this); lettering && lettering->text != text) {
        lettering->text = text;
        lettering->layOut(*record());
    }
    return *this;
}

Text Text::setFontSize(double size) const {
    if (auto* lettering = contentOf<Lettering>(*this)) {
        // Written so that a size that is not a number also becomes 1.
        lettering->fontSize = size > 1 ? size : 1;
        lettering->layOut(*record());
    }
    return *this;
}

int Text::lineCount() const {
    const auto* lettering = contentOf<Lettering>(*this);
    return lettering ? lettering->layout.lineCount : 0;
}

double Text::textWidth() const {
    const auto* lettering = contentOf<Lettering>(*this);
    return lettering ? lettering->layout.inkRight - lettering->layout.inkLeft : 0;
}

Text Text::shrinkToFit(Size room) const {
    constexpr double smallestLegible = 7;
    auto* lettering = contentOf<Lettering>(*this);
    if (!lettering)
        return *this;
    // Judges the latest layout, so it has to be asked again after each change of size.
    const auto overflows = [&] {
        return lettering->layout.isCut || textWidth() > room.width || height() > room.height;
    };
    // Whatever fits the room is laid out alike within it.
    const bool isLaidOutAgain = overflows();
    lettering->room = room;
    if (isLaidOutAgain)
        lettering->layOut(*record());
    // Each step lays the text out anew, 5 percent smaller. The limit is tested before the step, so
    // the last size can fall just below it: from 20, a text that never fits ends at about 6.8
    // after 21 steps.
    while (lettering->fontSize > smallestLegible && (overflows() || lettering->layout.splitsWord))
        setFontSize(lettering->fontSize * 0.95);
    return *this;
}

} // namespace engine
