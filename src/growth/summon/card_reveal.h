#pragma once

#include "growth/summon/summon_rules.h"
#include "hub/panel.h"

namespace veyloran::growth {

/// The display of a summon: the circle charges, deals the cards face down and turns them over one by one. A
/// hero steps out of its card. A tap closes it at any time; what it shows has been granted already.
class CardReveal : public Popup {
 public:
  using Popup::Popup;
  void CardShow(const PropList& drawn, SummonKind kind);
  void Close() override;

 private:
  Routine Reveal(PropList drawn, SummonKind kind);
  void Deal(const Prop& prize, SummonKind kind, Vec2 place);
  void TurnOver(Node& card, PropId prize);
  Routine Present(HeroId hero);

  Node& CardParet = view.Get("cards");
  Node& effects_ = view.Get("effects");
};

}  // namespace veyloran::growth
