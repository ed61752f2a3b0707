/*
 * Converts between delimited texts and numbers, edits single fields, and reads small brace tables.
 * The editing functions split the text, change parts and join them again; `StrReplace1` and
 * `ArrayForStr` both end in `StrReplace0`. Parsers report the first bad field or entry as an error
 * and give no partial result.
 */
#include "hub/rules/conversions.h"

#include <algorithm>
#include <optional>

#include "platform/base/text.h"

namespace veyloran {
namespace {

/// What stands between the first `open` and the next `close`.
std::optional<std::string_view> Between(std::string_view text, char open, char close) {
  // The search for `close` starts after `open`, so the same character can serve as both, as
  // `Quoted` needs.
  const size_t start = text.find(open);
  if (start == std::string_view::npos) return std::nullopt;
  const size_t end = text.find(close, start + 1);
  if (end == std::string_view::npos) return std::nullopt;
  return text.substr(start + 1, end - start - 1);
}

std::optional<std::string_view> Quoted(std::string_view text) { return Between(text, '"', '"'); }

}  // namespace

std::string IntForStr(std::span<const int> values, std::string_view separator) {
  return Join(values, separator);
}

std::string FloatForStr(std::span<const float> values, std::string_view separator) {
  return Join(values, separator, [](float value) { return ExactText(value); });
}

std::string DouForStr(std::span<const double> values, std::string_view separator) {
  return Join(values, separator, [](double value) { return ExactText(value); });
}

Result<std::vector<int>> StrForInt(std::string_view text, std::string_view separator) {
  std::vector<int> values;
  for (const std::string_view field : Split(text, separator)) {
    const auto value = ParseInt(field);
    if (!value) return Error{fmt::format("\"{}\" is not a whole number", field)};
    values.push_back(*value);
  }
  return values;
}

std::string StrReplace1(std::string_view text, int position, std::string_view field,
                        std::string_view separator) {
  // The two parameters are passed as spans of length one, which stay valid for the call.
  return StrReplace0(text, {&position, 1}, {&field, 1}, separator);
}

std::string StrReplace0(std::string_view text, std::span<const int> positions,
                        std::span<const std::string_view> fields, std::string_view separator) {
  auto parts = Split(text, separator);
  // Surplus positions or fields are ignored, and so are positions outside the text. The parts are
  // views, so `text` and `fields` must stay alive until the join.
  for (size_t j = 0; j < std::min(positions.size(), fields.size()); ++j)
    if (positions[j] >= 0 && positions[j] < std::ssize(parts)) parts[positions[j]] = fields[j];
  return Join(parts, separator);
}

void ArrayForStr(std::string& entry, int position, int amount, std::string_view separator) {
  const auto parts = Split(entry, separator);
  if (position < 0 || position >= std::ssize(parts)) return;
  // Lowering field 1 of "3,10,5" by 4 gives "3,6,5"; a field that is no number leaves `entry` as
  // it was. The subtraction is done in 64 bits so that it cannot overflow an int.
  if (const auto value = ParseInt(parts[position]))
    entry = StrReplace1(entry, position, fmt::to_string(std::int64_t{*value} - amount), separator);
}

Result<std::map<int, std::string>> DicCreate(std::string_view text) {
  const auto body = Between(text, '{', '}');
  if (!body) return Error{"a table needs its braces"};
  std::map<int, std::string> table;
  if (Trim(*body).empty()) return table;
  // Entries are cut at every comma before quotes are looked at, so a value must not contain one:
  // {"0":"a,b"} is refused. A closing brace inside a value would likewise end the body early.
  for (const std::string_view entry : Split(*body, ",")) {
    const size_t colon = entry.find(':');
    const auto key = ParseInt(Quoted(entry.substr(0, colon)).value_or(""));
    const auto value = colon == std::string_view::npos ? std::nullopt : Quoted(entry.substr(colon + 1));
    if (!key || !value) return Error{fmt::format("{} is not a table entry", entry)};
    // A repeated key keeps its last value.
    table[*key] = *value;
  }
  return table;
}

Result<std::vector<std::string>> DicAssign(std::string_view text) {
  const auto table = DicCreate(text);
  if (!table) return table.failure();
  std::vector<std::string> values;
  for (const auto& [key, value] : *table) {
    // The map runs in ascending order, so each key must equal the number of values collected so
    // far. Keys 0, 1 and 3 fail with "no key 2"; an empty table gives an empty list.
    if (key != std::ssize(values)) return Error{fmt::format("the table has no key {}", values.size())};
    values.push_back(value);
  }
  return values;
}

std::vector<std::string> DicAssign2(std::string_view text) {
  const auto parts = Split(text, ",");
  return {parts.begin(), parts.end()};
}

}  // namespace veyloran
