/*
 * Turns the command line into Options and runs one batch of picture jobs from them. The jobs come
 * from the catalogue and the building recipes, are narrowed to the chosen ones and are then
 * rendered together. Each outcome is matched to its job by position, so the job list must keep its
 * order once rendering has begun. Contact sheets and test patches follow the rendering, since both
 * are handed the assets folder. Faults go to stderr, and the exit code says whether the run counts
 * as a success.
 */
#include "art/buildings/buildings.hpp"
#include "art/interface/interface.hpp"
#include "art/pipeline/runner.hpp"
#include "art/review/contact_sheet.hpp"
#include "art/review/test_patch.hpp"
#include "art/world/world.hpp"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include <fnmatch.h>
#include <map>
#include <tbb/global_control.h>
#include <thread>
#include <unistd.h>

namespace art {
namespace {

struct Options {
    Folders folders{"build/assets"};
    std::string catalogue = "assets/data/buildings.json";
    std::vector<std::string> only;
    std::string contactFolder;
    std::string patchFolder;
    int zoom = 1;
    // hardware_concurrency() may return 0 when the number is unknown, so at least one thread is
    // kept.
    unsigned threads = std::max(1U, std::thread::hardware_concurrency());
    bool strict = false;
};

// An empty XDG_CACHE_HOME counts as unset. Without HOME the cache lands in .cache under the
// working directory.
std::string defaultCache() {
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::string(cache) + "/plotmere-art";
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/.cache/plotmere-art";
}

// Keeps the jobs that match at least one pattern, or all of them when there are no patterns. Every
// pattern is tested against the full list before anything is erased, so a mistyped name stops the
// run instead of quietly making fewer pictures.
Jobs chosen(Jobs jobs, const std::vector<std::string>& patterns) {
    const auto matches = [](const Job& job, const std::string& pattern) {
        // A group has to match exactly, while a job name may match by wildcard. With no flags set,
        // `*` in fnmatch also runs across slashes.
        return job.group == pattern || fnmatch(pattern.c_str(), job.name.c_str(), 0) == 0;
    };
    for (const std::string& pattern : patterns)
        if (std::ranges::none_of(jobs, [&](const Job& job) { return matches(job, pattern); }))
            throw std::runtime_error("no picture or group is named " + pattern);
    std::erase_if(jobs, [&](const Job& job) {
        return !patterns.empty() && std::ranges::none_of(patterns, [&](const std::string& pattern) {
            return matches(job, pattern);
        });
    });
    return jobs;
}

/// A bar on a terminal; in a log, a line every few seconds.
std::function<void(const Job&)> progressBar(std::size_t total) {
    using Clock = std::chrono::steady_clock;
    // The count and the time of the last line live inside the closure, hence `mutable`; a copy of
    // the function would count on its own.
    return [total, done = std::size_t{0}, shown = Clock::now(),
            terminal = isatty(STDERR_FILENO) != 0](const Job& job) mutable {
        constexpr std::size_t width = 30;
        ++done;
        if (!terminal && Clock::now() - shown < std::chrono::seconds(10))
            return;
        shown = Clock::now();
        // Multiplying before dividing keeps the integer bar from staying at zero: 7 of 20 jobs
        // give 30 * 7 / 20 = 10 marks. The carriage return lets the next call overwrite the bar,
        // and the last job ends the line.
        fmt::print(stderr, "[{:<{}}] {}/{} {:<24}{}", std::string(width * done / total, '#'), width, done,
                   total, job.name, terminal && done < total ? '\r' : '\n');
    };
}

/// Sheets by group; pictures that were chosen by name share the sheets "chosen".
void writeContactSheets(const Options& options, const Catalogue& catalogue, const Jobs& jobs,
                        const std::vector<Outcome>& outcomes) {
    std::map<std::string, std::vector<std::string>> sheets;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        // Decided job by job: if the user named one group and one single picture from another
        // group, the first fills sheets under its group's name and the second goes to "chosen".
        const bool byGroup = options.only.empty() || std::ranges::count(options.only, jobs[i].group) > 0;
        for (const std::string& path : outcomes[i].paths)
            sheets[(byGroup ? jobs[i].group : "chosen") +
                   (path.find("night") == std::string::npos ? "-day" : "-night")]
                .push_back(path);
    }
    for (const auto& [name, paths] : sheets) {
        // The catalogue's display name is added to the caption where a picture's name is a
        // building id; other pictures keep their plain name.
        std::vector<Frame> pictures = picturesOf(options.folders.assets, paths);
        for (Frame& picture : pictures)
            if (const auto row = std::ranges::find(catalogue, picture.name, &Row::id); row != catalogue.end())
                picture.name += " " + row->displayName;
        int number = 0;
        for (const Image& page :
             contactSheets(pictures, name.ends_with("-day") ? 0x5b8a55 : 0x1b2a30, options.zoom)) {
            const File file =
                pngFile(fmt::format("{}/{}-{}.png", options.contactFolder, name, ++number), page);
            writeFile(file.path, file.bytes);
            fmt::print("{}\n", file.path);
        }
    }
}

void writeTestPatches(const Options& options) {
    for (const bool night : {false, true}) {
        const File file = pngFile(options.patchFolder + (night ? "/patch-night.png" : "/patch-day.png"),
                                  testPatch(options.folders.assets, night));
        writeFile(file.path, file.bytes);
    }
}

/// Of two jobs that write one file, chance would decide whose stays. Returns whether there are none.
bool checkFilesAreMadeOnce(const Jobs& jobs, const std::vector<Outcome>& outcomes) {
    // The views point into `jobs` and `outcomes`, which outlive the map. emplace leaves an
    // existing entry alone, so each later maker is reported against the first one.
    std::map<std::string_view, std::string_view> makers;
    bool areUnique = true;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        for (const std::string& path : outcomes[i].paths)
            if (const auto [first, isNew] = makers.emplace(path, jobs[i].name); !isNew) {
                fmt::print(stderr, "{}: {} is also made by {}\n", jobs[i].name, path, first->second);
                areUnique = false;
            }
    return areUnique;
}

bool run(const Options& options) {
    // The limit holds only while this object lives, so it has to stay in scope until the rendering
    // is over.
    const tbb::global_control threads(tbb::global_control::max_allowed_parallelism, options.threads);
    const Catalogue catalogue = parseCatalogue(readFile(options.catalogue));
    const Recipes recipes = buildingRecipes();
    Jobs jobs;
    for (const Jobs& kind : {worldJobs(catalogue, recipes), interfaceJobs(), recipes.jobs(catalogue)})
        jobs.insert(jobs.end(), kind.begin(), kind.end());
    jobs = chosen(std::move(jobs), options.only);

    // The bar's total is taken after the filtering, so it counts only the chosen jobs.
    const std::vector<Outcome> outcomes = runJobs(jobs, options.folders, progressBar(jobs.size()));
    pruneCache(options.folders.cache);
    if (!options.contactFolder.empty())
        writeContactSheets(options, catalogue, jobs, outcomes);
    if (!options.patchFolder.empty())
        writeTestPatches(options);

    bool faultless = true;
    for (std::size_t i = 0; i < jobs.size(); ++i)
        for (const std::string& fault : outcomes[i].faults) {
            fmt::print(stderr, "{}: {}\n", jobs[i].name, fault);
            faultless = false;
        }
    // Checked only on a full run, because someone who asks for a few pictures need not hear about
    // the rest of the catalogue.
    if (const auto missing = recipes.missing(catalogue); options.only.empty() && !missing.empty()) {
        fmt::print(stderr, "{} buildings have no recipe: {}\n", missing.size(), fmt::join(missing, " "));
        faultless = false;
    }
    fmt::print("Pictures: {} of {} jobs rendered\n", std::ranges::count(outcomes, true, &Outcome::made),
               jobs.size());
    // The check for doubly made files stands first so that short-circuiting cannot swallow its
    // messages. Duplicates and failed jobs fail every run; faults and missing recipes do so only
    // with --strict.
    return checkFilesAreMadeOnce(jobs, outcomes) && std::ranges::none_of(outcomes, &Outcome::failed) &&
           (faultless || !options.strict);
}

} // namespace
} // namespace art

