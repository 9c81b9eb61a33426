#pragma once

#include "art/core/digest.hpp"
#include "art/core/files.hpp"

namespace art {

/// What a job would make. Planning is cheap and happens on every run; `make` is called only when no
/// files are known under the key.
struct Plan {
    Digest key;
    std::function<Files()> make;
    std::vector<std::string> faults = {}; ///< What is wrong with the model, for its author.
};

struct Job {
    std::string name;  ///< Unique; a building's job has its id.
    std::string group; ///< Jobs are chosen, and contact sheets made, by group.
    std::function<Plan()> plan;
};

using Jobs = std::vector<Job>;

/// A job that is drawn by code alone, and so is redone when a source file in `folder` changes.
inline Job paintedJob(std::string name, std::string group, std::string folder, std::function<Files()> make) {
    return {std::move(name), std::move(group), [folder = std::move(folder), make = std::move(make)] {
                return Plan{Digest().addText(sourceDigest(folder)), make};
            }};
}

} // namespace art
