#pragma once

#include <string>
#include <string_view>

namespace veyloran::server {

// These throw when the cryptography library fails.

/// Unguessable hexadecimal digits, two for each of `bytes`.
std::string RandomToken(int bytes);
/// Unguessable decimal digits.
std::string RandomDigits(int count);
/// The scrypt hash of a password, in hexadecimal.
std::string HashPassword(std::string_view password, std::string_view salt);
/// SHA-256, in hexadecimal: what is stored of a token, so that the database does not give it away.
std::string Digest(std::string_view token);
/// Equality whose duration does not tell where the texts differ.
bool SameSecret(std::string_view one, std::string_view other);

}  // namespace veyloran::server
