/*
 * Lays out the advisor's page from verdicts that were reached elsewhere: pictures on the left and
 * lines of advice beside them, for employment, utilities, pollution, happiness and income from top
 * to bottom. `build` gives each section its fixed heights in content units, and `place` stretches
 * these to the screen. The sections draw straight into the page's group and keep no state. The one
 * control is the button for a lacking utility, which closes the overlay with a `result::FixIt`.
 */
#include "city/grid/city.hpp"
#include "frame/core/catalogue.hpp"
#include "frame/core/numbers.hpp"
#include "frame/ui/bars.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/effects.hpp"
#include "frame/ui/texts.hpp"
#include "render/tiles/tile_graphics.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/advisor/pages.hpp"
#include "screens/common/picture_list.hpp"

#include <limits>

namespace plotmere::advisor {
namespace {

constexpr double linePitch = 25;
constexpr double textLeft = 190;
constexpr double textWidth = 750;

/// The picture of a utility, and the icon for its lack.
std::pair<std::string_view, std::string_view> picturesOf(Fixit utility) {
    switch (utility) {
    case Fixit::water: return {"u8", "popupnowater"};
    case Fixit::trash: return {"u16", "popupnotrash"};
    default: return {"u7", "popupnopower"};
    }
}

/// Places are given for the content area, and stretched to the screen.
class AdvisorPage {
public:
    explicit AdvisorPage(const Page& page) : use(page.use), kit(page.use.kit), group(page.group) {}

    void build(const Verdicts& verdicts) const {
        addPicture("r186", 130);
        addLines(verdicts.employment, 80, 105);
        addUtilities(verdicts);
        addPicture("d202", 320, {.noEmitter = true});
        // A lone line sits at 305 if the verdict is a pollution level, else at 290; several lines
        // start at 280 in either case.
        addLines(verdicts.pollution, 280, verdicts.isPollutionLevel ? 305 : 290);
        addHappinessBar(verdicts.happinessRating);
        addLines(verdicts.happiness, 355, 355);
        kit.getImage(group, "money", place(70, 445), Size{50, 50});
        kit.getImage(group, "gold", place(100, 455), Size{50, 50});
        addLines(verdicts.income, 430, 445);
    }

private:
    double across(double x) const { return x * kit.screen.W / contentSize.width; }
    // The axes are stretched separately: on a screen 1.2 times as wide as the content but equally
    // high, (90, 130) becomes (108, 130). Offsets subtracted from the result, as for the icon and
    // the bar below, are not stretched.
    Point place(double x, double y) const { return {across(x), y * kit.screen.H / contentSize.height}; }

    void addLines(const AdviceLines& lines, double firstY, double aloneY) const {
        // A single line has its own height and room for two lines of text. For employment two
        // lines stand at 80 and 105, but one alone at 105. An empty list draws nothing.
        const bool isAlone = lines.size() == 1;
        double y = isAlone ? aloneY : firstY;
        for (const AdviceLine& line : lines) {
            addAdviceLine(y, line, {across(textWidth), isAlone ? 2 * linePitch : linePitch});
            y += linePitch;
        }
    }

    void addAdviceLine(double y, const AdviceLine& line, Size room) const {
        const Colour colour = colourOf(line.severity);
        // Other languages get the system's bold font, slightly smaller, in place of the game's
        // own.
        const bool isEnglish = kit.language.isEnglish();
        ui::addText(kit, group, place(textLeft, y), line.text,
                    {.size = isEnglish ? 15 : 14.5,
                     .colour = colour,
                     .width = room.width,
                     .align = Align::left,
                     .font = isEnglish ? kit.textFont() : theme::systemBoldFont})
            .shrinkToFit(room);
        if (line.severity == Severity::problem)
            kit.getImage(group, "warning", place(170, y)).setScale(0.25);
        else
            group.addCircle(place(170, y), 3).setFill(colour.withAlpha(0.6));
    }

    /// 110 wide, whatever its height.
    BuildingPicture addPicture(std::string_view id, double baseY,
                               const BuildingImageOptions& options = {}) const {
        // With no limit on height, the width alone sets the scale.
        constexpr Size room{110, std::numeric_limits<double>::infinity()};
        const BuildingSpec* row = use.city.catalogue.getBuilding(id);
        // An id that the catalogue does not know draws nothing and gives an empty picture.
        return row ? addFittedPicture(use.pictures, group, *row, place(90, baseY), room, options)
                   : BuildingPicture{};
    }

    void addUtilities(const Verdicts& verdicts) const {
        constexpr Size buttonSize{170, 42};
        addLines(verdicts.utilities, 175, 175);
        // Without a lack to show, the power building stands for the utilities, in its normal
        // colours and with no icon or button.
        const auto [building, icon] = picturesOf(verdicts.fix.value_or(Fixit::power));
        const BuildingPicture picture = addPicture(building, 225);
        if (!verdicts.fix)
            return;

        picture.image.setEffect(effects::colourise());
        setEffectWithin(picture.base, effects::grayscale());
        kit.getImage(group, icon, place(120, 205) - Point{0, 30}, Size{60, 60});
        // The handler captures the overlays and the utility rather than `this`, because the page
        // object is gone by the time the button is pressed.
        ui::addButton(
            kit, group, {kit.screen.W - 120, place(0, 200).y}, "FIX IT",
            [&overlays = use.overlays, utility = *verdicts.fix] { overlays.close(result::FixIt{utility}); },
            buttonSize);
    }

    // The rating is a fraction: 0.734 reads as 73 %, while the bar itself gets the unrounded
    // value. The shift of 55 is half the bar's width, which centres it on the pictures' column.
    void addHappinessBar(double rating) const {
        ui::newCityHappinessBar({.group = group,
                                 .position = place(90, 370) - Point{55, 0},
                                 .dimensions = {110, 20},
                                 .scale = rating,
                                 .time = 0ms,
                                 .text = engine::numberText(roundHalfUp(rating * 100)) + " %",
                                 .font = kit.textFont(),
                                 .size = 13,
                                 .fillColor = Colour::grey(0.15)});
    }

    const Needs& use;
    const ui::Kit& kit;
    Group group;
};

} // namespace

void buildAdvisorPage(const Page& page, const Verdicts& verdicts) {
    // The object lasts for this statement only; what it has drawn stays in the page's group.
    AdvisorPage(page).build(verdicts);
}

} // namespace plotmere::advisor
