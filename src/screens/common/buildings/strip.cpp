/*
 * Lays cells out in a sideways scroll view and keeps pictures just for those near the screen.
 * `show` must come first: it works out the centres and stores the drawing callback, and
 * `fillView`, run every frame, then calls `redraw` for cells that come within reach and removes
 * the others. A cell's place on the screen is the sum of its centre, the view's offset and the
 * shift of `cellsLayer`, which `pin` sets and `unpin` clears. Touches on a picture are settled in
 * `listen` as a tap, a pull upwards or a scroll.
 */
#include "screens/common/buildings/strip.hpp"

#include "engine/graphics/textures.hpp"
#include "frame/core/map_constants.hpp"
#include "render/pictures/building_pictures.hpp"
#include "screens/common/buildings/widgets.hpp"

namespace plotmere {
namespace {

/// Cells are kept this far beyond either side of the view.
constexpr double reach = 1000;
constexpr double dragThreshold = 20;
constexpr double slideDistance = 100;
constexpr double largestScale = 1.5;
constexpr Colour shade{0.04, 0.06, 0.09};

} // namespace

// Larger footprints get wider pictures: size 3 aims at a width of 140. The height has the last
// word, so a picture 700 high gets at most 0.5.
double stripScale(const BuildingSpec& row) {
    constexpr double tallest = 350;
    const double scale = row.size == 1 ? largestScale : (120 + 10 * (row.size - 1)) / row.width;
    return std::min(scale, tallest / row.height);
}

// The frame callback and the arrows hold `this`, so the strip must stay where it was constructed.
// The arrows hang on the parent, not on `layer`, and so do not slide or fade during `swap`.
Strip::Strip(const ui::Kit& kit, const Group& parent, Millis longestMove)
    : kit(kit), longestMove(longestMove), layer(parent.addGroup()) {
    leftArrow = addArrow(parent, -1);
    rightArrow = addArrow(parent, 1);
    layer.scope().everyFrame([this] { update(); });
}

// The two bands meet 56 above the bottom of the screen, both at an alpha of 0.85 there, so no seam
// shows.
void Strip::addBackdrop(const ui::Kit& kit, const Group& parent) {
    const ScreenMetrics& screen = kit.screen;
    constexpr double solid = 56, fading = 230;
    ui::createScreenLock(kit, parent, 0.2);
    parent.addRect({screen.centreX, screen.H - solid - fading / 2}, {screen.W + 2, fading})
        .setFill(Gradient{shade.withAlpha(0), shade.withAlpha(0.85)});
    parent.addRect({screen.centreX, screen.H - solid / 2 + 1}, {screen.W + 2, solid + 2})
        .setFill(Gradient{shade.withAlpha(0.85), shade.withAlpha(0.95)});
}

void Strip::addHeadingBar(const ui::Kit& kit, const Group& parent) {
    parent.addRect({kit.screen.centreX, headingHeight / 2}, {kit.screen.W + 2, headingHeight})
        .setFill(Gradient{{0.14, 0.18, 0.22}, {0.08, 0.105, 0.135}})
        .swallowTouches();
    parent.addRect({kit.screen.centreX, headingHeight}, {kit.screen.W + 2, 1}).setFill(Colour::grey(1, 0.16));
}

double Strip::fadedEdge() const {
    // The mask is 800 wide and fades over its outer 28 columns, as the art tool draws it
    // (tools/art/interface/editing.cpp); it is stretched across the screen.
    return kit.screen.W * 28 / 800;
}

// Widths of 100 and 80 with a margin of 20 give centres at 70 and 160 and a scroll width of 220.
// No cell is drawn yet: that waits for the next frame, or for a call to `fillView`. Groups from
// `addOverCells` go with the old view.
void Strip::show(const std::vector<double>& widths, double margin, DrawCell draw) {
    drawCell = std::move(draw);
    cells.clear();
    double length = margin;
    for (const double width : widths) {
        cells.push_back({length + width / 2, {}});
        length += width;
    }
    view.remove();
    view = engine::ScrollView(layer, {.size = kit.screen.size(), .scrolling = engine::Scrolling::horizontal});
    view.setScrollSize({length + margin, kit.screen.H});
    view.setMask(
        {kit.display.textures().picture("images/assets/addtransportmask.png"), {}, kit.screen.size()});
    cellsLayer = view.content().addGroup();
    overCells = cellsLayer.addGroup();
}

// The rebuild runs once the layer is fully transparent, so the change of cells is not seen.
// Cancelling first keeps two slides from moving the layer at once.
void Strip::swap(std::function<void()> rebuild) {
    slide.cancel();
    slide = layer.to(100ms).y(slideDistance).alpha(0).onComplete([this, rebuild = std::move(rebuild)] {
        rebuild();
        slide = layer.to(100ms).y(0).alpha(1);
    });
}

void Strip::redraw(std::size_t index) {
    Cell& cell = cells[index];
    cell.object.remove();
    cell.object = cellsLayer.addGroup({cell.x, kit.screen.H - lineHeight});
    // The cell's new group was added last and would otherwise cover what lies over the cells.
    overCells.toFront();
    drawCell(index, cell.object);
}

// The view scrolls as far as it can and `cellsLayer` makes up the rest. To bring a centre of 70 to
// 400 takes an offset of 330; if the view stays at 0, the layer moves by 330. The offset is
// therefore read again after scrolling.
void Strip::pin(std::size_t index, double x) {
    scrollTo(x - centreOf(index));
    cellsLayer.setX(x - centreOf(index) - offset());
    areArrowsAllowed = false;
}

Group Strip::addOverCells() const {
    return overCells.addGroup(overCells.contentToLocal(layer.localToContent({})));
}

void Strip::unpin() {
    cellsLayer.setX(0);
    areArrowsAllowed = true;
}

// An end position below 0 means that the strip is wider than the view. With an end of -500, offset
// 0 shows the right arrow, -250 both and -500 the left one. The margin of 1 hides an arrow when
// the view rests a fraction short of its end.
void Strip::update() {
    fillView();
    leftArrow.setVisible(areArrowsAllowed && view.endPosition().x < 0 && offset() < -1);
    rightArrow.setVisible(areArrowsAllowed && view.endPosition().x < 0 &&
                          offset() > view.endPosition().x + 1);
}

// On a screen 800 wide at offset -1500, cells with centres between 500 and 3300 are kept. A cell
// that already has a picture is left alone, so a change in what it shows needs `redraw`.
void Strip::fillView() {
    const double left = std::max(-offset(), 0.0);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const double x = cells[index].x;
        if (x <= left - reach || x >= left + kit.screen.W + reach)
            cells[index].object.remove();
        else if (!cells[index].object)
            redraw(index);
    }
}

