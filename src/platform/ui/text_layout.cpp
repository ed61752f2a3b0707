/*
 * Turns a UTF-8 text into letters with a colour, a line and a place. The letters are read first,
 * with colour tags taken out and marks found, and then laid out from left to right. When one
 * passes the width, the walk goes back to the last allowed break and lays the rest again on a new
 * line.
 */
#include "platform/ui/text_layout.h"

#include "platform/base/text.h"
#include "platform/scene/layout_attribute.h"

namespace veyloran {
namespace {

constexpr std::u32string_view kNeverFirst = U"，。、；：？！）》」』】”’…％,.;:?!)]% ";
constexpr std::u32string_view kNeverLast = U"（《「『【“‘([+-";

bool IsWide(char32_t code) { return code >= 0x2E80; }

bool IsDigit(char32_t code) { return code >= U'0' && code <= U'9'; }

bool MayBreakBetween(char32_t before, char32_t after) {
  // The bans come before the rule for wide letters. A blank is in the first list, so it stays at
  // the end of its line.
  if (kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  return before == U' ' || IsWide(before) || IsWide(after);
}

std::vector<TextLayout::Letter> ReadLetters(std::string_view text, bool rich) {
  constexpr size_t kColorLength = 7;
  const std::u32string codes = DecodeUtf8(text);
  std::vector<TextLayout::Letter> letters;
  letters.reserve(codes.size());
  std::optional<Color> color;
  for (std::u32string_view rest = codes; !rest.empty();) {
    if (rich && rest.starts_with(U"[/]")) {
      color.reset();
      rest.remove_prefix(3);
    } else if (rich && rest.starts_with(U"[#") && rest.find(U']') == kColorLength + 1) {
      // In "[#ff0000]" the bracket closes at index 8, so seven characters from index 1 are the
      // colour and nine are dropped. A tag of another length stays as plain text.
      color = ParseColor(EncodeUtf8(rest.substr(1, kColorLength)));
      rest.remove_prefix(kColorLength + 2);
    } else {
      letters.push_back({rest.front(), color});
      rest.remove_prefix(1);
    }
  }
  // An "&" beside an amount's digits stands for adverts or ad coins: "&30", and "500&礼包" too.
  for (size_t i = 0; i < letters.size(); ++i) {
    letters[i].mark = letters[i].code == U'&' && ((i + 1 < letters.size() && IsDigit(letters[i + 1].code)) ||
                                                  (i > 0 && IsDigit(letters[i - 1].code)));
  }
  return letters;
}

}  // namespace

TextLayout TextLayout::Of(Fonts& fonts, Face face, std::string_view text, float width, bool rich) {
  constexpr float kRounding = 0.001F;
  TextLayout layout{ReadLetters(text, rich)};
  std::vector<Letter>& letters = layout.letters;
  const auto endLine = [&layout](float length) {
    layout.lineWidths.push_back(length);
    layout.width = std::max(layout.width, length);
  };
  size_t lineStart = 0;
  float pen = 0;
  for (size_t i = 0; i < letters.size(); ++i) {
    Letter& letter = letters[i];
    letter.advance = letter.mark ? kMarkAdvance : letter.code < U' ' ? 0 : fonts.Advance(face, letter.code);
    letter.x = pen;
    letter.line = static_cast<int>(layout.lineWidths.size());
    pen += letter.advance;
    if (letter.code == U'\n') {
      endLine(std::exchange(pen, 0));
      lineStart = i + 1;
    } else if (width > 0 && pen > width + kRounding && i > lineStart && letter.code != U' ') {
      // With letters 1 em wide, "ab cd" in 4.5 ems overflows at "d"; the cut goes back to "c", and
      // the first line is 3 ems wide.
      size_t cut = i;
      while (cut > lineStart && !MayBreakBetween(letters[cut - 1].code, letters[cut].code)) --cut;
      // Without an allowed break the line ends just before the overflowing letter.
      lineStart = cut > lineStart ? cut : i;
      endLine(letters[lineStart].x);
      pen = 0;
      i = lineStart - 1;
    }
  }
  endLine(pen);
  return layout;
}

}  // namespace veyloran
