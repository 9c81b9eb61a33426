#pragma once

#include "state/cipher.hpp"
#include "support/headless.hpp"

namespace fuzz {

/// Puts the input in the documents folder as the save file `name`. JSON is first encrypted and encoded as the
/// game writes it; anything else goes in as it is, to reach the checks on the file's outer layers.
inline void putSaveFile(support::Headless& game, std::string_view name, std::string_view input) {
    std::optional<std::string> contents(input);
    if (!input.empty() && (input.front() == '{' || input.front() == '[')) {
        const std::optional<std::string> bytes =
            plotmere::SaveCipher(game.settings.savePassPhrase).encrypt(input);
        contents = bytes ? plotmere::toBase64(*bytes) : "";
    }
    if (game.files.write(engine::Folder::documents, name, *contents))
        throw std::runtime_error("cannot write the save file");
}

} // namespace fuzz
