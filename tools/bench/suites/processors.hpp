#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bench {

/// Where a processor lies in the machine. Two threads of one core are two processors.
struct ProcessorPlace {
    int number = 0;
    std::optional<int> package;
    /// Numbered within its package.
    std::optional<int> core;
    /// The processors of the same core, itself among them; empty where the machine does not tell.
    std::vector<int> siblings;
};

/// As the topology folder of each processor, "cpu" followed by its number, tells it.
std::vector<ProcessorPlace> placesOf(const std::vector<int>& processors,
                                     const std::filesystem::path& folder = "/sys/devices/system/cpu");

struct ProcessorChoice {
    enum class Cores : std::uint8_t { separate, shared, unknown };

    std::vector<int> processors;
    Cores cores = Cores::unknown;

    /// Which were taken, and whether they share a core, as words that follow "on".
    std::string description() const;
};

/// The first of these processors of which no two share a core, up to `wanted`. Where there are fewer
/// cores, or the machine does not tell them, it makes up the number with the first of the others.
ProcessorChoice chooseProcessors(const std::vector<ProcessorPlace>& places, int wanted);

/// Holds the calling thread, and every thread that it starts meanwhile, to a few of the processors that it
/// may run on, each of a core of its own, as on a machine that has no more. A thread started meanwhile stays
/// held.
class OnProcessors {
public:
    explicit OnProcessors(int wanted);
    ~OnProcessors();
    OnProcessors(const OnProcessors&) = delete;
    OnProcessors& operator=(const OnProcessors&) = delete;

    /// Fewer than wanted where the machine has fewer.
    int count() const { return static_cast<int>(chosen.processors.size()); }
    const ProcessorChoice& choice() const { return chosen; }

private:
    std::vector<int> before;
    ProcessorChoice chosen;
};

/// The processors that the calling thread may run on.
int processorsAtHand();

} // namespace bench
