/*
 * Cuts a text to the entry limit first and trims it second, so a blank exposed by the cut goes
 * too.
 */
#include "frame/core/limits.hpp"

#include "engine/core/text.hpp"

namespace plotmere::limits {

std::string cutToEntry(std::string_view text) {
    return std::string(engine::trim(engine::utf8::substring(text, 0, longestEntry)));
}

} // namespace plotmere::limits
