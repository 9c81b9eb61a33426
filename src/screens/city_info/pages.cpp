/*
 * Draws the pages of the city information screen into groups given by the caller, from facts,
 * ratings and listings that are already worked out. Rows share a left edge and a pitch that grows
 * with the screen's height, so the pages line up with one another. Most of the work ends when a
 * function returns; what lives on are the button and tap actions and the picture downloads, which
 * therefore hold copies or references to long-lived objects.
 */
#include "screens/city_info/pages.hpp"

#include "engine/core/http.hpp"
#include "engine/core/text.hpp"
#include "engine/widgets/scroll_view.hpp"
#include "frame/ui/bars.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "scene/overlay/overlays.hpp"
#include "screens/common/status_area.hpp"
#include "state/game_stats.hpp"

#include <algorithm>
#include <cmath>

namespace plotmere {
namespace {

// The list of visiting cities in CityInfoScreen::loadList starts at the same height.
constexpr double pageTop = 92;

// Stretches vertical steps to the window: on a screen 1.2 times as high as the content size, rows
// 35 apart become 42 apart.
double heightScale(const ui::Kit& kit) {
    return kit.screen.H / contentSize.height;
}

double labelX(const ui::Kit& kit) {
    return kit.screen.centreX - 410;
}

// The value starts where labelWidth ends. The label may fill all but 15 of that width, which keeps
// the two texts apart, and longer texts shrink to fit. The label is translated here; the value is
// written as it comes.
void addFact(const ui::Kit& kit, const Group& group, double y, const CityFact& fact, double labelWidth,
             double valueWidth) {
    ui::addText(kit, group, {labelX(kit), y}, kit.translate(fact.label),
                {.size = 18, .colour = theme::UIColour2, .width = 0, .align = Align::left})
        .shrinkToFit({labelWidth - 15, 34});
    ui::addText(kit, group, {labelX(kit) + labelWidth, y}, fact.value,
                {.size = 18, .colour = fact.colour, .width = 0, .align = Align::left})
        .shrinkToFit({valueWidth, 34});
}

// Needs a largest above 0, which drawRatings makes sure of before it adds any row.
void addRatingRow(const ui::Kit& kit, const Group& row, const RatingCount& count, double largest) {
    ui::get5StarRatingImage(kit, row, count.rating, {150, 30}).setX(-290);
    // The bar is measured against the most frequent rating, not the total: 30 votes beside a
    // largest of 120 fill a quarter, and the largest fills the bar.
    ui::newCoverageBar({.group = row,
                        .position = {-190, 0},
                        .dimensions = {560, 28},
                        .scale = std::clamp(count.number / largest, 0.0, 1.0),
                        .time = 0ms,
                        .text = kit.commaValue(count.number),
                        .font = kit.textFont(),
                        .color = theme::UIColour2});
    // Indexed by the number of stars, so the first entry stands for 0. Just 1, 3 and 5 stars carry
    // a word.
    static constexpr std::array<std::string_view, 6> wordsByStars{"",          "good", "",
                                                                  "very good", "",     "masterful"};
    // The index is not checked, so a rating has to lie from 0 to 5.
    if (const std::string_view word = wordsByStars[static_cast<std::size_t>(count.rating)]; !word.empty())
        ui::addText(kit, row, {-290, 26}, kit.translate(word),
                    {.size = 13, .colour = theme::UIColour2, .width = 190});
}

void addGameCard(const ui::Kit& kit, const Group& card, const GameListing& game, const GamesSite& site,
                 Scope& scope) {
    constexpr Size pictureSize{600, 323};
    const Image spinner = addSpinner(kit, card);
    ui::addPanel(card, {600, 40}, {0, 185}).setFill(Colour::grey(0.15));
    ui::addText(kit, card, {0, 185}, game.name, {.size = 18, .width = 0}).shrinkToFit({570, 36});

    const std::string file = game.graphic + ".jpg";
    // Everything up to the last slash of the list's address: "games/list.json" gives "games/".
    // Without a slash, rfind gives npos, adding 1 wraps to 0, and the folder is empty.
    const std::string folder(site.gamesListUrl.substr(0, site.gamesListUrl.rfind('/') + 1));
    // The callback can run long after this function has returned, so it copies the card, the
    // spinner and the file name. The kit is held by reference and must outlive the scope that ends
    // the download.
    site.http.download(scope, folder + file, site.files, file, [=, &kit](bool isThere) {
        const Picture picture =
            isThere ? kit.display.textures().picture(engine::Folder::temporary, file) : Picture();
        // Without a usable picture the card keeps its spinner, and its name and link still work.
        if (!picture)
            return;
        spinner.remove();
        card.addImage(picture, pictureSize);
    });
    // The action holds its own copy of the link, because the listings may be gone by the time of a
    // tap, and points at the device itself rather than at site.
    if (const std::string& link = storeLinkOf(game, site.device.info()); !link.empty())
        card.onTap([link, &device = site.device](const engine::TapEvent&) { return device.openUrl(link); });
}

} // namespace

void drawProgress(const ui::Kit& kit, const Group& page, const std::vector<CityFact>& facts,
                  Overlays& overlays) {
    using Page = request::Settings::Page;
    // Captures by reference, which is fine for a helper called within this function. The release
    // action outlives it and so copies settingsPage and refers to overlays alone.
    const auto addButton = [&](double y, std::string_view caption, Page settingsPage) {
        ui::newButton(kit, {.group = page,
                            .position = {kit.screen.centreX + 320, y},
                            .dimensions = {200, 45},
                            .text = kit.translate(caption),
                            .font = kit.textFont(),
                            .size = 13,
                            .onRelease = [&overlays, settingsPage] {
                                // Hands over to the settings at the given page, with no result
                                // from this screen.
                                overlays.handOver(request::Settings{settingsPage}, result::None{});
                            }});
    };
    double y = pageTop + 50 * heightScale(kit);
    for (const CityFact& fact : facts) {
        const bool isName = fact.label == "city name";
        // The name is kept narrower to leave room for its button. It starts 150 left of the centre
        // and ends at most 205 right of it, while the button, 200 wide around 320, starts at 220.
        addFact(kit, page, y, fact, 260, isName ? 355 : 560);
        if (isName)
            addButton(y, "rename", Page::account);
        else if (fact.label == "network status")
            addButton(y, "contact support", Page::help);
        y += 35 * heightScale(kit);
    }
}

void drawStatistics(const ui::Kit& kit, const Group& page, const std::vector<FactSection>& sections) {
    const ScreenMetrics& screen = kit.screen;
    const double bottom = screen.H - 20;
    const engine::ScrollView view(page, {.topLeft = {0, pageTop}, .size = {screen.W, bottom - pageTop}});
    const Group list = view.content();
    const double pitch = 35 * heightScale(kit);
    double y = 0;
    for (const FactSection& section : sections) {
        // A dividing line goes above each section but the first, where y is still 0.
        if (y > 0)
            list.addRect({screen.centreX, y}, {820, 1}).setFill(theme::UIColour4);
        y += pitch;
        ui::addText(kit, list, {labelX(kit), y}, kit.translate(section.heading),
                    {.size = 32, .width = 0, .align = Align::left, .font = theme::headingFont});
        y += pitch + 10;
        for (const CityFact& fact : section.facts) {
            addFact(kit, list, y, fact, 420, 400);
            y += pitch;
        }
    }
    // The extra pitch lets the last row scroll up clear of the fade laid over the bottom.
    view.setScrollSize({screen.W, y + pitch});
    // Added to the page and not to the list, so the fade stays in place while the rows move under
    // it.
    page.addRect({screen.centreX, bottom - 20}, {screen.W - 50, 40})
        .setFill(Gradient{theme::UIColour3Transparent, theme::UIColour3});
}

void drawRatings(const ui::Kit& kit, const Group& page, const Ratings& ratings, const GameStats& gameStats) {
    // The page is drawn again each time its tab is chosen, so the earlier drawing has to go first.
    ui::cleanGroup(page);
    const Group centred = page.addGroup({kit.screen.centreX, 0});
    const ui::TextStyle count{.size = 18, .width = 360, .align = Align::right};
    ui::addText(kit, centred, {370, 122},
                kit.translate("city views:") + "  " + kit.commaValue(gameStats.myViews), count);
    ui::addText(kit, centred, {370, 152},
                kit.translate("city likes:") + "  " + kit.commaValue(gameStats.myLikes), count);

    double total = 0;
    for (const RatingCount& entry : ratings)
        total += entry.number;
    // Without votes there is no mean to show, and every row would be divided by a largest of 0.
    if (total <= 0) {
        ui::addText(kit, centred, {0, kit.screen.centreY}, kit.translate("your city has not been rated yet"),
                    {.size = 22, .width = 800});
        ui::addText(kit, centred, {0, kit.screen.centreY + 40},
                    kit.translate("you can rate other cities when you visit them"),
                    {.colour = theme::UIColour2, .width = 800});
        return;
    }

    // Rounds to one decimal with halves going up: 4.25 becomes 42.5, then 43, and is shown as 4.3.
    ui::addText(kit, centred, {-290, 137},
                engine::numberText(std::floor(meanRating(ratings) * 10 + 0.5) / 10),
                {.size = 50, .width = 150});
    ui::addText(kit, centred, {-190, 137},
                kit.translate(total == 1 ? "<> rating" : "<> ratings", kit.commaValue(total)),
                {.size = 18, .colour = theme::UIColour2, .width = 200, .align = Align::left});
    // Above 0 here, since the total is.
    const double largest = std::ranges::max(ratings, {}, &RatingCount::number).number;
    double y = 210;
    for (const RatingCount& entry : ratings) {
        addRatingRow(kit, centred.addGroup({0, y}), entry, largest);
        y += 60 * heightScale(kit);
    }
}

void drawGames(const ui::Kit& kit, const Group& page, const std::vector<GameListing>& games,
               const GamesSite& site, Scope& scope) {
    // Cards are 600 wide, so this leaves 100 between neighbours. The first centre at 320 leaves 20
    // before the first card.
    constexpr double pitch = 700;
    const double top = 100 * heightScale(kit);
    const Size size{kit.screen.W - 80, kit.screen.H - top};
    const engine::ScrollView strip(
        page, {.topLeft = {40, top}, .size = size, .scrolling = engine::Scrolling::horizontal});
    double x = 320;
    for (const GameListing& game : games) {
        addGameCard(kit, strip.content().addGroup({x, size.height / 2 - 20}), game, site, scope);
        x += pitch;
    }
    // After the loop x is one pitch beyond the last card. Three games sit at 320, 1,020 and 1,720,
    // x ends at 2,420, and the width is 2,040, which again leaves 20 after the last card.
    strip.setScrollSize({x - pitch + 320, size.height});
}

} // namespace plotmere
