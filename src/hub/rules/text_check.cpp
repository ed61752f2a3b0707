/*
 * Screens typed text through a chain of refusals in which the first that applies wins; the
 * separators looked for depend on where the text goes.
 */
#include "hub/rules/text_check.h"

#include <string>

#include "platform/base/text.h"

namespace veyloran {
namespace {

std::u32string_view Separators(TextKind kind) {
  switch (kind) {
    case TextKind::PlayerName:
      return U"#*=_/&$,￥@!^";
    case TextKind::Declaration:
      return U"#*=_/&$,￥";
    case TextKind::Other:
      break;
  }
  return U"#*=_/&";
}

}  // namespace

Outcome<> ProhibitWorld(std::string_view text, int maxLength, TextKind kind) {
  if (TextLength(text) > maxLength) return Refusal{fmt::format("不能大于{}个字符", maxLength)};
  if (text.empty()) return Refusal{"不能为空"};
  // Decoding first lets the multi-byte ￥ match as one character rather than by its separate bytes.
  if (DecodeUtf8(text).find_first_of(Separators(kind)) != std::u32string::npos)
    return Refusal{"不能发送特殊符号"};
  if (text.find_first_not_of(' ') == std::string_view::npos) return Refusal{"文字不能为空格"};
  return {};
}

// The first byte alone decides: "3a" passes, "-3" does not.
bool IsNumber(std::string_view text) { return !text.empty() && text.front() >= '0' && text.front() <= '9'; }

}  // namespace veyloran
