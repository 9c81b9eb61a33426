#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace engine {

/// Diagnostic printing, a line a call.
class Log {
public:
    using Sink = std::function<void(std::string_view line)>;

    /// Prints to the standard error stream.
    Log();
    explicit Log(Sink sink) : sink(std::move(sink)) {}

    template <class... Args>
    void print(fmt::format_string<Args...> pattern, Args&&... args) const {
        if (!silenced)
            sink(fmt::format(pattern, std::forward<Args>(args)...));
    }

    /// For faults of the installation or the machine, which are told even when printing is off.
    void warn(std::string_view line) const { sink(line); }

    void silence() { silenced = true; }

private:
    Sink sink;
    bool silenced = false;
};

} // namespace engine
