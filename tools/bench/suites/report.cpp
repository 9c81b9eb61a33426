/*
 * Prints the collected figures as a table or as JSON, and holds the timers that the suites use.
 * processorMs is the base of both measureSpan, which adds real time and the time of all threads,
 * and medianMs, which repeats the work and passes the times to medianOf.
 */
#include "bench/suites/report.hpp"

#include "engine/core/clock.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <ctime>

namespace bench {

std::string Report::table() const {
    std::string text =
        fmt::format("{:<11} {:<58} {:>9} {:<7} {}\n", "suite", "figure", "measured", "", "target");
    for (const Figure& figure : figures) {
        // A figure with both limits would show only the upper one here, while the JSON gives both.
        const std::string target = figure.atMost    ? fmt::format("<= {:g}", *figure.atMost)
                                   : figure.atLeast ? fmt::format(">= {:g}", *figure.atLeast)
                                                    : "";
        // The precision is an argument of its own, after the value: 3 prints as "3" and 3.25 as
        // "3.25".
        text += fmt::format("{:<11} {:<58} {:>9.{}f} {:<7} {}{}\n", figure.suite, figure.name, figure.value,
                            figure.value == std::floor(figure.value) ? 0 : 2, figure.unit, target,
                            figure.isMissed() ? "  MISSED" : "");
        if (!figure.note.empty())
            text += fmt::format("{:<11}   {}\n", "", figure.note);
    }
    return text;
}

std::string Report::json() const {
    auto list = nlohmann::json::array();
    for (const Figure& figure : figures) {
        auto& row = list.emplace_back(nlohmann::json{{"suite", figure.suite},
                                                     {"name", figure.name},
                                                     {"value", figure.value},
                                                     {"unit", figure.unit},
                                                     {"missed", figure.isMissed()}});
        // Limits and notes appear only where they are set, so a reader of the JSON must expect
        // them to be absent.
        if (figure.atMost)
            row["atMost"] = *figure.atMost;
        if (figure.atLeast)
            row["atLeast"] = *figure.atLeast;
        if (!figure.note.empty())
            row["note"] = figure.note;
    }
    return list.dump(2) + "\n";
}

double processorMs(const std::function<void()>& work) {
    const engine::SystemClock clock;
    const double start = clock.processorSeconds();
    work();
    return (clock.processorSeconds() - start) * 1000;
}

Span measureSpan(const std::function<void()>& work) {
    // Adds up the processor time of all threads in the process, so it can exceed the real time
    // when several run at once.
    const auto processSeconds = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
    };
    const engine::SystemClock clock;
    // The thread's timer is started last and read first, so the other two spans enclose it.
    const double startProcess = processSeconds();
    const engine::Millis startWall = clock.workTime();
    const double threadMs = processorMs(work);
    return {.processorMs = threadMs,
            .wallMs = (clock.workTime() - startWall).count(),
            .allThreadsMs = (processSeconds() - startProcess) * 1000};
}

double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times(runs);
    for (double& time : times)
        time = processorMs(work);
    return medianOf(std::move(times));
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives 3.
double medianOf(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace bench
