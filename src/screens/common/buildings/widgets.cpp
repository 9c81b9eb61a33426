/*
 * Builds the small pieces of the building screens as nodes inside a parent group. Larger pieces
 * are put together from smaller ones: badges, facts, switch rows and warehouse links write through
 * addLabel, while marks, switch rows and links take their touch area from addHitArea. Functions
 * that return a node let the caller go on with it, for example by passing it to onPressed or
 * onTouchDown. Nothing is kept between calls, so a piece does not follow later changes in the data
 * it was drawn from.
 */
#include "screens/common/buildings/widgets.hpp"

#include "city/grid/building_kinds.hpp"
#include "city/grid/city.hpp"
#include "engine/graphics/textures.hpp"
#include "frame/ui/dialogs.hpp"
#include "frame/ui/press.hpp"
#include "render/pictures/building_pictures.hpp"

namespace plotmere::cards {
namespace {

constexpr Colour cardRim{0.42, 0.51, 0.58};

} // namespace

Text addLabel(const ui::Kit& kit, const Group& parent, Point position, std::string_view text,
              const LabelStyle& style) {
    // The anchor follows the alignment, so the position is the text's left end, right end or
    // middle, and in height its middle in every case.
    const double anchor = style.align == Align::left ? 0 : style.align == Align::right ? 1 : 0.5;
    return parent
        .addText({.text = text,
                  .position = position,
                  .font = kit.textFont(),
                  .size = style.size,
                  .colour = style.colour})
        .shrinkToFit({style.room, 2 * style.size})
        .setAnchor(anchor, 0.5);
}

// The width makes the text wrap first; shrinkToFit then deals with a text whose lines are together
// too high for the box.
Text addParagraph(const ui::Kit& kit, const Group& parent, Bounds box, std::string_view text, double size,
                  Align align) {
    return parent
        .addText({.text = text,
                  .position = box.centre(),
                  .font = kit.textFont(),
                  .size = size,
                  .width = box.width(),
                  .align = align,
                  .colour = theme::UIColour1})
        .shrinkToFit(box.size());
}

Shape addCard(const Group& parent, Bounds box) {
    // Three translucent layers, the widest first, overlap into a soft shadow that is darkest near
    // the card. A box of 100 by 60 gets layers of 114 by 74, 108 by 68 and 103 by 63, each 3 lower
    // than the card.
    for (const double spread : {14, 8, 3})
        parent
            .addRoundedRect(box.centre() + Point{0, 3}, {box.width() + spread, box.height() + spread},
                            12 + spread / 2)
            .setFill(Colour::grey(0, 0.13));
    // The card comes after its shadow so that it covers it. The shadow layers are separate
    // children of the parent, so moving or removing the returned shape leaves them where they are.
    return parent.addRoundedRect(box.centre(), box.size(), 12).setFill(cardFill).setStroke(1.5, cardRim);
}

void addPointer(const Group& parent, Point onEdge) {
    const Group pointer = parent.addGroup(onEdge);
    // The tip starts 2 above the edge to cover the card's rim there, so it has to be added after
    // the card. Its outline follows the two slanting sides and leaves the top open, which lets
    // card and tip look like one piece.
    pointer.addPolygon({{-18, -2}, {18, -2}, {0, pointerLength}}).setFill(cardFill.to);
    pointer.addLine({{-17, 0}, {0, pointerLength}, {17, 0}}, 1.5, cardRim);
}

Shape addWell(const Group& parent, Bounds box) {
    return parent.addRoundedRect(box.centre(), box.size(), 8).setFill(Colour::grey(0, 0.32));
}

Shape addHitArea(const Group& parent, Bounds box) {
    // The rectangle is not drawn, and without setHitTestable it would get no touches while
    // invisible.
    return parent.addRect(box.centre(), box.size()).setVisible(false).setHitTestable(true);
}

Group addMark(const ui::Kit& kit, const Group& parent, std::string_view frame, Point centre, double size) {
    const Group mark = parent.addGroup(centre);
    // The touch area does not depend on the picture's size: around the default 30 it leaves 7 on
    // each side.
    addHitArea(mark, Bounds::around({}, {44, 44}));
    kit.getImage(mark, frame, {}, Size{size, size});
    return mark;
}

void addBadge(const ui::Kit& kit, const Group& parent, Point centre, int count) {
    kit.getImage(parent, "roundall", centre, Size{26, 26}).setFill(Colour{0.86, 0.22, 0.2});
    // The division drops the remainder, so 999 is written in full and 1999 becomes "1k".
    addLabel(kit, parent, centre, count < 1000 ? std::to_string(count) : std::to_string(count / 1000) + "k",
             {.size = 14, .align = Align::centre, .room = 21});
}

Group addSwitchRow(const ui::Kit& kit, const Group& parent, Point left, double width, std::string_view text,
                   bool isOn) {
    const Group row = parent.addGroup(left);
    // The row's origin is the middle of its left edge, so the area covers the whole row, box and
    // text alike.
    addHitArea(row, {0, -switchRowHeight / 2, width, switchRowHeight / 2});
    row.addSprite(kit.display.textures().gridSheet("images/settings.png", 80, 70))
        .setFrame(isOn ? 1 : 2)
        .setX(18)
        .setScale(0.4);
    addLabel(kit, row, {40, 0}, text, {.size = 17, .room = width - 44});
    return row;
}

Group addEdgeChevron(const ui::Kit& kit, const Group& parent, ui::Chevron side) {
    constexpr double inset = 36;
    const Point centre{side == ui::Chevron::left ? inset : kit.screen.W - inset, kit.screen.centreY};
    return ui::getChevron(kit, parent, centre, {110, 40}, side);
}

void addFacts(const ui::Kit& kit, const Group& parent, Bounds box, std::span<const Fact> facts) {
    // Taking at least one line avoids a division by zero for an empty span. In a box 200 high, 5
    // facts keep the full pitch of 27, while 10 facts get 20 each and a text size of 15.6.
    const double pitch =
        std::min(27.0, box.height() / static_cast<double>(std::max<std::size_t>(facts.size(), 1)));
    const double size = std::min(17.0, pitch * 0.78);
    const double labelsWidth = box.width() * 0.42;
    double y = box.yMin + pitch / 2;
    for (const Fact& fact : facts) {
        // A rule is drawn above each fact except the first and those without a label, which so
        // read as a continuation of the one before. The first is recognised by its address, so the
        // loop variable has to stay a reference.
        if (&fact != facts.data() && !fact.label.empty())
            parent.addRect({box.centre().x, y - pitch / 2}, {box.width(), 1}).setFill(Colour::grey(1, 0.07));
        addLabel(kit, parent, {box.xMin, y}, fact.label,
                 {.size = size, .colour = muted, .room = labelsWidth - 8});
        addLabel(kit, parent, {box.xMin + labelsWidth, y}, fact.value,
                 {.size = size, .room = box.width() - labelsWidth});
        y += pitch;
    }
}

void addResourceEffects(const ui::Kit& kit, const Group& parent, Point right, const ResourceEffects& effects,
                        bool alwaysHappiness) {
    constexpr double iconSize = 26;
    using Figure = std::pair<std::string_view, double>;
    // The figures are laid from right to left, so trash ends up rightmost and happiness leftmost.
    // Pollution changes its sign to become ecology: a pollution of 3 is shown as -3.
    for (const auto& [icon, value] : {Figure{resourceIcon::trash, effects.trash},
                                      {resourceIcon::food, effects.food},
                                      {resourceIcon::water, effects.water},
                                      {resourceIcon::power, effects.power},
                                      {resourceIcon::ecology, -effects.pollution},
                                      {resourceIcon::happiness, effects.happiness}}) {
        if (value == 0 && !(alwaysHappiness && icon == resourceIcon::happiness))
            continue;
        const Text figure = addLabel(kit, parent, right, kit.commaValue(value, Digits::exact),
                                     {.size = 15, .align = Align::right});
        // `right` is a local copy that serves as the cursor. A figure 20 wide puts the icon's
        // centre 36 further left, and the next figure ends 10 left of that icon.
        right.x -= figure.width() + 3 + iconSize / 2;
        kit.getImage(parent, icon, right, Size{iconSize, iconSize});
        right.x -= iconSize / 2 + 10;
    }
}

Text addCopiesCount(const ui::Kit& kit, const Group& parent, Point position, const BuildingSpec& row,
                    const BuildingCounts& buildingsPlaced, LabelStyle style) {
    // The style is passed by value, so the red replaces the caller's colour for this one label.
    if (isBadForRanking(row, buildingsPlaced))
        style.colour = red;
    return addLabel(kit, parent, position,
                    kit.translate("you have <> of these", kit.commaValue(buildingsPlaced.of(row))), style);
}

Group addWarehouseLink(const ui::Kit& kit, const Group& parent, Point centre, int stored) {
    const Group link = parent.addGroup(centre);
    addHitArea(link, Bounds::around({}, {64, 44}));
    kit.getImage(link, "warehouse", {-14, 0}, Size{30, 30});
    addLabel(kit, link, {6, 0}, kit.commaValue(stored), {.colour = highlight, .room = 28});
    return link;
}

void addGreenEnergyMark(const ui::Kit& kit, const Group& parent, Bounds pictureBox) {
    kit.getImage(parent, "greenenergy", {pictureBox.xMin + 40, pictureBox.yMin + 40}, Size{75, 75})
        .setAlpha(0.5)
        .setRotation(90);
}

Group addPortraitAt(const BuildingPictures& pictures, const Group& parent, Point foot,
                    const BuildingSpec& row, double scale, BuildingImageOptions options) {
    // The emitters get the scale as a plain number, without the minus sign by which the group
    // mirrors the picture.
    options.emitterScale = scale;
    const Group portrait = parent.addGroup(foot).setScale(options.mirror ? -scale : scale, scale);
    pictures.getBuildingImage(row, portrait, options);
    return portrait;
}

Group addPortrait(const BuildingPictures& pictures, const Group& parent, Bounds box, const BuildingSpec& row,
                  double scale, BuildingImageOptions options) {
    constexpr double margin = 20;
    // The picture is only ever made smaller than asked. A building of 400 by 300 in a box of 220
    // by 170 gets min(1, 0.5, 0.5) = 0.5 for a scale of 1. The box has to be more than 20 wide and
    // high.
    scale = std::min({scale, (box.width() - margin) / row.width, (box.height() - margin) / row.height});
    options.emitterScale = scale;
    const Group portrait = parent.addGroup().setScale(options.mirror ? -scale : scale, scale);
    const BuildingPicture picture = pictures.getBuildingImage(row, portrait, options);
    // The position has to wait until the picture is drawn, as its height is known only then. The
    // group's origin is the building's foot, so it goes half the picture's height below the box's
    // centre: 75 for a height of 300 at scale 0.5.
    return portrait.setPosition(box.centre() + Point{0, picture.scaledHeight * scale / 2});
}

void onPressed(const Node& node, std::function<void()> callback) {
    node.attach<ui::Pressable>(node, ui::PressHandlers{.onRelease = std::move(callback)});
}

void onTouchDown(const Node& node, std::function<void()> callback) {
    node.onTouch([callback = std::move(callback)](const TouchEvent& event) {
        if (event.phase == TouchPhase::began)
            callback();
        return true;
    });
    // The tap that follows the touch is claimed as well, so that it does not act on something
    // beneath.
    node.onTap([](const engine::TapEvent&) { return true; });
}

void flash(const Node& notice) {
    // The second fade starts when the first has ended, so the two do not compete for the alpha.
    // The notice is removed after about 1.6 seconds in all, so it should be a node made for this
    // purpose.
    notice.setAlpha(0).to(100ms).alpha(1).onComplete(
        [notice] { notice.to(500ms).delay(1000ms).alpha(0).removeAtEnd(); });
}

// `remove` may run before this returns, later or not at all, so a caller must put whatever depends
// on the removal inside it. What it captures has to last until the player answers.
void confirmRemoval(const ui::Kit& kit, Scope& owner, const BuildingSpec& row, std::function<void()> remove) {
    if (!isPrecious(row))
        return remove();
    ui::yesNoBox(
        kit, owner, "confirm removal",
        kit.translate("are you sure you want to permanently delete the <>?\n\nthis action cannot be undone",
                      shownName(kit.language, row)),
        [remove = std::move(remove)](ui::Answer answer) {
            if (answer == ui::Answer::yes)
                remove();
        },
        ui::Warning::shown);
}

} // namespace plotmere::cards
