#include "bench/suites/report.hpp"

#include "engine/core/clock.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace bench {

std::string Report::table() const {
    std::string text =
        fmt::format("{:<11} {:<58} {:>9} {:<7} {}\n", "suite", "figure", "measured", "", "target");
    for (const Figure& figure : figures) {
        const std::string target = figure.atMost    ? fmt::format("<= {:g}", *figure.atMost)
                                   : figure.atLeast ? fmt::format(">= {:g}", *figure.atLeast)
                                                    : "";
        text += fmt::format("{:<11} {:<58} {:>9.{}f} {:<7} {}{}\n", figure.suite, figure.name, figure.value,
                            figure.value == std::floor(figure.value) ? 0 : 2, figure.unit, target,
                            figure.isMissed() ? "  MISSED" : "");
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
        if (figure.atMost)
            row["atMost"] = *figure.atMost;
        if (figure.atLeast)
            row["atLeast"] = *figure.atLeast;
    }
    return list.dump(2) + "\n";
}

double processorMs(const std::function<void()>& work) {
    const engine::SystemClock clock;
    const double start = clock.processorSeconds();
    work();
    return (clock.processorSeconds() - start) * 1000;
}

double medianMs(int runs, const std::function<void()>& work) {
    std::vector<double> times(runs);
    for (double& time : times)
        time = processorMs(work);
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

} // namespace bench
