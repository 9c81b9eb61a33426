/*
 * Stacks rows from top to bottom in a scroll view, so the order of calls is the order on screen.
 * The running height y is the shared state: addRow moves it past each row, and addNote moves it
 * once more by the measured text. The destructor turns the final y into the scroll size, so the
 * view is sized only when the writer goes away.
 */
#include "screens/settings/page_writer.hpp"

#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"

namespace plotmere {
namespace {

constexpr double indent = 20;
constexpr double bodySize = 17;
// Both addValueRow and addValueButton measure from these two, so the button keeps its distance
// when the panel changes.
constexpr double valueLeft = 190;
constexpr double valueWidth = 420;

// Turns a plain callback into a tap listener that returns true after running it.
engine::TapListener consuming(std::function<void()> onTap) {
    return [onTap = std::move(onTap)](const engine::TapEvent&) { return onTap(), true; };
}

} // namespace

PageWriter::PageWriter(const ui::Kit& kit, const engine::ScrollView& view)
    : kit(kit), view(view), width(view.width() - 2 * margin) {}

PageWriter::~PageWriter() {
    // Leaves 20 units of space below the last row.
    view.setScrollSize({view.width(), y + 20});
}

// The group sits at the row's middle, so children centre themselves at 0: with y at 100, a row of
// 58 moves y to 158 and is placed at 129.
Group PageWriter::addRow(double height) {
    y += height;
    return view.content().addGroup({margin, y - height / 2});
}

void PageWriter::addHeading(std::string_view key, double size) {
    ui::addText(kit, addRow(size + 14), {indent, 0}, kit.translate(key),
                {.size = size,
                 .colour = theme::UIColour5,
                 .width = 600,
                 .align = Align::left,
                 .font = theme::headingFont});
}

// The height is known only once the text is laid out, so the row starts with none and y is moved
// afterwards. Of the 12 added, 4 lie above the text and 8 below, and longer translations push
// later rows down.
Text PageWriter::addNote(std::string_view key, double size, Colour colour, Align align) {
    const Text note =
        ui::addText(kit, addRow(0), {align == Align::left ? indent : width / 2, 4}, kit.translate(key),
                    {.size = size,
                     .colour = colour,
                     .width = width - 2 * indent,
                     .align = align,
                     .anchor = ui::TextAnchor::top});
    y += note.height() + 12;
    return note;
}

void PageWriter::addSeparator() {
    addRow(26).addRect({width / 2, 0}, {width - 2 * indent, 1}).setFill(theme::UIColour4);
}

Group PageWriter::addCard(const Card& card, std::function<void()> onTap) {
    const Group face = addCardFace(addRow(card.height + 10), 0, {width, card.height}, std::move(onTap));
    kit.getImage(face, card.icon, {50, 0}, Size{60, 60});
    const Text subtitle = ui::addText(kit, face, {100, 0}, kit.translate(card.subtitle),
                                      {.size = bodySize - 1,
                                       .colour = theme::UIColour1,
                                       .width = width - 190,
                                       .align = Align::left,
                                       .anchor = ui::TextAnchor::top});
    // Centres title and subtitle as one block whatever the subtitle's height. At a height of 40
    // top is -7, putting the subtitle at -4 and the title at -22.
    const double top = 13 - subtitle.height() / 2;
    subtitle.setY(top + 3);
    ui::addText(kit, face, {100, top - 15}, kit.translate(card.title),
                {.size = card.titleSize,
                 .colour = card.titleColour,
                 .width = 500,
                 .align = Align::left,
                 .font = theme::headingFont});
    return face;
}

// The group's origin is the card's left edge at mid-height, so children count their x from that
// edge.
Group PageWriter::addCardFace(const Group& row, double left, Size size, std::function<void()> onTap) const {
    const Group face = row.addGroup({left, 0});
    ui::addPanel(face, size, {size.width / 2, 0}).setFill(Colour::grey(0.15));
    ui::getChevron(kit, face, {size.width - 32, 0}, {70, 26}, ui::Chevron::right, true);
    face.onTap(consuming(std::move(onTap)));
    return face;
}

// The box and the label share one listener, while the description takes no taps. The row does not
// change its own tick: the caller's callback does that through the returned sprite.
Sprite PageWriter::addTickRow(std::string_view label, std::string_view description, bool isTicked,
                              std::function<void()> onTap) {
    const Group row = addRow(54);
    const engine::TapListener flip = consuming(std::move(onTap));
    const Sprite box = row.addSprite(kit.display.textures().gridSheet("images/settings.png", 80, 70))
                           .setScale(0.5)
                           .setX(indent + 20);
    box.onTap(flip);
    setTicked(box, isTicked);
    ui::addText(kit, row, {indent + 55, -10}, kit.translate(label),
                {.size = bodySize, .width = 700, .align = Align::left})
        .onTap(flip);
    ui::addText(kit, row, {indent + 55, 11}, kit.translate(description),
                {.size = 14, .colour = theme::UIColour2, .width = width - 100, .align = Align::left});
    return box;
}

// The label is translated but the value is not, as it may be a name or an address. It is shrunk to
// the panel's 420 less 14 on each side, 392, so long values stay inside.
Text PageWriter::addValueRow(std::string_view label, std::string_view value, Colour colour) {
    const Group row = addRow(58);
    ui::addText(kit, row, {indent, 0}, kit.translate(label),
                {.size = bodySize, .width = valueLeft - indent - 10, .align = Align::left});
    ui::addPanel(row, {valueWidth, 42}, {valueLeft + valueWidth / 2, 0}).setFill(Colour::grey(0.15));
    return ui::addText(kit, row, {valueLeft + 14, 0}, value, {.size = 18, .colour = colour, .width = 0})
        .setAnchor(0, 0.5)
        .shrinkToFit({valueWidth - 28, 40});
}

// Joins the row through the value's parent, so the value must come from addValueRow. The button is
// placed at 190 + 420 + 130 = 740.
void PageWriter::addValueButton(const Text& value, std::string_view key,
                                std::function<void()> onRelease) const {
    ui::addButton(kit, value.parent(), {valueLeft + valueWidth + 130, 0}, key, std::move(onRelease),
                  {220, 42});
}

} // namespace plotmere
