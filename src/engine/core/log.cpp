/*
 * Prints by explicit length, since a view need not end in a zero byte.
 */
#include "engine/core/log.hpp"

#include <cstdio>

namespace engine {

Log::Log()
    : sink([](std::string_view line) {
          std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
      }) {}

} // namespace engine
