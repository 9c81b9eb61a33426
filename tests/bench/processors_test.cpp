/*
 * Checks which processors the bench picks and how it words the choice. Each invented machine is
 * written out as a folder of topology files, which placesOf reads in place of the real ones, so
 * the results do not depend on the machine that runs the tests.
 */
#include "bench/suites/processors.hpp"
#include "support/temporary_folder.hpp"

#include <gmock/gmock.h>

#include <fstream>

namespace bench {
namespace {

/// A processor's topology files, as the machine writes them; an empty text leaves the file out.
struct Topology {
    std::string package;
    // Numbered within its package, so the number alone does not identify a core.
    std::string core;
    // Processor numbers as a range or a list, such as 0-1 or 0,2.
    std::string siblings;
};

struct Machine {
    const char* what;
    std::vector<Topology> processors;
    /// Those that the bench may use; all of them when empty.
    std::vector<int> allowed;
    // In the order in which they must be chosen.
    std::vector<int> chosen;
    ProcessorChoice::Cores cores;
};

// Writes the files of all the processors, including those that are not allowed, and then asks for
// two. An empty list of allowed processors is filled with all their numbers first.
ProcessorChoice choiceOn(const Machine& machine, const std::string& folder) {
    std::vector<int> allowed = machine.allowed;
    for (int number = 0; number < std::ssize(machine.processors); ++number) {
        const std::filesystem::path topology =
            std::filesystem::path(folder) / ("cpu" + std::to_string(number)) / "topology";
        std::filesystem::create_directories(topology);
        const Topology& files = machine.processors[number];
        for (const auto& [name, text] : {std::pair{"physical_package_id", files.package},
                                         {"core_id", files.core},
                                         {"thread_siblings_list", files.siblings}})
            if (!text.empty())
                std::ofstream(topology / name) << text << "\n";
        if (machine.allowed.empty())
            allowed.push_back(number);
    }
    return chooseProcessors(placesOf(allowed, folder), 2);
}

TEST(Processors, TwoAreTakenOfSeparateCoresWhereTheMachineHasThem) {
    using enum ProcessorChoice::Cores;
    // In the first machine processors 0 and 1 share a core, so the second choice is 2; in the next
    // the siblings are 0 and 2, so it is 1. Without sibling lists the package and core ids must
    // decide: 0 and 1 both have core 3, which leaves 2. Where nothing is told, the first two are
    // taken and their cores are unknown. A lone processor counts as separate.
    const std::vector<Machine> machines{
        {"threads of a core side by side",
         {{"0", "0", "0-1"}, {"0", "0", "0-1"}, {"0", "1", "2-3"}, {"0", "1", "2-3"}},
         {},
         {0, 2},
         separate},
        {"threads of a core a core apart",
         {{"0", "0", "0,2"}, {"0", "1", "1,3"}, {"0", "0", "0,2"}, {"0", "1", "1,3"}},
         {},
         {0, 1},
         separate},
        {"only the second thread of each core allowed",
         {{"0", "0", "0-1"}, {"0", "0", "0-1"}, {"0", "1", "2-3"}, {"0", "1", "2-3"}},
         {1, 3},
         {1, 3},
         separate},
        {"two packages that number their cores alike",
         {{"0", "0", "0"}, {"1", "0", "1"}},
         {},
         {0, 1},
         separate},
        {"no siblings told", {{"0", "3", ""}, {"0", "3", ""}, {"0", "5", ""}}, {}, {0, 2}, separate},
        {"two threads of one core", {{"0", "0", "0-1"}, {"0", "0", "0-1"}}, {}, {0, 1}, shared},
        {"a topology that is not told", {{"", "", ""}, {"", "", ""}, {"", "", ""}}, {}, {0, 1}, unknown},
        {"one processor", {{"0", "0", "0"}}, {}, {0}, separate},
    };
    for (const Machine& machine : machines) {
        // A new folder for each machine, so that no processor of a larger one is left over for the
        // next.
        const support::TemporaryFolder folder;
        const ProcessorChoice choice = choiceOn(machine, folder.path);
        EXPECT_EQ(choice.processors, machine.chosen) << machine.what;
        EXPECT_EQ(choice.cores, machine.cores) << machine.what;
    }
}

TEST(Processors, TheChoiceSaysWhetherItsCoresAreSeparate) {
    using enum ProcessorChoice::Cores;
    // The extra parentheses keep the macro from splitting its arguments at the commas inside the
    // braces.
    EXPECT_EQ((ProcessorChoice{{0, 2}, separate}).description(), "processors 0 and 2, of separate cores");
    EXPECT_EQ((ProcessorChoice{{0, 1}, shared}).description(),
              "processors 0 and 1, which share a core: no more cores are at hand");
    EXPECT_EQ((ProcessorChoice{{4, 5, 6}, unknown}).description(),
              "processors 4, 5 and 6, of cores that the machine does not tell");
    // The word "alone" depends on the number of processors, since the cores are given as separate
    // here too.
    EXPECT_EQ((ProcessorChoice{{3}, separate}).description(), "processor 3 alone");
}

} // namespace
} // namespace bench
