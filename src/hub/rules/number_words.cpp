/*
 * Shortens counts for display in units of ten thousand, cutting off what does not fit.
 */
#include "hub/rules/number_words.h"

#include <fmt/format.h>

namespace veyloran {
namespace {
constexpr std::int64_t kWan = 10000;
}

std::string WangWord(std::int64_t count) {
  if (count < kWan) return fmt::to_string(count);
  // 12999 gives 1 and 2999 / 1000 = 2, so "1.2万".
  return fmt::format("{}.{}万", count / kWan, count % kWan / (kWan / 10));
}

std::string WangWord2(std::int64_t count) {
  return count < kWan ? fmt::to_string(count) : fmt::format("{}万", count / kWan);
}

}  // namespace veyloran
