#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace plotmere {

/// The MD5 digest as 32 lower-case hexadecimal digits.
std::string md5Hex(std::string_view text);

/// The cipher of the save files: AES-256-CBC with a zero vector and PKCS#7 padding.
/// The key ships with the game, so this discourages casual editing; it keeps no secret.
class SaveCipher {
public:
    explicit SaveCipher(std::string_view passPhrase) : key(md5Hex(passPhrase)) {}

    std::optional<std::string> encrypt(std::string_view plain) const;
    std::optional<std::string> decrypt(std::string_view encrypted) const;

private:
    std::string key; ///< The 32 characters of the digest are themselves the key's bytes.
};

/// A whole number from 0 to `count` - 1 that nobody can foretell. Throws when the system cannot give one.
unsigned secureRandomBelow(unsigned count);

std::string toBase64(std::string_view bytes);
std::optional<std::string> fromBase64(std::string_view text);

} // namespace plotmere
