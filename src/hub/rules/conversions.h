#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/result.h"

namespace veyloran {

// Numbers to and from delimited texts. Fractions are the shortest text that reads back exactly.

std::string IntForStr(std::span<const int> values, std::string_view separator);
std::string FloatForStr(std::span<const float> values, std::string_view separator);
std::string DouForStr(std::span<const double> values, std::string_view separator);
Result<std::vector<int>> StrForInt(std::string_view text, std::string_view separator);

// Changing fields of a delimited text. A position beyond the last field changes nothing.

/// The text with field `position` replaced.
std::string StrReplace1(std::string_view text, int position, std::string_view field,
                        std::string_view separator);
/// The text with field `positions[j]` replaced by `fields[j]`, for every j.
std::string StrReplace0(std::string_view text, std::span<const int> positions,
                        std::span<const std::string_view> fields, std::string_view separator);
/// Lowers the number in field `position` of `entry` by `amount`.
void ArrayForStr(std::string& entry, int position, int amount, std::string_view separator);

// Tables written as {"0":"first","1":"second"}, without nesting or escapes.

Result<std::map<int, std::string>> DicCreate(std::string_view text);
/// The values in the order of their keys, which must be 0 to n - 1.
Result<std::vector<std::string>> DicAssign(std::string_view text);
/// The parts between commas.
std::vector<std::string> DicAssign2(std::string_view text);

}  // namespace veyloran