// The time of the press is kept for `page`, which tells a short press from a long one. The arrow
// starts hidden, and `update` decides when it appears.
Group Strip::addArrow(const Group& parent, int direction) {
    const Group arrow =
        cards::addEdgeChevron(kit, parent, direction < 0 ? ui::Chevron::left : ui::Chevron::right);
    arrow.onTouch([this, direction](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            arrowPressed = event.time;
        else if (event.phase == TouchPhase::ended && event.target.contentBounds().contains(event.start))
            page(direction, event.time - arrowPressed);
        return true;
    });
    return arrow.setVisible(false);
}

// A short press moves by one screen, a hold of more than 250 ms to the end. With a width of 800,
// an end of -2000 and an offset of -500, the right arrow goes to -1300 in 250 ms, or if held to
// -2000 in about 469 ms, unless `longestMove` is shorter. `longestMove` must be at least 250 ms,
// as `std::clamp` needs its bounds in order.
void Strip::page(int direction, Millis held) const {
    const double end = view.endPosition().x;
    const double stride = held > 250ms ? -end : kit.screen.W;
    const double target = std::clamp(offset() - direction * stride, end, 0.0);
    scrollTo(target,
             std::clamp<Millis>(std::abs(target - offset()) / kit.screen.W * 250ms, 250ms, longestMove));
}

// The picture's height on the line is noted now, as the place it falls back to, so it must already
// be in position.
void Strip::listen(const Node& picture, Gestures gestures) const {
    picture.onTouch([view = view, picture, restY = picture.y(), gestures = std::move(gestures),
                     isHeld = false](const TouchEvent& event) mutable {
        if (event.phase == TouchPhase::began) {
            isHeld = true;
            event.target.takeFocus(event.id);
            return true;
        }
        if (!isHeld)
            return false;
        // Without `onDragOut` the lift stays 0, so an upward pull neither moves the picture nor
        // ends the hold.
        const double lift = gestures.onDragOut ? std::max(-event.moved().y, 0.0) : 0;
        const bool isSideways = std::abs(event.moved().x) > dragThreshold;
        // The hold ends when the touch is over or has moved more than 20 sideways or, where
        // allowed, upwards. Until then the picture follows the finger up.
        isHeld = !event.isOver() && lift <= dragThreshold && !isSideways;
        picture.setY(isHeld ? restY - lift : restY);
        if (isHeld)
            return true;

        // Focus is given up before the touch is passed on. Upwards wins over sideways: a move of
        // 25 both ways is a drag out. Whatever is neither a tap nor a drag out goes to the scroll
        // view.
        event.target.releaseFocus();
        if (event.phase == TouchPhase::ended)
            gestures.onTap();
        else if (event.phase == TouchPhase::moved && lift > dragThreshold)
            gestures.onDragOut(event);
        else
            view.takeOver(event);
        return true;
    });
}

Strip::Thumbnail Strip::addBuilding(const Group& cell, const BuildingPictures& pictures,
                                    const BuildingSpec& row, double cellWidth, double captionWidth,
                                    std::string_view (*yieldMark)(const BuildingSpec&)) const {
    // The second limit matters for narrow pictures of larger buildings, since `stripScale` caps at
    // 1.5 only for size 1.
    const double scale = std::min(stripScale(row), largestScale);
    // The picture's lowest point, the front corner of the footprint.
    const double foot = 10 + row.size * map::tileH / 2 * scale;
    const Group picture = cell.addGroup({0, foot}).setScale(scale);
    pictures.getBuildingImage(
        row, picture, {.withMask = scale * row.height > 150, .withTrackPiece = true, .emitterScale = scale});
    if (const std::string_view icon = yieldMark(row); !icon.empty())
        kit.getImage(cell, icon, {18 - cellWidth / 2, -26}, Size{26, 26});
    return {picture, addCaption(cell, shownName(kit.language, row), captionWidth, foot)};
}

// A caption 34 high at its usual place starts at 35. If the picture reaches down to 40, the
// caption is shrunk to 32, centred at 56, and its note goes to 80, the lowest allowed. `clearOf`
// must stay below 72 to leave the caption any height.
double Strip::addCaption(const Group& cell, std::string_view text, double width, double clearOf) const {
    // Between the caption's last line and the middle of the note.
    constexpr double noteRise = 8;
    const Text caption = cards::addParagraph(kit, cell, Bounds::around({0, captionY}, {width, 34}), text, 14);
    if (captionY - caption.height() / 2 >= clearOf)
        return noteY;
    caption.shrinkToFit({width, lowestNoteY - noteRise - clearOf});
    caption.setY(clearOf + caption.height() / 2);
    return std::max(noteY, clearOf + caption.height() + noteRise);
}

} // namespace plotmere
