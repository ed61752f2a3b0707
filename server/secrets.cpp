/*
 * Turns random bytes, passwords and tokens into lowercase hexadecimal text, and compares secrets
 * in constant time. OpenSSL does the cryptography. Its status goes through Check, so a failure
 * throws before an unfilled buffer can reach Hex.
 */
#include "server/secrets.h"

#include <fmt/format.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace veyloran::server {
namespace {

using Hash = std::array<unsigned char, 32>;

// With the block size below, one hash takes 128 * 16384 * 8 bytes, 16 MiB. Changing either number
// changes the hash of the same password, so hashes stored before no longer match.
constexpr std::uint64_t kScryptCost = 1 << 14;
constexpr std::uint64_t kScryptBlockSize = 8;

void Check(int status) {
  if (status != 1) throw std::runtime_error("the cryptography library failed");
}

std::string Hex(const auto& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string RandomToken(int bytes) {
  std::vector<unsigned char> token(bytes);
  Check(RAND_bytes(token.data(), bytes));
  return Hex(token);
}

std::string RandomDigits(int count) {
  std::string digits;
  while (std::ssize(digits) < count) {
    // Keeps the first of the byte's two hexadecimal digits: "3f" adds 3, while "c1" is dropped and
    // drawn again. Dropping a to f leaves the ten decimal digits equally likely.
    const char digit = RandomToken(1).front();
    if (digit <= '9') digits += digit;
  }
  return digits;
}

std::string HashPassword(std::string_view password, std::string_view salt) {
  Hash hash;
  Check(EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                       salt.size(), kScryptCost, kScryptBlockSize, 1, 0, hash.data(), hash.size()));
  return Hex(hash);
}

std::string Digest(std::string_view token) {
  Hash hash;
  Check(EVP_Digest(token.data(), token.size(), hash.data(), nullptr, EVP_sha256(), nullptr));
  return Hex(hash);
}

bool SameSecret(std::string_view one, std::string_view other) {
  // The sizes go first because CRYPTO_memcmp reads one.size() bytes from both texts.
  return one.size() == other.size() && CRYPTO_memcmp(one.data(), other.data(), one.size()) == 0;
}

}  // namespace veyloran::server
