/*
 * Finds processors that lie on separate cores and holds the calling thread to them for as long as
 * an OnProcessors lives. The thread's allowed processors are read first, then looked up in the
 * topology folder, chosen from and set as the new mask; the destructor puts the first list back.
 * Topology that cannot be read becomes an empty value rather than an error, and the choice then
 * reports its cores as unknown.
 */
#include "bench/suites/processors.hpp"

#include <fmt/core.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sched.h>

namespace bench {
namespace {

std::optional<int> numberIn(const std::filesystem::path& file) {
    std::ifstream stream(file);
    int number = 0;
    return stream >> number ? std::optional(number) : std::nullopt;
}

/// A list such as "0-1,8".
std::vector<int> listIn(const std::filesystem::path& file) {
    // A missing file leaves the text empty, and so the list.
    std::ifstream stream(file);
    std::string text;
    std::getline(stream, text);
    std::vector<int> numbers;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    // For "0-1,8" the first round adds 0 and 1 and steps over the comma, and the second adds 8.
    while (at < end) {
        int first = 0, last = 0;
        auto read = std::from_chars(at, end, first);
        // One malformed entry discards the whole list, so a partial list never passes for the full
        // set of siblings.
        if (read.ec != std::errc{})
            return {};
        last = first;
        if (read.ptr < end && *read.ptr == '-') {
            read = std::from_chars(read.ptr + 1, end, last);
            if (read.ec != std::errc{} || last < first)
                return {};
        }
        for (int number = first; number <= last; ++number)
            numbers.push_back(number);
        at = read.ptr < end && *read.ptr == ',' ? read.ptr + 1 : end;
    }
    return numbers;
}

// A core number alone is not enough, since two packages may both have a core 0.
bool tellsItsCore(const ProcessorPlace& place) {
    return !place.siblings.empty() || (place.package && place.core);
}

bool shareCore(const ProcessorPlace& one, const ProcessorPlace& other) {
    if (!one.siblings.empty())
        return std::ranges::find(one.siblings, other.number) != one.siblings.end();
    // Two empty optionals compare equal, so this holds only for places that have passed
    // tellsItsCore.
    return one.package == other.package && one.core == other.core;
}

std::vector<int> allowedProcessors() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    std::vector<int> processors;
    // Process 0 stands for the calling thread. If the call fails, the list stays empty.
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0)
        for (int processor = 0; processor < CPU_SETSIZE; ++processor)
            if (CPU_ISSET(processor, &allowed))
                processors.push_back(processor);
    return processors;
}

void allow(const std::vector<int>& processors) {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    for (const int processor : processors)
        CPU_SET(processor, &allowed);
    // An empty list leaves the mask as it is, which also covers a failed read in
    // allowedProcessors.
    if (!processors.empty())
        sched_setaffinity(0, sizeof allowed, &allowed);
}

} // namespace

std::vector<ProcessorPlace> placesOf(const std::vector<int>& processors,
                                     const std::filesystem::path& folder) {
    std::vector<ProcessorPlace> places;
    places.reserve(processors.size());
    for (const int number : processors) {
        const std::filesystem::path topology = folder / fmt::format("cpu{}", number) / "topology";
        places.push_back({.number = number,
                          .package = numberIn(topology / "physical_package_id"),
                          .core = numberIn(topology / "core_id"),
                          .siblings = listIn(topology / "thread_siblings_list")});
    }
    return places;
}

std::string ProcessorChoice::description() const {
    // The wording below needs a last processor and at least one before it, as in "processors 0, 2
    // and 4".
    if (processors.size() < 2)
        return processors.empty() ? "no processor" : fmt::format("processor {} alone", processors.front());
    const std::string listed = fmt::format(
        "processors {} and {}", fmt::join(processors.begin(), processors.end() - 1, ", "), processors.back());
    switch (cores) {
    case Cores::separate: return listed + ", of separate cores";
    case Cores::shared: return listed + ", which share a core: no more cores are at hand";
    case Cores::unknown: break;
    }
    return listed + ", of cores that the machine does not tell";
}

ProcessorChoice chooseProcessors(const std::vector<ProcessorPlace>& places, int wanted) {
    // A single place that does not tell its core makes the whole choice unknown, and then the
    // first `wanted` are taken in order.
    const bool isKnown = std::ranges::all_of(places, tellsItsCore);
    std::vector<const ProcessorPlace*> apart;
    std::vector<int> others;
    for (const ProcessorPlace& place : places) {
        // With 0 and 1 on one core, 2 and 3 on another and two wanted, 0 and 2 are taken. With
        // only 0 and 1, 0 is taken and 1 fills up, as shared.
        const bool isApart = isKnown && std::ssize(apart) < wanted &&
                             std::ranges::none_of(apart, [&](const ProcessorPlace* taken) {
                                 // Asked both ways, because shareCore looks at the siblings of its
                                 // first argument when it has them.
                                 return shareCore(place, *taken) || shareCore(*taken, place);
                             });
        if (isApart)
            apart.push_back(&place);
        else
            others.push_back(place.number);
    }
    // Too few processors do not count as sharing: one processor where two are wanted is still
    // separate.
    ProcessorChoice choice{.cores = !isKnown ? ProcessorChoice::Cores::unknown
                                    : std::ssize(apart) < wanted && !others.empty()
                                        ? ProcessorChoice::Cores::shared
                                        : ProcessorChoice::Cores::separate};
    for (const ProcessorPlace* place : apart)
        choice.processors.push_back(place->number);
    for (auto other = others.begin(); std::ssize(choice.processors) < wanted && other != others.end();
         ++other)
        choice.processors.push_back(*other);
    std::ranges::sort(choice.processors);
    return choice;
}

// `before` is declared ahead of `chosen` and so is filled first, which the choice relies on.
OnProcessors::OnProcessors(int wanted)
    : before(allowedProcessors()), chosen(chooseProcessors(placesOf(before), wanted)) {
    allow(chosen.processors);
}

// Acts on the thread that runs it, so the object must be destroyed on the thread that made it.
OnProcessors::~OnProcessors() {
    allow(before);
}

// While an OnProcessors holds the thread, this counts only the processors it is held to.
int processorsAtHand() {
    return static_cast<int>(allowedProcessors().size());
}

} // namespace bench
