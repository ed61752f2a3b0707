#pragma once

#include "economy/common/granting_panel.h"
#include "economy/limited_gifts/limited_gift_rules.h"

namespace veyloran::economy {

/// The limited gifts' window. Its tabs and the ends of their countdowns are settled at the first opening.
class LimitedGiftFunction : public GrantingPanel {
 public:
  explicit LimitedGiftFunction(Site site);
  void StartState() override;

 private:
  GiftPage PageNum() const { return static_cast<GiftPage>(tabs_.UseNum()); }
  Node& TabOf(GiftPage page) const { return tabs_.Child(static_cast<int>(page)); }

  void RedDotTips() const;
  void SwitchPgaeShow();
  void TimeStateShow() const;
  void DrawRow(int index, const EventReward& reward);
  void DrawPack(int index, const GiftPack& pack);
  void ClaimRowAt(int index);
  void BuyPack(int index);
  /// The offer to earn ad coins.
  void JumpRecharge() const;

  KeyParent& tabs_ = view.Get<KeyParent>("tabs");
  ScrollView& rows_ = view.Get<ScrollView>("rows");
  ScrollView& packs_ = view.Get<ScrollView>("packs");
  const std::array<DateTime, kGiftPageCount> AllEndTime = data.LGEndTime;
  int StartPageNum = 0;
  int OldPageNum = -1;  ///< The page drawn; -1 none.
};

}  // namespace veyloran::economy
