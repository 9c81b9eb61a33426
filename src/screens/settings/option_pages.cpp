/*
 * Fills the gameplay, visual, language and help pages with rows from the page writer. Switches and
 * choices come from constant tables: a tap writes straight into the game stats, redraws the ticks,
 * and then tells the follower which preference changed. Picking a language also rebuilds the page,
 * since its texts were translated when they were added. The handlers keep references to the tables
 * and the screen's needs, so both must outlive the rows.
 */
#include "frame/core/languages.hpp"
#include "frame/core/settings.hpp"
#include "frame/ui/buttons.hpp"
#include "frame/ui/panels.hpp"
#include "frame/ui/texts.hpp"
#include "screens/settings/pages.hpp"
#include "state/contact_support.hpp"
#include "state/game_stats.hpp"

#include <span>

namespace plotmere {
namespace {

// One on/off row. A new switch needs only a table entry, as addSwitches does the rest.
struct Switch {
    // A pointer to a member of Preferences, applied to the game stats, so the table can be
    // constant and hold no state of its own.
    bool Preferences::*field;
    // Handed to the follower after each flip, Preference::none included.
    Preference effect;
    // Label and description are also the translation keys, so rewording one here changes the key
    // that is looked up.
    std::string_view label;
    std::string_view description;
};

// The order here is the order on the page. The tap handlers keep references to these entries, so
// the table must have static storage.
constexpr Switch gameplaySwitches[] = {
    {&Preferences::sound, Preference::sound, "sound effects", "toggle sound effects"},
    {&Preferences::music, Preference::music, "background sounds", "toggle background sounds"},
    {&Preferences::cityAdvisor, Preference::none, "city advisor",
     "get help and advice on your city in real time"},
    {&Preferences::enhancedEyeTool, Preference::eyeTool, "enhanced eye tool",
     "show only selected building types (residential, commercial, etc)"},
    {&Preferences::eyeToolLegend, Preference::none, "eye tool legend",
     "show a legend for the eye tool colours and icons"},
};
constexpr Switch advancedSwitches[] = {
    {&Preferences::advancedMode, Preference::none, "advanced mode", "enable advanced features and overlays"},
    {&Preferences::showAoE, Preference::none, "show area of effect",
     "enables at a glance overview of city services coverage"},
    {&Preferences::rapidBuild, Preference::none, "rapid build",
     "enables placing many of the same building in a single action"},
};
constexpr Switch visualSwitches[] = {
    {&Preferences::gridTool, Preference::grid, "design grid on",
     "adds a grid to your city to help with building layout"},
    {&Preferences::weather, Preference::weather, "weather", "toggle weather animations in your city"},
};

// One row of a group in which a tap selects a single value. If the stored value matches no entry,
// the group starts with no tick.
template <class Value>
struct Choice {
    Value value;
    std::string_view label;
    std::string_view description;
};

constexpr Choice<DayNight> timezones[] = {
    {DayNight::byClock, "day and night", "play in day and night - this matches real time"},
    {DayNight::alwaysDay, "day only", "only play your game in daytime mode"},
    {DayNight::alwaysNight, "night only", "only play your game in night time mode"},
};
constexpr Choice<Detail> animationLevels[] = {
    {Detail::maximum, "maximum", "maximum traffic density. best for high-performance devices"},
    {Detail::normal, "normal", "play the game as intended"},
    {Detail::off, "off", "disable all in game animations"},
};

// Pairs a label with the Settings member that holds its link, so the table itself contains no
// links.
constexpr std::pair<std::string_view, std::string Settings::*> helpLinks[] = {
    {"read the player guide", &Settings::helpPageUrl},
    {"read the FAQ", &Settings::faqPageUrl},
    {"read the change log", &Settings::changeLogUrl},
    {"privacy policy & terms of service", &Settings::privacyPolicyUrl},
};

void addSwitches(const SettingsPage& page, std::span<const Switch> switches) {
    for (const Switch& row : switches) {
        // The handler needs the sprite that addTickRow has yet to return, so it shares an empty
        // one that is filled in by this assignment.
        const auto box = std::make_shared<Sprite>();
        *box = page.writer.addTickRow(row.label, row.description, page.use.gameStats.*row.field,
                                      [&use = page.use, &row, box] {
                                          // The stored field is flipped, not the picture, so the
                                          // tick is always drawn from the value itself.
                                          bool& isOn = use.gameStats.*row.field;
                                          isOn = !isOn;
                                          PageWriter::setTicked(*box, isOn);
                                          // Comes last, so the follower finds the new value in
                                          // place.
                                          use.follower.follow(row.effect);
                                      });
    }
}

// The count is taken from the table's own size, so the array of boxes always matches the number of
// rows.
template <class Value, std::size_t count>
void addChoices(const SettingsPage& page, Value& field, const Choice<Value> (&choices)[count],
                Preference effect) {
    // Shared by all the handlers, because a tap on one row has to redraw the others too. It is
    // filled as the loop runs, before any tap can come.
    const auto boxes = std::make_shared<std::array<Sprite, count>>();
    for (std::size_t chosen = 0; chosen < count; ++chosen) {
        const Choice<Value>& choice = choices[chosen];
        (*boxes)[chosen] =
            page.writer.addTickRow(choice.label, choice.description, field == choice.value,
                                   [&follower = page.use.follower, &field, &choice, boxes, chosen, effect] {
                                       field = choice.value;
                                       // Tapping "night only", entry 2, clears boxes 0 and 1 and
                                       // ticks box 2. Tapping the row already chosen changes
                                       // nothing but still calls the follower.
                                       for (std::size_t i = 0; i < count; ++i)
                                           PageWriter::setTicked((*boxes)[i], i == chosen);
                                       follower.follow(effect);
                                   });
    }
}

void addFlag(const SettingsPage& page, const Group& row, double x, const SpokenLanguage& tongue) {
    const ui::Kit& kit = page.use.kit;
    const Group flag = row.addGroup({x, 0});
    const Shape panel = ui::addPanel(flag, {132, 124}).setFill(Colour::grey(0.15));
    // Only the current language gets the tinted and outlined panel. After a change, the rebuild is
    // what moves it.
    if (tongue.code == kit.language.getLanguage())
        panel.setFill(theme::UIColour2.withAlpha(0.4)).setStroke(3, theme::UIColour2);
    kit.getImage(flag, "flag_" + std::string(tongue.code), {0, -14}).setScale(0.6);
    ui::addText(kit, flag, {0, 42}, tongue.ownName,
                {.size = 15, .width = 120, .font = theme::systemBoldFont});
    // The language must be set before the follower and the rebuild run, since both come after the
    // change and the rebuild translates the texts anew.
    flag.onTap([&use = page.use, rebuild = page.rebuild, code = tongue.code](const engine::TapEvent&) {
        use.language.setLanguage(code);
        use.follower.follow(Preference::language);
        rebuild();
        return true;
    });
}

} // namespace

void addGameplayPage(const SettingsPage& page) {
    page.writer.addHeading("game settings");
    addSwitches(page, gameplaySwitches);
    page.writer.addSeparator();
    page.writer.addHeading("advanced settings");
    addSwitches(page, advancedSwitches);
}

void addVisualPage(const SettingsPage& page) {
    PageWriter& writer = page.writer;
    writer.addHeading("game settings");
    addSwitches(page, visualSwitches);
    writer.addSeparator();
    writer.addHeading("timezone", 26);
    // Passes Preference::none, in keeping with the restart note below, whereas the animation level
    // further down passes its own effect.
    addChoices(page, page.use.gameStats.dayNight, timezones, Preference::none);
    writer.addNote("requires game restart");
    writer.addSeparator();
    writer.addHeading("animation level");
    addChoices(page, page.use.gameStats.detail, animationLevels, Preference::detail);
    writer.addSeparator();
    writer.addHeading("perspective");
    addPerspectiveSlider(page);
}

// Flags go six to a row, 143 apart and starting at 86: entry 7 lands in the second row at 86 + 143
// = 229. Panels are 132 wide, which leaves 11 between them.
void addLanguagePage(const SettingsPage& page) {
    constexpr std::size_t perRow = 6;
    constexpr double pitch = 143;
    page.writer.addHeading("language");
    page.writer.addValueRow("language", spokenOrEnglish(page.use.language.getLanguage()).ownName);
    // Lives outside the loop so that the five flags after the first join the same row.
    Group row;
    for (std::size_t i = 0; i < spokenLanguages.size(); ++i) {
        if (i % perRow == 0)
            row = page.writer.addRow(138);
        addFlag(page, row, 86 + pitch * static_cast<double>(i % perRow), spokenLanguages[i]);
    }
}

void addHelpPage(const SettingsPage& page) {
    PageWriter& writer = page.writer;
    const SettingsNeeds& use = page.use;
    // Refers to the screen's needs, not to this function's locals, so it still holds when a card
    // is tapped later.
    const auto open = [&use](const std::string& url) { use.device.openOwnUrl(url); };
    writer.addHeading("need help?");
    writer.addNote("before contacting support, please read the player guide and FAQ. they explain the game's "
                   "core systems and answer most common "
                   "questions clearly. support is intended for genuine problems - checking the guide first "
                   "helps everyone get faster, more meaningful help",
                   16);

    // Two cards and a gap of 10 fill the width: at 910 each card is 450 wide, and the second runs
    // from 460 to 910.
    const Size card{(writer.width - 10) / 2, 80};
    Group row;
    for (std::size_t i = 0; i < std::size(helpLinks); ++i) {
        // Even entries open a row and odd ones fill its right half. With an odd number of links
        // the last card would stand alone on the left.
        if (i % 2 == 0)
            row = writer.addRow(card.height + 10);
        // The link is held by reference, so a tap opens whatever the setting contains at that
        // moment.
        const Group face =
            writer.addCardFace(row, i % 2 == 0 ? 0 : card.width + 10, card,
                               [open, &url = use.settings.*helpLinks[i].second] { open(url); });
        use.kit.getImage(face, "document", {45, 0}, Size{50, 50});
        // The text starts at 85 and its width ends it 60 short of the card's right edge, clear of
        // the chevron at 32 from that edge.
        ui::addText(
            use.kit, face, {85, 0}, use.kit.translate(helpLinks[i].first),
            {.size = 18, .colour = theme::UIColour2, .width = card.width - 145, .align = Align::left});
    }
    ui::addButton(use.kit, writer.addRow(70), {writer.width / 2, 0}, "contact support",
                  [&use] { use.contactSupport.show(); }, {260, 42});
}

} // namespace plotmere
