/*
 * Spells window and overlay codes as a letter for one of three runs plus the offset within that
 * run, and parses a text by spelling each candidate until one matches, so both directions share
 * one rule.
 */
#include "hub/codes.h"

#include <fmt/format.h>

namespace veyloran {
namespace {

template <typename Code>
std::string Spell(Code code, Code firstB, Code firstC) {
  const char letter = code >= firstC ? 'C' : code >= firstB ? 'B' : 'A';
  // The offset counts from the start of the run: Summon is 19 and Shop is 18, giving "B1".
  const Code first = code >= firstC ? firstC : code >= firstB ? firstB : Code{};
  return fmt::format("{}{}", letter, static_cast<int>(code) - static_cast<int>(first));
}

template <typename Code>
std::optional<Code> Parse(std::string_view text, int count) {
  // The match is exact, so "b1" or "B01" gives nullopt.
  for (int index = 0; index < count; ++index) {
    if (ToString(static_cast<Code>(index)) == text) return static_cast<Code>(index);
  }
  return std::nullopt;
}

}  // namespace

std::string ToString(WindowCode code) { return Spell(code, WindowCode::Shop, WindowCode::LimitedGifts); }
std::string ToString(OverlayCode code) {
  return Spell(code, OverlayCode::GrowthFund, OverlayCode::ActivityHub);
}
std::optional<WindowCode> ParseWindowCode(std::string_view text) {
  return Parse<WindowCode>(text, kWindowCount);
}
std::optional<OverlayCode> ParseOverlayCode(std::string_view text) {
  return Parse<OverlayCode>(text, kOverlayCount);
}

}  // namespace veyloran
