#pragma once

#include "art/pipeline/job.hpp"

namespace art {

struct Folders {
    std::string assets;
    std::string cache; ///< Finished files by their job's key; any number of checkouts may share it.
};

struct Outcome {
    std::vector<std::string> paths; ///< Of the job's files, within the assets folder.
    std::vector<std::string> faults;
    bool made = false; ///< False when the files were in place, or in the cache.
    bool failed = false;
};

/// Brings the files of each job up to date, in parallel. `finished` is told of each job that ends, by
/// one thread at a time.
std::vector<Outcome> runJobs(const Jobs& jobs, const Folders& folders,
                             const std::function<void(const Job&)>& finished);

/// Drops what no build has used for a month.
void pruneCache(const std::string& cache);

} // namespace art
