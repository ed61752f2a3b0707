/*
 * Parses the text of a layout attribute once, on construction, both as a colour and as a list of
 * measures. Neither parse complains when it fails; it just leaves its result empty. The typed
 * readers then check that result and throw through Fail, so an error appears only when code asks
 * for a kind of value the text does not hold.
 */
#include "platform/scene/layout_attribute.h"

#include <charconv>

#include "platform/base/text.h"

namespace veyloran {

std::optional<Color> ParseColor(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = text.data() + text.size();
  // The digits must reach the end of the text, so "#12345g" is refused.
  if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  // With eight digits the last two are the alpha: "#ffc04080" splits into 0xFFC040 and 128.
  return text.size() == 7 ? Color::Rgb(bits) : Color::Rgb(bits >> 8, bits & 0xFF);
}

// The colour is parsed from the member text_, which is declared before color_ and so is already
// filled; the parameter has been moved from by then.
LayoutAttribute::LayoutAttribute(std::string key, std::string text, std::string where)
    : key_(std::move(key)), text_(std::move(text)), where_(std::move(where)), color_(ParseColor(text_)) {
  for (std::string_view word : Words(text_)) {
    // A word without a percent sign has share 0. "100%-20" becomes share 1 and units -20, which is
    // 700 of a whole of 720; "50%" leaves an empty rest, taken as 0 units.
    std::optional<float> percent = 0.F;
    if (const size_t sign = word.find('%'); sign != std::string_view::npos) {
      percent = ParseFloat(word.substr(0, sign));
      word.remove_prefix(sign + 1);
      if (word.starts_with('+')) word.remove_prefix(1);
    }
    const auto units = word.empty() ? 0.F : ParseFloat(word);
    if (!percent || !units) {
      // One word that is no number discards them all, so a filled list means that the whole text
      // was numeric.
      measures_.clear();
      break;
    }
    measures_.push_back({*percent / 100, *units});
  }
}

float LayoutAttribute::Number() const {
  if (measures_.size() != 1 || measures_[0].share != 0) Fail("a number");
  return measures_[0].units;
}

Vec2 LayoutAttribute::Pair(Vec2 whole) const {
  if (measures_.empty() || measures_.size() > 2) Fail("one or two numbers");
  // With a single number front and back are the same measure, so "4" gives (4, 4).
  const Measure x = measures_.front();
  const Measure y = measures_.back();
  return {x.share * whole.x + x.units, y.share * whole.y + y.units};
}

std::vector<Vec2> LayoutAttribute::Points() const {
  if (measures_.empty() || measures_.size() % 2 != 0) Fail("pairs of numbers");
  std::vector<Vec2> points;
  for (size_t i = 0; i < measures_.size(); i += 2)
    points.emplace_back(measures_[i].units, measures_[i + 1].units);
  return points;
}

Color LayoutAttribute::Colour() const {
  if (!color_) Fail("a colour such as #ffc040");
  return *color_;
}

int LayoutAttribute::Choice(std::initializer_list<std::string_view> choices) const {
  // The match is exact, and callers cast the index to an enum, so the choices must be listed in
  // the order of its enumerators.
  const auto* found = std::ranges::find(choices, text_);
  if (found == choices.end()) Fail(Join(choices, " or "));
  return static_cast<int>(found - choices.begin());
}

void LayoutAttribute::Fail(std::string_view expected) const {
  throw LayoutError(fmt::format("{}: {}=\"{}\": expected {}", where_, key_, text_, expected));
}

}  // namespace veyloran
