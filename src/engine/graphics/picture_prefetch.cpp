#include "engine/graphics/picture_prefetch.hpp"

#include "engine/core/files.hpp"
#include "engine/core/workers.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <unordered_set>

namespace engine {
namespace {

enum class Stage : std::uint8_t { waiting, decoding, done };

struct Job {
    std::string name;
    std::optional<Sampling> packedAs;
    Stage stage = Stage::waiting;
    /// Nobody wants it any more: a worker that finishes it throws it away.
    bool isDropped = false;
    Decoded decoded;
};

std::size_t bytesOf(const Decoded& decoded) {
    const auto bytes = [](const Pixels& pixels) { return pixels.data.size() * sizeof(Rgba); };
    if (const auto* pixels = std::get_if<Pixels>(&decoded))
        return bytes(*pixels);
    std::size_t sum = 0;
    if (const auto* packed = std::get_if<PackedPixels>(&decoded))
        for (const Pixels& level : packed->levels)
            sum += bytes(level);
    return sum;
}

Decoded decode(const Files& files, std::string_view name, std::optional<Sampling> packedAs) {
    std::optional<Pixels> pixels =
        decodePicture(files.read(Folder::resources, name).value_or(""), Checksums::skipped);
    if (!pixels)
        return {};
    if (packedAs)
        if (std::optional<PackedPixels> packed = packPixels(*pixels, pixels->whole(), *packedAs))
            return std::move(*packed);
    return std::move(*pixels);
}

} // namespace

/// Shared with the jobs posted to the workers, which may start after the prefetch has gone; they then find
/// it closed and do nothing.
struct PicturePrefetch::State {
    State(Workers& workers, const Files& files, std::size_t aheadBytes)
        : workers(workers), files(files), aheadBytes(aheadBytes) {}

    /// Under the lock: keeps as many workers busy as there are files to decode and room to hold them.
    void startDrains(const std::shared_ptr<State>& self) {
        while (drains < std::min(workers.threadCount(), waiting) && heldBytes < aheadBytes && !isClosed) {
            ++drains;
            workers.post([self] { self->drain(); });
        }
    }

    /// On a worker: decodes the next expected files while there is room for them. The prefetch waits for a
    /// running drain before it goes, so `files` stays valid meanwhile.
    void drain() {
        std::unique_lock guard(lock);
        ++running;
        while (!isClosed && decodeNext(guard)) {
        }
        --running;
        --drains;
        changed.notify_all();
    }

    /// Under the lock, which it lets go of meanwhile: decodes the first file that nobody has begun, while
    /// there is room for it. False when there is none or no room.
    bool decodeNext(std::unique_lock<std::mutex>& guard) {
        if (heldBytes >= aheadBytes)
            return false;
        const auto next =
            std::ranges::find(queue, Stage::waiting, [](const auto& job) { return job->stage; });
        if (next == queue.end())
            return false;
        const std::shared_ptr<Job> job = *next;
        job->stage = Stage::decoding;
        --waiting;
        guard.unlock();
        Decoded decoded = decode(files, job->name, job->packedAs);
        guard.lock();
        job->stage = Stage::done;
        if (!job->isDropped && !isClosed) {
            heldBytes += bytesOf(decoded);
            job->decoded = std::move(decoded);
        }
        changed.notify_all();
        return true;
    }

    /// Under the lock; the job leaves the queue.
    void drop(Job& job) {
        if (job.stage == Stage::waiting)
            --waiting;
        job.isDropped = true;
        heldBytes -= bytesOf(job.decoded);
        job.decoded = {};
    }

    Workers& workers;
    const Files& files;
    const std::size_t aheadBytes;

    mutable std::mutex lock;
    std::condition_variable changed;
    /// In the order in which the files are expected.
    std::deque<std::shared_ptr<Job>> queue;
    int waiting = 0;
    std::size_t heldBytes = 0;
    /// Posted and not yet ended.
    int drains = 0;
    /// Of those, the ones that have begun.
    int running = 0;
    bool isClosed = false;
};

PicturePrefetch::PicturePrefetch(Workers& workers, const Files& files, std::size_t aheadBytes)
    : files(files), state(std::make_shared<State>(workers, files, aheadBytes)) {
    prepareDecoders();
}

PicturePrefetch::~PicturePrefetch() {
    std::unique_lock guard(state->lock);
    for (const auto& job : state->queue)
        state->drop(*job);
    state->queue.clear();
    state->isClosed = true;
    state->changed.wait(guard, [this] { return state->running == 0; });
}

void PicturePrefetch::expect(std::span<const std::string> names, std::optional<Sampling> packedAs) {
    const std::scoped_lock guard(state->lock);
    std::unordered_set<std::string_view> expected;
    for (const auto& job : state->queue)
        if (job->packedAs == packedAs)
            expected.insert(job->name);
    for (const std::string& name : names)
        if (expected.insert(name).second) {
            state->queue.push_back(std::make_shared<Job>(Job{.name = name, .packedAs = packedAs}));
            ++state->waiting;
        }
    state->startDrains(state);
}

void PicturePrefetch::forget() {
    const std::scoped_lock guard(state->lock);
    for (const auto& job : state->queue)
        state->drop(*job);
    state->queue.clear();
}

Decoded PicturePrefetch::take(std::string_view name, std::optional<Sampling> packedAs) {
    std::unique_lock guard(state->lock);
    auto& queue = state->queue;
    const auto found =
        std::ranges::find(queue, name, [](const auto& job) { return std::string_view(job->name); });
    if (found == queue.end()) {
        guard.unlock();
        return decode(files, name, {});
    }
    const std::shared_ptr<Job> job = *found;
    queue.erase(found);
    if (job->stage == Stage::waiting || job->packedAs != packedAs) {
        state->drop(*job);
        state->startDrains(state);
        guard.unlock();
        return decode(files, name, {});
    }
    // While a worker decodes it, this thread decodes what comes after it rather than wait: on a machine of
    // two processors, with one worker, the two then take turns.
    while (job->stage != Stage::done)
        if (!state->decodeNext(guard))
            state->changed.wait(guard, [&] { return job->stage == Stage::done; });
    state->heldBytes -= bytesOf(job->decoded);
    state->startDrains(state);
    return std::move(job->decoded);
}

std::size_t PicturePrefetch::expectedCount() const {
    const std::scoped_lock guard(state->lock);
    return state->queue.size();
}

std::size_t PicturePrefetch::heldBytes() const {
    const std::scoped_lock guard(state->lock);
    return state->heldBytes;
}

} // namespace engine
