/*
 * Brings each job's files up to date with as little tracing as it can. A job is planned on every
 * run, and the key of its plan is looked up first in the ledger of the assets folder, then in the
 * cache; the pictures are made when both fail. The ledger is read and removed before the work
 * starts and written again once the jobs have ended. The worker threads share it, but each writes
 * through the pointer to its own job's record.
 */
#include "art/pipeline/runner.hpp"

#include "art/core/parallel.hpp"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <mutex>

namespace art {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// `pruneCache` knows entries by this extension, so it must be the one they are written with.
constexpr std::string_view entrySuffix = ".pictures";

std::string packed(const Files& files) {
    json entry = json::array();
    for (const auto& [path, bytes] : files)
        entry.push_back({{"path", path}, {"bytes", json::binary({bytes.begin(), bytes.end()})}});
    std::string bytes;
    json::to_cbor(entry, bytes);
    return bytes;
}

/// Nothing when the entry is absent or damaged.
std::optional<Files> fetch(const std::string& entryPath) {
    std::error_code absent;
    // Touching the entry does two things: it shows whether the entry exists, and it restarts the
    // month that `pruneCache` allows it.
    fs::last_write_time(entryPath, fs::file_time_type::clock::now(), absent);
    if (absent)
        return std::nullopt;
    // With exceptions off, bytes that can't be parsed give a discarded value, which is no array.
    const json entry = json::from_cbor(readFile(entryPath), true, false);
    if (!entry.is_array())
        return std::nullopt;
    Files files;
    for (const json& file : entry) {
        const auto& bytes = file.at("bytes").get_binary();
        files.push_back({file.at("path"), {bytes.begin(), bytes.end()}});
    }
    return files;
}

/// `record` says what the assets folder holds of this job: its key and its paths.
Outcome bringUpToDate(const Job& job, const Folders& folders, json& record) {
    Plan plan = job.plan();
    // The job's name is in the key because an entry stores paths as well as bytes. A value of 255
    // is written as "00000000000000ff".
    const std::string key =
        fmt::format("{:016x}", plan.key.addText(job.name).addText(sourceDigest("core")).value());
    const auto inAssets = [&](const std::string& path) { return folders.assets + "/" + path; };
    Outcome outcome{.faults = std::move(plan.faults)};
    if (record.is_object() && record["key"] == key) {
        outcome.paths = record["paths"];
        // Existence is enough here, so a deleted picture comes back on the next run, from the
        // cache if the entry is still there.
        if (std::ranges::all_of(outcome.paths,
                                [&](const std::string& path) { return fs::exists(inAssets(path)); }))
            return outcome;
        // The loop below lists the paths again, and they would otherwise appear twice.
        outcome.paths.clear();
    }
    const std::string entryPath = fmt::format("{}/{}{}", folders.cache, key, entrySuffix);
    std::optional<Files> files = fetch(entryPath);
    if (!files) {
        files = plan.make();
        outcome.made = true;
        writeFile(entryPath, packed(*files));
    }
    for (const auto& [path, bytes] : *files) {
        writeFile(inAssets(path), bytes);
        outcome.paths.push_back(path);
    }
    // Set after the last write, so that the record doesn't vouch for files that failed to arrive.
    record = {{"key", key}, {"paths", outcome.paths}};
    return outcome;
}

} // namespace

std::vector<Outcome> runJobs(const Jobs& jobs, const Folders& folders,
                             const std::function<void(const Job&)>& finished) {
    const std::string ledgerPath = folders.assets + "/.art-ledger";
    json ledger = fs::exists(ledgerPath) ? json::parse(readFile(ledgerPath), nullptr, false) : json();
    if (!ledger.is_object())
        ledger = json::object();
    // A run that is cut short leaves files that the old ledger would take for what they replaced.
    fs::remove(ledgerPath);
    std::vector<json*> records;
    // A new name gets a null record, which matches no key. The pointers are taken before the
    // threads start, because adding names changes the ledger itself; job names must differ, or two
    // threads would share a record.
    for (const Job& job : jobs)
        records.push_back(&ledger[job.name]);

    std::vector<Outcome> outcomes(jobs.size());
    std::mutex reporting;
    inParallel(jobs.size(), [&](std::size_t i) {
        // A job that throws loses its record and is tried again next time, while the others carry
        // on.
        try {
            outcomes[i] = bringUpToDate(jobs[i], folders, *records[i]);
        } catch (const std::exception& error) {
            *records[i] = nullptr;
            outcomes[i] = {.faults = {error.what()}, .failed = true};
        }
        const std::scoped_lock lock(reporting);
        finished(jobs[i]);
    });
    writeFile(ledgerPath, ledger.dump());
    return outcomes;
}

void pruneCache(const std::string& cache) {
    const auto oldest = fs::file_time_type::clock::now() - std::chrono::days(30);
    std::error_code ignored; // Another build may be pruning too.
    // A missing folder gives an empty loop. If an entry vanishes meanwhile, its time reads as the
    // earliest possible, and removing it again does nothing.
    for (const fs::directory_entry& entry : fs::directory_iterator(cache, ignored))
        if (entry.path().extension() == entrySuffix && entry.last_write_time(ignored) < oldest)
            fs::remove(entry, ignored);
}

} // namespace art
