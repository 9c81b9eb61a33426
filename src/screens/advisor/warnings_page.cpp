/*
 * Lays out the advisor's page of buildings in need: a title over either a message that all is well
 * or a list with one row per warning. Rows are drawn and tapped through callbacks that look up the
 * same vector by index, so its order must not change while the page is up.
 */
#include "frame/core/building_spec.hpp"
#include "frame/ui/texts.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/advisor/pages.hpp"
#include "screens/advisor/warnings.hpp"

namespace plotmere::advisor {
namespace {

void drawWarning(const Page& page, const Group& row, const Warning& warning) {
    const ui::Kit& kit = page.use.kit;
    page.addRowPicture(row, *warning.building);

    // More than four icons close up, so as to stay clear of the picture.
    const double pitch = std::min(30.0, 135 / static_cast<double>(warning.reasons.size()));
    // Four icons keep the full pitch of 30, since 135 / 4 is 33.75. Nine get 15, which puts the
    // last at 40 + 8 * 15 = 160.
    double x = 40;
    std::string text;
    for (const Reason reason : warning.reasons) {
        kit.getImage(row, iconOf(reason), {x, 30}, Size{40, 40});
        x += pitch;
        text += (text.empty() ? "" : ", ") + kit.translate(textOf(reason));
    }
    // The text starts at 280, so it ends 60 short of the screen's width.
    const double width = kit.screen.W - 340;
    ui::addText(kit, row, {280, 30}, text, {15, colourOf(warning.severity()), width, Align::left})
        .shrinkToFit({width, 56});
}

} // namespace

void buildWarningsPage(const Page& page) {
    const ui::Kit& kit = page.use.kit;
    // The list's callbacks refer to this vector after the function has returned, so the group
    // holds it and not the stack.
    const auto& warnings = page.group.attach<std::vector<Warning>>(findWarnings(page.use.city));
    page.addTitle(page.group, {40, 90}, kit.translate("buildings needing attention"), 500);
    if (warnings.empty()) {
        ui::addText(kit, page.group, {kit.screen.centreX, kit.screen.centreY},
                    kit.translate("well done! no buildings have any issues"),
                    {.size = 18, .colour = theme::UIColour1, .width = 500});
        return;
    }

    const auto draw = [page, &warnings](std::size_t index, const Group& row) {
        if (index > 0)
            page.addDivider(row);
        drawWarning(page, row, warnings[index]);
    };
    const auto goTo = [page, &warnings](std::size_t index) {
        page.use.overlays.close(result::GotoBuilding{warnings[index].building->name, warnings[index].tile});
    };
    page.addList(page.group, {.count = warnings.size(), .rowHeight = 60, .draw = draw, .onTap = goTo});
}

} // namespace plotmere::advisor
