#pragma once

#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/geometry.h"

namespace veyloran {

/// A fault in one of our own layouts or clips, or in how code uses it. It names the file and line.
struct LayoutError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// One attribute of a layout element. Reading it as something it is not throws a `LayoutError`.
class LayoutAttribute {
 public:
  /// `where` is the file and line.
  LayoutAttribute(std::string key, std::string text, std::string where);

  bool operator==(std::string_view key) const { return key_ == key; }
  const std::string& key() const { return key_; }
  const std::string& text() const { return text_; }
  const std::string& where() const { return where_; }

  float Number() const;
  int Whole() const { return static_cast<int>(Number()); }
  /// Two numbers, or one for both. "50%" and "100%-20" are parts of `whole`.
  Vec2 Pair(Vec2 whole = {}) const;
  std::vector<Vec2> Points() const;
  bool Flag() const { return Choice({"false", "true"}) == 1; }
  Color Colour() const;
  /// The position of the text among `choices`.
  int Choice(std::initializer_list<std::string_view> choices) const;
  [[noreturn]] void Fail(std::string_view expected) const;

 private:
  struct Measure {
    float share;
    float units;
  };

  std::string key_;
  std::string text_;
  std::string where_;
  std::vector<Measure> measures_;  ///< empty unless the text is all numbers
  std::optional<Color> color_;
};

}  // namespace veyloran
