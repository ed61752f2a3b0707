#pragma once

#include <cstdint>
#include <string>

namespace veyloran {

/// A count as the currency bars show it: "9999", then "1.0万", "12.3万". Never rounded up.
std::string WangWord(std::int64_t count);
/// A count as the item icons show it: "9999", then "1万", "12万".
std::string WangWord2(std::int64_t count);

/// The rows that `count` entries need at `perRow` a row.
constexpr int VerNum(int count, int perRow) { return (count + perRow - 1) / perRow; }

}  // namespace veyloran
