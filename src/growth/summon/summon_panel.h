#pragma once

#include "growth/summon/card_reveal.h"
#include "growth/summon/points_shop.h"

namespace veyloran::growth {

/// The summoning altar's window: a single and a tenfold summon for each kind of card.
class CallFunction : public Panel {
 public:
  explicit CallFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  void CallImplement(SummonKind kind, int count);
  void SendCallCard12(SummonKind kind, int count);
  /// The cards held, and the dots.
  void CallTextShow() const;

  CardReveal reveal_{Part("reveal")};
  PointsShop Integral{Part("points-shop")};
};

}  // namespace veyloran::growth
