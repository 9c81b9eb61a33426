#pragma once

#include "engine/widgets/scroll_view.hpp"
#include "frame/ui/kit.hpp"

namespace plotmere {

class BuildingPictures;
struct BuildingSpec;

/// A row of cells along the bottom of the screen that scrolls sideways, with a page arrow at either edge.
/// Only the cells near the view are drawn.
class Strip {
public:
    /// Draws a cell into a group whose origin lies on the strip's line.
    using DrawCell = std::function<void(std::size_t index, const Group& cell)>;

    /// The bar at the top that goes with a strip.
    static constexpr double headingHeight = 46;
    /// Of the cells' line, above the bottom of the screen.
    static constexpr double lineHeight = 90;
    /// Below the line: the middle of a cell's caption, and of the note under it, which ends just above the
    /// bottom of the screen. Under a large picture both may stand lower, the note down to `lowestNoteY`.
    static constexpr double captionY = 52, noteY = 76, lowestNoteY = 80;

    /// `parent` has its origin at the screen's corner. No move by an arrow takes longer than `longestMove`.
    Strip(const ui::Kit& kit, const Group& parent, Millis longestMove);

    /// Dims the city and shades the bottom of the screen.
    static void addBackdrop(const ui::Kit& kit, const Group& parent);
    static void addHeadingBar(const ui::Kit& kit, const Group& parent);

    /// How far in from either side of the screen the strip fades out. A first or last cell within it is
    /// hard to read.
    double fadedEdge() const;
    /// Replaces all cells by ones of these widths, and goes back to the start.
    void show(const std::vector<double>& widths, double margin, DrawCell draw);
    /// Slides the strip out, calls back for a new one, and slides that in.
    void swap(std::function<void()> rebuild);
    void redraw(std::size_t index);
    /// Draws the cells that have come near the view and removes those that have left it, as every frame
    /// does. A strip replaced in place otherwise shows a frame without cells.
    void fillView();

    /// 0 at the start, negative further on.
    double offset() const { return view.getContentPosition().x; }
    void scrollTo(double offset, Millis time = {}) const { view.scrollToPosition({offset, 0}, time); }
    double centreOf(std::size_t index) const { return cells[index].x; }
    /// From the screen's left edge, pinned or not.
    double screenXOf(std::size_t index) const { return centreOf(index) + offset() + cellsLayer.x(); }

    /// Brings a cell to this distance from the screen's left edge, even past the strip's ends.
    void pin(std::size_t index, double x);
    /// A group above the cells that scrolls and is pinned with them, whose origin is at the screen's corner
    /// as the strip stands now.
    Group addOverCells() const;
    /// Puts the cells back where the view holds them, at once: held past an end, the last of them could not
    /// be scrolled to.
    void unpin();
    void setArrowsAllowed(bool areAllowed) { areArrowsAllowed = areAllowed; }

    struct Gestures {
        std::function<void()> onTap;
        /// The cell has been pulled up and out by this touch. Without it the cell stays put.
        std::function<void(const TouchEvent&)> onDragOut;
    };
    /// Has a cell's picture answer touches, while a sideways drag still scrolls the strip. Touches
    /// elsewhere on the cell go to the strip.
    void listen(const Node& picture, Gestures gestures) const;

    struct Thumbnail {
        /// It answers touches.
        Group picture;
        /// The middle of the note under the name.
        double noteY;
    };
    /// Draws a building with its name in a caption of this width, and the mark `yieldMark` gives of what it
    /// yields.
    Thumbnail addBuilding(const Group& cell, const BuildingPictures& pictures, const BuildingSpec& row,
                          double cellWidth, double captionWidth,
                          std::string_view (*yieldMark)(const BuildingSpec&)) const;
    /// The caption starts no higher than `clearOf`: it goes lower, and then smaller, to stand clear of what
    /// is drawn above it and leave room for the note. Returns the middle of the note under it.
    double addCaption(const Group& cell, std::string_view text, double width, double clearOf = 0) const;

private:
    struct Cell {
        double x;
        Group object;
    };

    void update();
    Group addArrow(const Group& parent, int direction);
    void page(int direction, Millis held) const;

    const ui::Kit& kit;
    const Millis longestMove;
    const Group layer;
    Group leftArrow;
    Group rightArrow;
    engine::ScrollView view;
    /// In the view's content; it moves further when a cell is pinned beyond where the view scrolls.
    Group cellsLayer;
    /// In front of the cells, which are drawn as they come near.
    Group overCells;
    std::vector<Cell> cells;
    DrawCell drawCell;
    Task slide;
    Millis arrowPressed{};
    bool areArrowsAllowed = true;
};

/// Of a building's picture in a strip, against its size in the city.
double stripScale(const BuildingSpec& row);

} // namespace plotmere
