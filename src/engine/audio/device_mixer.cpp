/*
 * Plays sounds on numbered SDL_mixer channels and decodes those that were not preloaded on threads
 * of their own. play empties a channel and either starts it at once or leaves a future in it.
 * update, run every frame, starts what has finished decoding, and empties a channel that has
 * fallen silent before calling its onComplete. The decoding threads work on a path alone, so the
 * channels need no lock against them. openMixer picks this mixer or, without a working device, a
 * silent one.
 */
#include "engine/audio/device_mixer.hpp"

#include "engine/audio/held_sound_messages.hpp"
#include "engine/audio/silent_mixer.hpp"
#include "engine/core/files.hpp"
#include "engine/core/log.hpp"
#include "engine/core/scope.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <future>
#include <map>
#include <set>
#include <utility>

namespace engine {
namespace {

using Samples = std::shared_ptr<Mix_Chunk>;

Samples decode(const std::string& path) {
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    return chunk ? Samples(chunk, Mix_FreeChunk) : nullptr;
}

bool isReady(const std::future<Samples>& decoding) {
    return decoding.wait_for(0s) == std::future_status::ready;
}

/// SDL_mixer streams only one piece of music, and the game plays several at once; so long sounds are
/// decoded whole, on another thread.
class DeviceMixer final : public Mixer {
public:
    DeviceMixer(Scheduler& scheduler, const Files& files, const Log& log)
        : files(files), log(log), scope(scheduler) {
        Mix_Init(MIX_INIT_MP3);
        // Channels are counted from 1, so index 0 is spare here and in `channels`.
        Mix_AllocateChannels(channelCount + 1);
        scope.everyFrame([this] { update(); });
    }

    ~DeviceMixer() override {
        // Playback stops before its samples are freed, and they are freed before SDL_mixer closes.
        // Emptying `channels` and `abandoned` waits for decodes still running.
        Mix_HaltChannel(-1);
        channels = {};
        abandoned.clear();
        preloaded.clear();
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void preload(std::string_view file) override {
        // Decodes on the calling thread. A failure is stored as null, so play does not try the
        // file again.
        preloaded[std::string(file)] = checked(decode(files.path(Folder::resources, file)), file);
    }

    void play(int number, std::string_view file, Playback playback) override {
        Channel& channel = clear(number);
        channel.file = file;
        channel.playback = std::move(playback);
        if (const auto ready = preloaded.find(file); ready != preloaded.end())
            start(number, ready->second);
        else
            channel.decoding = std::async(std::launch::async, decode, files.path(Folder::resources, file));
    }

    bool isBusy(int number) const override {
        return channels.at(number).decoding.valid() || Mix_Playing(number);
    }

    void fadeOut(int number, Millis time) override {
        // Nothing is audible yet to fade, so the sound is dropped, and its onComplete with it.
        if (channels.at(number).decoding.valid())
            clear(number);
        else
            Mix_FadeOutChannel(number, static_cast<int>(time.count()));
    }

    void pause(int number) override {
        // Mix_Pause cannot hold a sound that has not started; the flag makes update wait with it
        // until resume.
        channels.at(number).isPaused = true;
        Mix_Pause(number);
    }

    void resume(int number) override {
        channels.at(number).isPaused = false;
        Mix_Resume(number);
    }

private:
    struct Channel {
        std::string file;
        Playback playback;
        std::future<Samples> decoding;
        Samples playing;
        bool isPaused = false;
    };

    Channel& clear(int number) {
        Channel& channel = channels.at(number);
        Mix_HaltChannel(number);
        // Destroying a future would wait for its thread.
        if (channel.decoding.valid())
            abandoned.push_back(std::move(channel.decoding));
        return channel = {};
    }

    void start(int number, Samples samples) {
        Channel& channel = channels[number];
        channel.playing = std::move(samples);
        // Missing samples leave the channel idle, and onComplete is not called.
        if (!channel.playing)
            return;
        const Playback& playback = channel.playback;
        Mix_Volume(number, static_cast<int>(playback.volume * MIX_MAX_VOLUME));
        // `repeats` counts extra rounds as SDL_mixer does: 0 plays once, -1 without end.
        if (playback.fadeIn > 0ms)
            Mix_FadeInChannel(number, channel.playing.get(), playback.repeats,
                              static_cast<int>(playback.fadeIn.count()));
        else
            Mix_PlayChannel(number, channel.playing.get(), playback.repeats);
    }

    void update() {
        // A future is dropped only when ready, as its destructor would otherwise stall the frame.
        std::erase_if(abandoned, isReady);
        for (int number = 1; number <= channelCount; ++number) {
            Channel& channel = channels[number];
            // get() empties the future, so a sound starts once. The exchange empties the channel
            // before onComplete runs, so the callback may play its next sound on the same number.
            if (channel.decoding.valid() && !channel.isPaused && isReady(channel.decoding))
                start(number, checked(channel.decoding.get(), channel.file));
            else if (channel.playing && !Mix_Playing(number))
                if (const auto onComplete = std::exchange(channel, {}).playback.onComplete)
                    onComplete();
        }
    }

    Samples checked(Samples samples, std::string_view file) {
        if (!samples && missing.emplace(file).second)
            log.warn(fmt::format("missing asset: {}", file));
        return samples;
    }

    const Files& files;
    const Log& log;
    std::map<std::string, Samples, std::less<>> preloaded;
    std::set<std::string> missing;
    std::array<Channel, channelCount + 1> channels;
    std::vector<std::future<Samples>> abandoned;
    // Declared last and so destroyed first, before the channels that its frame callback uses.
    Scope scope;
};

} // namespace

std::unique_ptr<Mixer> openMixer(Scheduler& scheduler, const Files& files, const Log& log) {
    bool isOpen = false;
    std::string failure;
    const HeldSoundMessages messages;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        isOpen = Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) == 0;
        if (!isOpen)
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!isOpen)
        failure = SDL_GetError();
    // A card that is there and fails, or works with a complaint, is told in full.
    const bool hasCard = messages.hasSoundCard();
    if (hasCard)
        for (const std::string& line : messages.lines())
            log.warn(line);
    // DeviceMixer takes over the open device; its destructor closes it and the audio subsystem.
    if (isOpen)
        return std::make_unique<DeviceMixer>(scheduler, files, log);
    if (hasCard)
        log.warn(fmt::format("the sound device could not be opened ({}), playing silently", failure));
    else
        log.print("no sound device, playing silently");
    return std::make_unique<SilentMixer>();
}

} // namespace engine
