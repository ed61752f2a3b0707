#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/media/fonts.h"

namespace veyloran {

/// A text broken into lines, measured in ems.
struct TextLayout {
  struct Letter {
    char32_t code;
    std::optional<Color> color;
    float advance = 0;
    float x = 0;  ///< from the start of its line
    int line = 0;
    bool mark = false;  ///< an "&" beside an amount, drawn as the advert mark
  };

  /// Breaks at line ends and, when `width` is above 0, wherever Chinese or a blank allows it.
  /// In a `rich` text "[#ff0000]" starts a colour and "[/]" ends it. An "&" beside a digit, as in "&30" or
  /// "500&礼包", is a mark `kMarkAdvance` wide rather than a character.
  static TextLayout Of(Fonts& fonts, Face face, std::string_view text, float width, bool rich);

  static constexpr float kMarkAdvance = 1.25F;

  std::vector<Letter> letters;
  std::vector<float> lineWidths;
  float width = 0;
};

}  // namespace veyloran
