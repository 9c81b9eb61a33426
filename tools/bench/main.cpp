/*
 * Reads the command line and takes one of three paths: count chess move paths, write a generated
 * city or, without a subcommand, run the benchmark suites. The parser fills local variables bound
 * to the options, so they are read only after parsing. An exception from any path reaches the
 * handler of main, which prints it and returns 1.
 */
#include "bench/cities/sample_game.hpp"
#include "bench/suites/suites.hpp"
#include "minigame/chess/rules/move_generator.hpp"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace bench {
namespace {

void runSuites(const std::vector<std::string>& chosen, bool asJson) {
    Report report;
    // Suites run in the order of this table, whatever the order after --only, and a name given
    // twice still runs once. An empty choice runs them all.
    for (const Suite& suite : suites) {
        if (!chosen.empty() && std::find(chosen.begin(), chosen.end(), suite.name) == chosen.end())
            continue;
        report.beginSuite(suite.name);
        suite.run(report);
    }
    fmt::print("{}", asJson ? report.json() : report.table());
}

} // namespace
} // namespace bench

int main(int argc, char** argv) try {
    CLI::App program("Measures Plotmere's speed, as processor time and, for the start, in real time.",
                     "plotmere-bench");
    program.failure_message([](const CLI::App*, const CLI::Error& error) {
        return fmt::format("plotmere-bench: {}\n", error.what());
    });

    bool asJson = false;
    std::vector<std::string> chosen;
    std::vector<std::string> names;
    names.reserve(bench::suites.size());
    for (const bench::Suite& suite : bench::suites)
        names.emplace_back(suite.name);
    program.add_flag("--json", asJson, "Print the figures as JSON");
    // The check is built from the names, so they are collected first. It refuses an unknown suite
    // during parsing, where runSuites would just skip it.
    program.add_option("--only", chosen, "Run only these suites")->check(CLI::IsMember(names));

    std::string fen;
    int depth = 0;
    CLI::App* perft = program.add_subcommand("perft", "Count the chess move paths of a position");
    perft->add_option("FEN", fen)->required();
    // The work grows steeply with depth: the opening position has 20 paths at depth 1 and 400 at
    // depth 2.
    perft->add_option("DEPTH", depth)->required()->check(CLI::Range(0, 12));

    std::string which, home;
    std::vector<std::string> settingsFiles;
    CLI::App* city = program.add_subcommand("city", "Write a generated city as save files");
    city->add_option("CITY", which)->required()->check(CLI::IsMember({"town", "metropolis"}));
    city->add_option("--home", home, "The documents folder, which must not hold a city yet")->required();
    // Each --settings takes exactly one value, and repeats are gathered in the order given, which
    // decides whose values win.
    city->add_option("--settings", settingsFiles,
                     "A JSON object laid over the shipped settings; given again, laid over the one before")
        ->expected(1)
        ->allow_extra_args(false)
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeAll);

    // The macro returns from main on a parse error or a request for help, so nothing below runs
    // then.
    CLI11_PARSE(program, argc, argv);
    if (*perft)
        fmt::print("{}\n", plotmere::chess::perft(plotmere::chess::Position::fromFen(fen), depth));
    else if (*city)
        bench::writeSampleCity(which == "town" ? bench::SampleCity::town : bench::SampleCity::metropolis,
                               home, settingsFiles);
    else
        bench::runSuites(chosen, asJson);
} catch (const std::exception& error) {
    fmt::print(stderr, "plotmere-bench: {}\n", error.what());
    return 1;
}
