/*
 * Checks the text of login forms: credentials, mobile numbers and identity numbers. The functions
 * keep no state and answer only yes or no.
 */
#include "record/account_forms.h"

#include <algorithm>
#include <array>
#include <regex>
#include <string>

#include "platform/base/text.h"

namespace veyloran {
namespace {

constexpr int kShortestCredential = 8;
constexpr int kLongestCredential = 15;
constexpr size_t kPhoneLength = 11;
constexpr std::array kDigitWeights = {7, 9, 10, 5, 8, 4, 2, 1, 6, 3, 7, 9, 10, 5, 8, 4, 2};
/// By the remainder of the weighted sum.
constexpr std::string_view kCheckCharacters = "10X98765432";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

bool IsNumAndEnCh(std::string_view text) {
  return !text.empty() && std::ranges::all_of(text, [](char c) { return IsDigit(c) || IsLetter(c); });
}

bool IsLimitNum(std::string_view text, int least, int most) {
  const int length = TextLength(text);
  return length >= least && length <= most;
}

bool IsCredential(std::string_view text) {
  return IsLimitNum(text, kShortestCredential, kLongestCredential) && IsNumAndEnCh(text);
}

bool CheckPhone(std::string_view text) {
  const std::string phone(Trim(text));
  // Each alternative needs at least 11 characters, so with the length fixed at 11 every `+`
  // matches just once and nothing can follow the match.
  return phone.size() == kPhoneLength &&
         std::regex_search(phone, std::regex(R"(^1+([3-8]+\d{9}|9[189]+\d{8}))"));
}

bool Verification(std::string_view number) {
  if (number.size() != kDigitWeights.size() + 1) return false;
  size_t sum = 0;
  for (size_t place = 0; place < kDigitWeights.size(); ++place) {
    if (!IsDigit(number[place])) return false;
    sum += (number[place] - '0') * kDigitWeights[place];
  }
  // The check place alone may hold a letter, and x counts as X.
  const char check = number.back() == 'x' ? 'X' : number.back();
  // The remainder by 11 picks the expected character: 0 asks for '1', 2 for 'X'.
  return check == kCheckCharacters[sum % kCheckCharacters.size()];
}

}  // namespace veyloran
