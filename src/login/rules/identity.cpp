/*
 * Checks a player's name and identity number, reads the birth year from the number, and decides
 * whether a minor may log in at a given time. The functions keep no state and take the time from
 * the caller. CheckMinorHours does not look at age, so IdMinor has to be asked first.
 */
#include "login/rules/identity.h"

#include <algorithm>

#include "platform/base/text.h"
#include "record/account_forms.h"

namespace veyloran::login {
namespace {

constexpr int kShortestName = 2;
constexpr int kLongestName = 5;
constexpr size_t kYearStart = 6;
constexpr size_t kYearDigits = 4;
constexpr int kAdultAge = 17;
constexpr int kMinorsFirstHour = 22;

bool IsAscii(char32_t c) { return c < 128; }

bool IsWideBlank(char32_t c) {
  constexpr std::u32string_view kOthers = U"\u0085\u00a0\u1680\u2028\u2029\u202f\u205f\u3000";
  return (c >= U'\u2000' && c <= U'\u200a') || kOthers.find(c) != std::u32string_view::npos;
}

}  // namespace

bool Verification2(std::string_view name) {
  const std::u32string characters = DecodeUtf8(name);
  // An empty name fails here too, because all_of is true for no characters.
  return IsLimitNum(name, kShortestName, kLongestName) && std::ranges::none_of(characters, IsAscii) &&
         !std::ranges::all_of(characters, IsWideBlank);
}

Outcome<> CheckIdentity(std::string_view name, std::string_view number) {
  if (!Verification2(name)) return Refusal{"认证失败 名字错误"};
  if (!Verification(number)) return Refusal{"认证失败 身份证错误"};
  return {};
}

std::optional<int> BirthYear(std::string_view number) {
  // A shorter number would make substr throw or cut the year to fewer digits.
  if (number.size() < kYearStart + kYearDigits) return std::nullopt;
  return ParseInt(number.substr(kYearStart, kYearDigits));
}

bool IdMinor(std::string_view number, DateTime now) {
  const auto born = BirthYear(number);
  // Born in 2010, a player is a minor through 2026 and no longer in 2027. A number without a year
  // counts as no minor's.
  return born && now.year() < *born + kAdultAge;
}

Outcome<> CheckMinorHours(DateTime now) {
  // Sunday has its own test, so it counts even where it is the lowest weekday value.
  const bool weekend = now.weekday() >= Weekday::Friday || now.weekday() == Weekday::Sunday;
  if (weekend && now.hour() >= kMinorsFirstHour) return {};
  return Refusal{"该时间段未成年玩家无法登陆"};
}

}  // namespace veyloran::login
