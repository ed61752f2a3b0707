#pragma once

#include "minigame/rules/main_sg.h"
#include "platform/scene/node.h"

namespace veyloran::minigame {

/// The card, death and boss reward panels. Each is shown for as long as the game has it open.
class Panels {
 public:
  Panels(Node& parent, MainSG& game);
  void Redraw();

 private:
  /// Shows or hides a panel, with a sound as it opens.
  void Present(std::string_view name, bool open, std::string_view sound);
  /// Writes the three cards.
  void SwitchShow();

  MainSG& game_;
  Node& view_;
};

}  // namespace veyloran::minigame
