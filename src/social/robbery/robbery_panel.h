#pragma once

#include <optional>

#include "social/robbery/pass_popup.h"

namespace veyloran::social {

/// The robbery's window: a mountain road with its six passes.
class RobberyFunction : public Panel {
 public:
  explicit RobberyFunction(Site site);

  void StartState() override;

 private:
  /// Draws one pass.
  void PagodaState(int pass);
  void DrawPasses();
  void Visit(int pass);

  Node& passes_ = view.Get("passes");
  std::optional<PassPopup> detail_;  ///< built when it is first needed
};

}  // namespace veyloran::social
