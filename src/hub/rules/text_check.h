#pragma once

#include <string_view>

#include "platform/base/result.h"

namespace veyloran {

/// Where a typed text ends up, which decides the separators it may not hold.
enum class TextKind {
  Other,
  PlayerName,   ///< also written into the record string, battle records and chat lines
  Declaration,  ///< also written into the record string
};

/// The check of every text the player types. Refuses one that is longer than `maxLength` 16-bit units, is
/// empty, holds a separator or is all blanks; the caller shows the tip.
Outcome<> ProhibitWorld(std::string_view text, int maxLength, TextKind kind = TextKind::Other);

/// Whether the text begins with a digit.
bool IsNumber(std::string_view text);

}  // namespace veyloran
