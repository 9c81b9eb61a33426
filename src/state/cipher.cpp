/*
 * Wraps OpenSSL for the save files: a cipher keyed by the digest of a pass phrase, plus a digest,
 * a random number and Base64. Both directions of the cipher share runCipher(). Input that cannot
 * be encrypted, decrypted or decoded yields an empty optional, whereas a missing digest or random
 * source throws.
 */
#include "state/cipher.hpp"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <memory>
#include <stdexcept>

namespace plotmere {
namespace {

constexpr std::size_t blockBytes = 16;
// Leaves room for the extra block as well: the sum still fits a 32-bit int.
constexpr std::size_t maxBytes = std::size_t{1} << 30; // OpenSSL counts in int.

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* bufferOf(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

// The values are the ones that EVP_CipherInit_ex takes for its direction.
enum class Direction { decrypt = 0, encrypt = 1 };

// The key must have 32 bytes: OpenSSL reads that many from the pointer and is told no length.
// md5Hex() gives just that number.
std::optional<std::string> runCipher(Direction direction, std::string_view key, std::string_view input) {
    constexpr std::array<unsigned char, blockBytes> zeroVector{};
    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(),
                                                                             EVP_CIPHER_CTX_free);
    if (!context || input.size() > maxBytes)
        return {};

    // Padding adds 1 to 16 bytes, so a text of 16 grows to 32. One block more than the input is
    // enough both ways.
    std::string output(input.size() + blockBytes, '\0');
    int bodySize = 0;
    int tailSize = 0;
    // The order is fixed, and the last call writes behind what the second has written. When
    // decrypting, it fails if the input is not made of whole blocks or its padding does not fit.
    if (!EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, bytesOf(key), zeroVector.data(),
                           static_cast<int>(direction)) ||
        !EVP_CipherUpdate(context.get(), bufferOf(output), &bodySize, bytesOf(input),
                          static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), bufferOf(output) + bodySize, &tailSize))
        return {};
    // Cuts the spare room off: 20 bytes encrypt to 16 + 16 = 32, which decrypt to 16 + 4 = 20.
    output.resize(bodySize + tailSize);
    return output;
}

} // namespace

std::string md5Hex(std::string_view text) {
    std::array<unsigned char, 16> digest{};
    if (!EVP_Digest(text.data(), text.size(), digest.data(), nullptr, EVP_md5(), nullptr))
        throw std::runtime_error("OpenSSL offers no MD5 digest");
    // Two digits for each byte, with a leading zero (10 gives 0a). Without it the text could be
    // shorter than the 32 characters that the cipher key needs.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> SaveCipher::encrypt(std::string_view plain) const {
    return runCipher(Direction::encrypt, key, plain);
}

std::optional<std::string> SaveCipher::decrypt(std::string_view encrypted) const {
    return runCipher(Direction::decrypt, key, encrypted);
}

// `count` must not be 0, as it divides. Drawing 64 bits for a much smaller count keeps the
// remainder's lean towards low numbers negligible.
unsigned secureRandomBelow(unsigned count) {
    std::uint64_t bits = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&bits), sizeof bits) != 1)
        throw std::runtime_error("the system has no source of random numbers");
    return static_cast<unsigned>(bits % count);
}

std::string toBase64(std::string_view bytes) {
    // Each group of 3 bytes, the last one filled up, gives 4 characters: 4 bytes need (4 + 2) / 3
    // * 4 = 8, and 1 for the terminator, which the resize drops.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0'); // OpenSSL adds a terminator.
    text.resize(EVP_EncodeBlock(bufferOf(text), bytesOf(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> fromBase64(std::string_view text) {
    const std::unique_ptr<EVP_ENCODE_CTX, void (*)(EVP_ENCODE_CTX*)> context(EVP_ENCODE_CTX_new(),
                                                                             EVP_ENCODE_CTX_free);
    if (!context || text.size() > maxBytes)
        return {};

    // More than enough, since 4 characters give at most 3 bytes.
    std::string bytes(text.size(), '\0');
    int bodySize = 0;
    int tailSize = 0;
    EVP_DecodeInit(context.get());
    // Only a negative result is a failure; 0 means that the end of the data was reached. A last
    // group of fewer than 4 characters is refused by EVP_DecodeFinal.
    if (EVP_DecodeUpdate(context.get(), bufferOf(bytes), &bodySize, bytesOf(text),
                         static_cast<int>(text.size())) < 0 ||
        EVP_DecodeFinal(context.get(), bufferOf(bytes) + bodySize, &tailSize) < 0)
        return {};
    bytes.resize(bodySize + tailSize);
    return bytes;
}

} // namespace plotmere
