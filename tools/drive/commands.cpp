/*
 * Turns a line of text into calls on the driver and answers with a JSON object. The first word
 * picks an entry in a constant table, and the rest goes to that entry's function as a cursor from
 * which it takes its arguments one after another. A standard exception thrown on the way becomes
 * an error in the answer, so a script can go on after a failed command. The usage strings in the
 * table serve both as the help text and as the keys of the search.
 */
#include "drive/commands.hpp"

#include "app/city_game.hpp"
#include "drive/driver.hpp"
#include "engine/core/json.hpp"

#include <nlohmann/json.hpp>

namespace drive {
namespace {

using Json = nlohmann::json;

/// What follows a command's name.
class Arguments {
public:
    explicit Arguments(std::string_view text) : rest(engine::trim(text)) {}

    bool isEmpty() const { return rest.empty(); }
    // Takes everything that is left, spaces included, so a text can only be the last argument of a
    // command.
    std::string_view text() { return std::exchange(rest, {}); }

    // Takes the next word off the front: with "12 34" left it returns 12 and leaves "34". Without
    // a space the word is all that is left.
    double number() {
        const std::string_view word = rest.substr(0, rest.find(' '));
        rest = engine::trim(rest.substr(word.size()));
        // The bound keeps the casts in `whole` within a 32-bit int, whose largest value is
        // 2'147'483'647. A NaN fails the comparison and is refused as well.
        if (const auto value = engine::parseNumber(word); value && std::abs(*value) < 2e9)
            return *value;
        throw std::runtime_error(word.empty() ? "a number is missing"
                                              : fmt::format("\"{}\" is not a number", word));
    }

