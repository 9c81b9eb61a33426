/*
 * Turns either a score or a named noise into an MP3 file, as the command line asks. The recording
 * is made and encoded in memory first, so a failure there leaves the output file untouched.
 * Exceptions end up in the handler of main, which prints them and returns 1.
 */
#include "engine/core/files.hpp"
#include "sound/noises.hpp"
#include "sound/performance.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <fstream>

namespace {

// Puts the path before the message, since the parser knows only line numbers.
sound::Recording performFile(const std::string& path, const std::string& soundFont) try {
    return sound::perform(sound::parseScore(engine::readFile(path).value_or("")), soundFont);
} catch (const std::runtime_error& error) {
    throw std::runtime_error(path + ": " + error.what());
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App program("Records one of Plotmere's sounds as an MP3 file.", "plotmere-sound");
    program.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("plotmere-sound: {}\n", error.what());
    });
    std::string score, soundFont, noise, output;
    CLI::Option* font =
        program.add_option("--sound-font", soundFont, "The instruments")->check(CLI::ExistingFile);
    CLI::App* source = program.add_option_group("source")->require_option(1);
    // The group accepts exactly one source, and a score also requires a sound font.
    source->add_option("--score", score, "A score to play")->check(CLI::ExistingFile)->needs(font);
    source->add_option("--noise", noise, "The name of a noise to make");
    program.add_option("--output", output, "The file to write")->required();
    CLI11_PARSE(program, argc, argv);

    const std::string bytes =
        encodeMp3(score.empty() ? sound::makeNoise(noise) : performFile(score, soundFont));
    // The flush brings out write errors while the stream can still be tested.
    if (!(std::ofstream(output, std::ios::binary) << bytes << std::flush))
        throw std::runtime_error("cannot write " + output);
} catch (const std::exception& error) {
    fmt::print(stderr, "plotmere-sound: {}\n", error.what());
    return 1;
}