int main(int argc, char** argv) try {
    art::Options options;
    // Has to be set before the options are added: always_capture_default records each variable's
    // value at that moment for the help text.
    options.folders.cache = art::defaultCache();
    CLI::App app("Makes the pictures of Plotmere.");
    app.option_defaults()->always_capture_default();
    app.add_option("only", options.only,
                   "Make only these: building ids, job names, patterns such as 'r1*', or groups");
    app.add_option("--assets", options.folders.assets, "The folder to fill");
    app.add_option("--catalogue", options.catalogue, "The building catalogue");
    app.add_option("--cache", options.folders.cache, "Where finished pictures are kept")
        ->envname("PLOTMERE_ART_CACHE");
    app.add_option("-j,--threads", options.threads, "Threads to render on")
        ->envname("PLOTMERE_ART_THREADS")
        ->check(CLI::Range(1, 1024));
    app.add_option("--contact", options.contactFolder, "Write contact sheets into this folder");
    app.add_option("--patch", options.patchFolder,
                   "Write a test map of shores and networks into this folder");
    app.add_option("--zoom", options.zoom, "Enlarge the pictures on contact sheets")->check(CLI::Range(1, 8));
    app.add_flag("--strict", options.strict, "Fail when a model is missing or does not fit its picture");
    // CLI11 reports a request for help by throwing Success, and exit() prints the text and gives
    // the code to return. Real parse errors are not caught here; they reach the handler of the
    // whole function and end with 1.
    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& help) {
        return app.exit(help);
    }
    return art::run(options) ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "plotmere-art: {}\n", error.what());
    return 1;
}
