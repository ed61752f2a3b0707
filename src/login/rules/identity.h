#pragma once

#include <optional>
#include <string_view>

#include "platform/base/date_time.h"
#include "platform/base/result.h"

namespace veyloran::login {

/// A name: two to five characters, none of them ASCII and not all of them blanks.
bool Verification2(std::string_view name);
/// The checks of the identity form.
Outcome<> CheckIdentity(std::string_view name, std::string_view number);

/// Nothing when the identity number is too short to hold a year, or holds none.
std::optional<int> BirthYear(std::string_view number);
/// Whether the number is a minor's. Only years are compared.
bool IdMinor(std::string_view number, DateTime now);
/// Minors play on Friday, Saturday and Sunday from 22:00.
Outcome<> CheckMinorHours(DateTime now);

}  // namespace veyloran::login
