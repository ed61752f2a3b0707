#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace veyloran {

// Delimited texts.

/// The fields between separators, empty ones included; an empty text has one field. The views point into
/// `text`.
std::vector<std::string_view> Split(std::string_view text, std::string_view separator);
/// The runs of characters between blanks and line ends.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Joins what `print` makes of each item.
template <typename Range, typename Print>
std::string Join(const Range& items, std::string_view separator, Print print) {
  std::string joined;
  bool first = true;
  for (const auto& item : items) {
    if (!first) joined += separator;
    first = false;
    joined += print(item);
  }
  return joined;
}

/// Joins texts or whole numbers.
template <typename Range>
std::string Join(const Range& items, std::string_view separator) {
  return Join(items, separator, [](const auto& item) { return fmt::to_string(item); });
}

// Numbers. The parsers take the whole text or nothing, and only finite values; the point is always ".".

std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// For saves and the wire: the shortest text that reads back exactly, with no exponent and no ".0".
std::string ExactText(double value);
std::string ExactText(float value);
/// For the player: at most 15 significant digits of a double, 7 of a float.
std::string ShownText(double value);
std::string ShownText(float value);
/// At most `decimals` decimals, halves away from zero, without trailing zeros and never "-0".
std::string RoundedText(double value, int decimals);

// UTF-8.

/// Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
/// The length that the game's limits count: 16-bit units.
int TextLength(std::string_view text);

}  // namespace veyloran
