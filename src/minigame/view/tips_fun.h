#pragma once

#include "platform/ui/notices.h"

namespace veyloran::minigame {

/// The mini-game's tip line, above the player. Unlike the main game's, it stays for 2 s after the last tip.
class TipsFun {
 public:
  static constexpr Vec2 kAboveThePlayer{0, 170};

  explicit TipsFun(Node& parent)
      : line_(parent.Add().SetPosition(kAboveThePlayer).Instantiate<ActiveFalse>("common/tip-line")) {}

  void TipsUpdate(std::string_view tip) {
    line_.TipsUpdate(tip);
    line_.Play("minigame#tip", [this] { line_.SetActive(false).SetPosition({}); });
  }
  /// The same, and the line is moved by `offset` until it goes.
  void TipsUpdate2(std::string_view tip, Vec2 offset) {
    TipsUpdate(tip);
    line_.SetPosition(offset);
  }

 private:
  ActiveFalse& line_;
};

}  // namespace veyloran::minigame
