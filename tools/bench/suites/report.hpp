#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bench {

struct Figure {
    std::string suite;
    std::string name;
    double value;
    std::string unit;
    /// The target, where there is one.
    std::optional<double> atMost;
    std::optional<double> atLeast;
    /// What a reader needs to know of how it was measured.
    std::string note;

    bool isMissed() const { return value > atMost.value_or(value) || value < atLeast.value_or(value); }
};

/// Collects what the benchmarks measure.
class Report {
public:
    void beginSuite(std::string name) { suite = std::move(name); }

    void add(std::string name, double value, std::string unit, std::optional<double> atMost = {}) {
        figures.push_back({suite, std::move(name), value, std::move(unit), atMost});
    }
    void addRate(std::string name, double value, std::string unit, double atLeast) {
        figures.push_back({suite, std::move(name), value, std::move(unit), {}, atLeast});
    }
    /// To the figure added last.
    void addNote(std::string note) { figures.back().note = std::move(note); }

    std::string table() const;
    std::string json() const;

private:
    std::string suite;
    std::vector<Figure> figures;
};

/// Milliseconds of this thread's processor time, which waiting for the disk does not add to.
double processorMs(const std::function<void()>& work);

/// Where the time of some work went, in milliseconds.
struct Span {
    /// Of the calling thread, as `processorMs` gives it.
    double processorMs = 0;
    double wallMs = 0;
    /// The processor time of every thread of the process, the calling one, the workers and the graphics
    /// driver's included.
    double allThreadsMs = 0;
};
Span measureSpan(const std::function<void()>& work);
/// The median of several runs.
double medianMs(int runs, const std::function<void()>& work);
/// The median of several measured values.
double medianOf(std::vector<double> values);

} // namespace bench