    // Drops the fraction, towards zero: 2.9 gives 2 and -2.9 gives -2.
    int whole() { return static_cast<int>(number()); }
    // The braces matter here and in `point`: the items of a braced list are evaluated from left to
    // right, so x is read before y.
    plotmere::TilePos tile() { return {whole(), whole()}; }
    Point point() { return {number(), number()}; }

private:
    // A view into the command line, which must outlive this object.
    std::string_view rest;
};

Json toJson(const Spread& spread) {
    return {{"median", spread.median}, {"p99", spread.p99}, {"max", spread.max}};
}

void measure(Driver& driver, Arguments& arguments, Json& answer) {
    const Millis time(arguments.number());
    std::function<void()> pan;
    // "measure 1000" leaves the function empty, while "measure 1000 5 0" pans the camera by (5, 0)
    // ahead of each frame. The city and the step are looked up here, once, so that a missing one
    // throws before a frame has run.
    if (!arguments.isEmpty())
        pan = [&camera = driver.city().camera, step = arguments.point()] { camera.panBy(step); };
    const Measurement result = driver.measure(time, pan);
    answer = {{"frames", result.frames},
              {"logicMs", toJson(result.logicMs)},
              {"frameMs", toJson(result.frameMs)},
              {"drawCalls", result.drawn.drawCalls},
              {"sprites", result.drawn.sprites}};
}

void listTexts(Driver& driver, Arguments&, Json& answer) {
    // Created as an array first, so that the answer holds an empty list rather than no list when
    // there are no texts.
    Json& list = answer["texts"] = Json::array();
    for (const auto& [text, bounds] : driver.texts())
        list.push_back(
            {{"text", text}, {"x", std::lround(bounds.centre().x)}, {"y", std::lround(bounds.centre().y)}});
}

void status(Driver& driver, Arguments&, Json& answer) {
    constexpr double mebibyte = 1 << 20;
    const plotmere::Foundation& base = driver.game.base;
    const engine::MemoryUse memory = driver.device.memoryUse();
    // Tests for the city instead of calling `city()` straight away, which throws during start-up;
    // the mode is then an empty string and the other figures can still be read.
    answer = {{"scene", base.vistrel.sceneName()},
              {"overlay", base.vistrel.overlayName()},
              {"uiMode", driver.game.city ? driver.city().world.view.uiModeName() : ""},
              {"uncaughtErrors", driver.game.startUp.faults().uncaughtErrors()},
              {"missingAssets", driver.machine.display.textures().missingAssets()},
              {"missingTranslations", base.language.missingTranslations()},
              {"openedPages", driver.device.openedUrls},
              {"nodes", driver.machine.display.nodeCount()},
              {"heapMiB", static_cast<double>(memory.heapBytes) / mebibyte},
              {"textureMiB", static_cast<double>(memory.textureBytes) / mebibyte}};
}

struct Command {
    /// The name, then the arguments.
    std::string_view usage;
    // A plain function pointer, to which lambdas without captures convert; this lets the table be
    // a compile-time constant.
    void (*run)(Driver&, Arguments&, Json& answer);
};

// Where a call takes two readings, the first is stored in a variable, because C++ does not fix the
// order in which function arguments are evaluated. Written as one call, "look 10 20 2" could read
// 10 as the zoom and 20 2 as the tile.
constexpr auto commands = std::to_array<Command>({
    {"wait MS", [](Driver& d, Arguments& a, Json&) { d.wait(Millis(a.number())); }},
    {"waitFor TEXT",
     [](Driver& d, Arguments& a, Json&) {
         const std::string_view text = a.text();
         d.waitUntil(fmt::format("\"{}\"", text), [&] { return d.shows(text); });
     }},
    {"measure MS [DX DY]", measure},
    {"tap X Y", [](Driver& d, Arguments& a, Json&) { d.tap(a.point()); }},
    {"tapTile X Y", [](Driver& d, Arguments& a, Json&) { d.tapTile(a.tile()); }},
    {"tapText TEXT", [](Driver& d, Arguments& a, Json&) { d.tapText(a.text()); }},
    {"drag X Y X Y",
     [](Driver& d, Arguments& a, Json&) {
         const Point from = a.point();
         d.drag(from, a.point());
     }},
    {"wheel N", [](Driver& d, Arguments& a, Json&) { d.wheel(a.number()); }},
    {"key NAME", [](Driver& d, Arguments& a, Json&) { d.key(a.text()); }},
    {"type TEXT", [](Driver& d, Arguments& a, Json&) { d.type(a.text()); }},
    {"look X Y ZOOM",
     [](Driver& d, Arguments& a, Json&) {
         const plotmere::TilePos tile = a.tile();
         d.look(tile, a.number());
     }},
    {"resize W H",
     [](Driver& d, Arguments& a, Json&) {
         const int width = a.whole();
         d.resize(width, a.whole());
     }},
    {"texts", listTexts},
    {"shot FILE", [](Driver& d, Arguments& a, Json&) { d.shot(std::string(a.text())); }},
    {"status", status},
    {"suspend", [](Driver& d, Arguments&, Json&) { d.suspend(); }},
    {"resume", [](Driver& d, Arguments&, Json&) { d.resume(); }},
    {"quit", [](Driver& d, Arguments&, Json&) { d.quit(); }},
});

// Without a space `find` gives npos and the whole text is returned, so "quit" is its own first
// word and the usage "wait MS" is found under "wait".
std::string_view firstWord(std::string_view text) {
    return text.substr(0, text.find(' '));
}

} // namespace

// The line must begin with the command's name: a leading space would make the name empty, and that
// matches no entry.
std::string runCommand(Driver& driver, std::string_view line) {
    const std::string_view name = firstWord(line);
    Json answer = Json::object();
    try {
        const auto command = std::find_if(commands.begin(), commands.end(),
                                          [&](const Command& c) { return firstWord(c.usage) == name; });
        if (command == commands.end())
            throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
        Arguments arguments(line.substr(name.size()));
        command->run(driver, arguments, answer);
        answer["ok"] = true;
    } catch (const std::exception& error) {
        // Replaces the whole object, so that nothing a command filled in before it failed appears
        // beside the error.
        answer = {{"ok", false}, {"error", error.what()}};
    }
    return engine::json::write(answer);
}

std::string describeCommands() {
    std::string text = "Commands, one a line on standard input:";
    for (const Command& command : commands)
        text += fmt::format("\n  {}", command.usage);
    return text + "\nSIGINT, SIGTERM and SIGHUP quit as `quit` does, once the command under way has ended.";
}

} // namespace drive
