#include "engine/audio/held_sound_messages.hpp"

#include <fmt/core.h>

#include <array>
#include <cstdarg>
#include <cstdio>
#include <dlfcn.h>

namespace engine {
namespace {

// The library's own signatures. It is the one that SDL loads by this name, so that what is set here is what
// SDL's use of it meets.
constexpr const char* libraryName = "libasound.so.2";
using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                         va_list values);
using SetHandler = Handler (*)(Handler);
using ErrorText = const char* (*)(int);
using NextCard = int (*)(int*);

/// Where the handler puts what it is handed, and the library's words for an error; null while none holds. The
/// handler is set for one thread, and is called on it.
thread_local std::vector<std::string>* holding = nullptr;
thread_local ErrorText errorText = nullptr;

template <class Function>
Function find(void* library, const char* name) {
    return library ? reinterpret_cast<Function>(::dlsym(library, name)) : nullptr;
}

extern "C" void holdBack(const char* file, int line, const char* function, int error, const char* format,
                         va_list values) {
    std::array<char, 1024> text{};
    std::vsnprintf(text.data(), text.size(), format, values);
    if (!holding)
        return;
    // As the library prints it itself.
    std::string shown = fmt::format("ALSA lib {}:{}:({}) {}", file, line, function, text.data());
    if (error != 0 && errorText)
        shown += fmt::format(": {}", errorText(error));
    holding->push_back(std::move(shown));
}

// The handler of this thread alone, which the library's own printing hands what it prints. The library sets
// one of its own where it means to say nothing, as when it looks through the cards, and then sets this again.
constexpr const char* setHandlerName = "snd_lib_error_set_local";

} // namespace

HeldSoundMessages::HeldSoundMessages() : library(::dlopen(libraryName, RTLD_NOW | RTLD_LOCAL)) {
    if (const auto setHandler = find<SetHandler>(library, setHandlerName)) {
        holding = &held;
        errorText = find<ErrorText>(library, "snd_strerror");
        before = reinterpret_cast<void*>(setHandler(holdBack));
    }
}

HeldSoundMessages::~HeldSoundMessages() {
    // Printed as before from here on.
    if (const auto setHandler = find<SetHandler>(library, setHandlerName))
        setHandler(reinterpret_cast<Handler>(before));
    holding = nullptr;
    if (library)
        ::dlclose(library);
}

bool HeldSoundMessages::hasSoundCard() const {
    const auto nextCard = find<NextCard>(library, "snd_card_next");
    int card = -1;
    return nextCard && nextCard(&card) == 0 && card >= 0;
}

} // namespace engine
