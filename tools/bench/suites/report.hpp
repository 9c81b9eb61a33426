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

/// Holds the calling thread, and every thread that it starts meanwhile, to the first few of the processors
/// that it may run on, as on a machine that has no more. A thread started meanwhile stays held.
class OnProcessors {
public:
    explicit OnProcessors(int wanted);
    ~OnProcessors();
    OnProcessors(const OnProcessors&) = delete;
    OnProcessors& operator=(const OnProcessors&) = delete;

    /// Fewer than wanted where the machine has fewer.
    int count() const { return held; }

private:
    std::vector<int> before;
    int held = 0;
};

/// The processors that the calling thread may run on.
int processorsAtHand();

} // namespace bench
