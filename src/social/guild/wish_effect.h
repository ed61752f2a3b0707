#pragma once

#include "hub/panel.h"

namespace veyloran::social {

/// The wheel that turns over the wish pool between a wish and its pop-up. Nothing can be pressed meanwhile.
class UnionWishEffect : public Screen {
 public:
  using Screen::Screen;

  /// Sets the wheel turning with the wished hero in each of its ten slots.
  void RoleShow(const Prop& fragments);

 private:
  /// Empties the wheel and shows what the wish has brought.
  void EndState(const Prop& fragments) const;

  Node& wheel_ = view.Get("wheel");
};

}  // namespace veyloran::social
