/*
 * Decides what a card costs, whether it is held and what a claim grants. ReceivePCard serves both
 * the purchase and a monthly card's later claims: it checks the adverts, the paid flag and the
 * crystals in that order, and changes nothing until all three pass. Perks and the 30-day term are
 * given when the card was not yet held, so a daily claim grants just the rewards.
 */
#include "economy/privilege_cards/privilege_card_rules.h"

#include <algorithm>
#include <utility>

namespace veyloran::economy {
namespace {

struct CardTerms {
  int price;
  std::string_view rewards;
  int slot;  ///< Its place in the record's fields for the permanent cards, or for the monthly ones.
  int purchaseCrystal = 0;  ///< Granted once, with the purchase.
};

// Rows keep the enum's order. Idle and Luxury can both use slot 0 because the first indexes
// PCardBuy145 and the second the monthly arrays, such as PCardReceive23.
constexpr EnumArray<PrivilegeCard, CardTerms, kPrivilegeCardCount> kCards{{{
    {88, "1_5*10%0_1*100000%0_6*60000", 0},
    {30, "0_0*120%1_4*1", 0, 300},
    {98, "0_0*300%1_5*1", 1, 980},
    {988, "1_5*5%1_0*2000%1_1*1000", 1},
    {1988, "1_5*10%1_0*4500%1_1*2500", 2},
}}};

constexpr Days kMonth{30};

void GiveIdlePerks(Player& player) {
  constexpr int kPaidAccelerations = 8;
  constexpr int kFreeAccelerations = 3;
  player.data.HangUpNow += kPaidAccelerations;
  player.data.HangUpFree += kFreeAccelerations;
  player.XMLFun.UpateM3({Main3::HangUp});
}

void GiveLuxuryPerks(Player& player) {
  constexpr int kTopBattleSpeed = 3;
  constexpr int kIdleExperiencePercent = 5;
  player.data.AdvenSpeed = kTopBattleSpeed;
  // Adds rather than sets, so running this on each daily claim would pile up another 5 percent
  // every time. ReceivePCard therefore calls GivePerks on a purchase alone.
  player.data.HangUpOther[3] += kIdleExperiencePercent;
  player.data.HangUpOther[4] += kIdleExperiencePercent;
  player.XMLFun.UpateM3({Main3::HangUp, Main3::Adven});
}

void GiveSupremePerks(Player& player) {
  constexpr int kAdventureBonus = 10;
  MainDataSave& data = player.data;
  data.IsSkip = 1;
  data.TTSMaxSweep = 1;
  auto& [banked, payoutPercent, bonus] = data.AdventureEXAdd;
  // Empties the bank and works out its payout in one step. Widening to 64 bits before multiplying
  // keeps a large bank from overflowing int. The division drops fractions: 250 at 50 percent pays
  // 125, and 1 at 50 percent pays nothing.
  const std::int64_t payout = std::int64_t{std::exchange(banked, 0)} * payoutPercent / 100;
  bonus = kAdventureBonus;
  player.XMLFun.UpateM3({Main3::Adven});
  player.XMLFun.UpateM5({Main5::TTS});
  if (payout != 0) player.SaveAllXml({{props::kPlayerExperience, payout}});
}

void GivePerks(Player& player, PrivilegeCard card) {
  if (card == PrivilegeCard::Idle) return GiveIdlePerks(player);
  if (card == PrivilegeCard::Luxury) return GiveLuxuryPerks(player);
  if (card == PrivilegeCard::Supreme) return GiveSupremePerks(player);
  player.data.ChaseR0[card == PrivilegeCard::PurpleWanted ? 0 : 1] = 1;
  player.XMLFun.UpateM5({Main5::Chase});
}

}  // namespace

int CardPrice(PrivilegeCard card) { return kCards[card].price; }
PropList CardRewards(PrivilegeCard card) { return PropList::Of(kCards[card].rewards); }

bool HoldsCard(const Player& player, PrivilegeCard card) {
  if (!IsMonthlyCard(card)) return CardHasPaid(player.data, card);
  const auto& end = player.data.PCardEndTime23[kCards[card].slot];
  // Without an end time the card is not held, and at the exact end moment it no longer is.
  return end && *end > player.clock.Now();
}

bool CardHasPaid(const MainDataSave& data, PrivilegeCard card) {
  const int slot = kCards[card].slot;
  return (IsMonthlyCard(card) ? data.PCardReceive23[slot] : data.PCardBuy145[slot]) == 1;
}

int CardAdvertsOwed(const MainDataSave& data, PrivilegeCard card) {
  if (IsWantedCard(card)) return 0;
  const int watched = IsMonthlyCard(card) ? data.PCardAd2[kCards[card].slot] : data.MaxHAd;
  // Surplus adverts do not become a negative debt: 35 watched for Luxury's 30 still owes 0.
  return std::max(0, CardPrice(card) - watched);
}

Outcome<PropList> ReceivePCard(Player& player, PrivilegeCard card) {
  MainDataSave& data = player.data;
  const CardTerms& terms = kCards[card];
  const PropList price = IsWantedCard(card) ? PropList{{props::kCrystal, terms.price}} : PropList{};
  if (CardAdvertsOwed(data, card) > 0) return Refusal{};
  if (CardHasPaid(data, card)) return Refusal{"已领取"};
  if (!player.Has(price)) return Refusal{"钻石不足"};

  PropList rewards = CardRewards(card);
  // Must be read before the flag below is set. For a permanent card HoldsCard reads that same
  // flag, so asking later would make a new purchase look already held and skip its perks.
  const bool purchase = !HoldsCard(player, card);
  (IsMonthlyCard(card) ? data.PCardReceive23[terms.slot] : data.PCardBuy145[terms.slot]) = 1;
  if (purchase && IsMonthlyCard(card)) {
    // Counts from the date, not the hour: a card bought at any time on 1 June ends as 1 July
    // begins.
    data.PCardEndTime23[terms.slot] = player.clock.Now().Date() + kMonth;
    rewards.Add(props::kCrystal, terms.purchaseCrystal);
  }
  player.XMLFun.UpateM6({Main6::PrivilegeCard});
  if (purchase) GivePerks(player, card);
  // Rewards and price go in as one change; for the advert cards the price is empty. The returned
  // list leaves the price out, so the caller gets the gains alone.
  player.SaveAllXml(rewards + -price);
  return rewards;
}

}  // namespace veyloran::economy
