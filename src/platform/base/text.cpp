/*
 * Splits and joins delimited texts, converts numbers to and from text without regard to the
 * locale, and translates between UTF-8 and code points. Shortened numbers go through both
 * directions: printed with few digits, read back, then printed in the shortest form. Split, Words
 * and Trim return views, so the text they were given must outlive the result.
 */
#include "platform/base/text.h"

#include <array>
#include <charconv>
#include <cmath>

namespace veyloran {
namespace {

constexpr std::string_view kBlanks = " \t\r\n";
constexpr char32_t kReplacement = 0xFFFD;

template <typename Number>
std::optional<Number> Parse(std::string_view text) {
  Number value{};
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars stops at the first character it cannot use, so "12px" parses up to the "p" and is
  // refused here for not reaching the end.
  if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

template <typename Number>
std::string Shortest(Number value) {
  // Negative zero compares equal too, which keeps "-0" out of the output.
  if (value == 0) return "0";
  std::array<char, 400> digits;  // the longest double in fixed notation has 327 characters
  return {digits.data(), std::to_chars(digits.begin(), digits.end(), value, std::chars_format::fixed).ptr};
}

std::string Significant(double value, int digits) {
  // The detour through exponent notation does the rounding: 123456 at 3 digits prints as
  // "1.23e+05", reads back as 123000 and comes out as "123000". Infinity and NaN do not parse and
  // fall back to the value itself.
  return Shortest(ParseDouble(fmt::format("{:.{}e}", value, digits - 1)).value_or(value));
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> fields;
  // An empty separator would be found at 0 forever, so it skips the loop and the whole text is the
  // one field. ReplaceAll relies on this to leave a text unchanged when `from` is empty.
  for (size_t at = 0; !separator.empty() && (at = text.find(separator)) != std::string_view::npos;) {
    fields.push_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  fields.push_back(text);
  return fields;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, text.find_first_of(kBlanks)));
  }
  return words;
}

std::string_view Trim(std::string_view text) {
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  return Join(Split(text, from), to);
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string ExactText(double value) { return Shortest(value); }
std::string ExactText(float value) { return Shortest(value); }
std::string ShownText(double value) { return Significant(value, 15); }
std::string ShownText(float value) { return Significant(value, 7); }

std::string RoundedText(double value, int decimals) {
  const double unit = std::pow(10.0, decimals);
  // Cutting to 15 digits first makes 1.005 a half, as it reads, although the double lies just below.
  const double scaled = ParseDouble(ShownText(value * unit)).value_or(0);
  // For 1.005 at 2 decimals, the scaled 100.5 rounds to 101 and gives "1.01".
  return ShownText(std::round(scaled) / unit);
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  for (size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80) {
      decoded += lead;
      continue;
    }
    int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    char32_t code = lead & (0x3F >> missing);
    const bool starts = lead >= 0xC2 && lead <= 0xF4;
    // Stops at the first byte that does not continue the sequence and leaves it to be read as the
    // next lead: E2 82 41 gives one U+FFFD and then "A". A byte that cannot start a sequence skips
    // the loop, so `missing` stays above 0 and it is replaced as well.
    for (; starts && missing > 0 && at < text.size() && (text[at] & 0xC0) == 0x80; --missing) {
      code = code << 6 | (text[at++] & 0x3F);
    }
    decoded += missing == 0 && code <= 0x10FFFF ? code : kReplacement;
  }
  return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
  constexpr std::array<char32_t, 4> kLeads = {0, 0xC0, 0xE0, 0xF0};
  std::string encoded;
  for (const char32_t code : text) {
    int following = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    // The lead byte takes the topmost bits and each following byte 6 more: U+20AC has 2 following
    // bytes and becomes E2 82 AC.
    encoded += static_cast<char>(kLeads[following] | code >> (6 * following));
    while (following-- > 0) encoded += static_cast<char>(0x80 | (code >> (6 * following) & 0x3F));
  }
  return encoded;
}

int TextLength(std::string_view text) {
  int length = 0;
  // Code points above U+FFFF take a surrogate pair in UTF-16, so U+1F600 counts 2.
  for (const char32_t code : DecodeUtf8(text)) length += code > 0xFFFF ? 2 : 1;
  return length;
}

}  // namespace veyloran
