/*
 * Holds the rules for offerings, secret arts, daily tasks, the boss and the wish pool, working
 * directly on the player's record. The actions that can refuse do so before they change anything;
 * after that they update the record, grant or charge, and save. Offerings, boss fights and wishes
 * also report to UnionTaskS, which ties them to the daily tasks claimed through ReceiveUnionTask.
 */
#include "social/guild/guild_rules.h"

#include "hub/rules/account_bonuses.h"
#include "hub/rules/prices.h"

namespace veyloran::social {
namespace {

constexpr int kFewestWishFragments = 2;
constexpr int kMostWishFragments = 8;

void Save(Player& player) { player.XMLFun.UpateM1({Main1::Union}); }

/// Refuses for the first entry of the price that the bag does not hold.
Outcome<> CanPay(const Player& player, const PropList& price) {
  for (const Prop& part : price) {
    if (player.Has(part)) continue;
    return Refusal{part.id == props::kGold      ? "金条不足"
                   : part.id == props::kCrystal ? "水晶不足"
                                                : "联盟币不足"};
  }
  return {};
}

}  // namespace

GuildOffering GuildOfferingOf(int tier) {
  // The three tables share the tier as index: tier 1 costs 100 crystals and brings 600 union coins
  // and 50,000 gold.
  constexpr std::array<Prop, kGuildOfferings> kPrices{
      {{props::kGold, 50'000}, {props::kCrystal, 100}, {props::kCrystal, 300}}};
  constexpr std::array<int, kGuildOfferings> kCoins{300, 600, 1500};
  constexpr std::array<int, kGuildOfferings> kGold{10'000, 50'000, 200'000};
  return {kPrices.at(tier), {{props::kUnionCoin, kCoins.at(tier)}, {props::kGold, kGold.at(tier)}}};
}

Outcome<PropList> ReceiveConsecration(Player& player, int tier) {
  // at() throws on a tier outside 0 to 2, which covers the unchecked index further down.
  if (player.data.Consecration.at(tier)) return Refusal{};
  const GuildOffering offering = GuildOfferingOf(tier);
  const PropList price{offering.price};
  // The full price must be in the bag, whatever the reward gives back: tier 0 asks for 50,000 gold
  // although its reward returns 10,000 of it.
  if (const auto paid = CanPay(player, price); !paid) return paid.failure();
  player.data.Consecration[tier] = true;
  PropList granted = player.SaveAllXmlG(offering.reward, -price);
  player.UnionTaskS(GuildTask::Offering);
  Save(player);
  return granted;
}

Outcome<> StarUpGrade(Player& player, int art) {
  // A reference into the record, so the increment below changes the stored level itself.
  int& level = player.data.StarGrade.at(art);
  if (level >= kTopGuildStar) return Refusal{"等级已满"};
  if (auto paid = CanPay(player, GuildStarPrice()); !paid) return paid;
  player.AllRoleAttri1({GuildStarBonus(art)});
  ++level;
  player.Spend(GuildStarPrice());
  Save(player);
  player.SaveHeroes();
  return {};
}

GuildTaskState StateOfGuildTask(const MainDataSave& data, int task) {
  // The claim mark is tested first because claiming leaves the count at its target; by the count
  // alone a claimed task would look Done again.
  if (data.UnionTaskState.at(task) != 0) return GuildTaskState::Claimed;
  return data.UnionTask[task] >= LocalData::UnionTaskTarget[task] ? GuildTaskState::Done
                                                                  : GuildTaskState::Open;
}

PropList GuildTaskReward(int task) {
  constexpr std::array<int, kGuildTasks> kGold{20'000, 30'000, 40'000, 50'000, 50'000};
  constexpr std::array<int, kGuildTasks> kCoins{300, 300, 600, 600, 600};
  return {{props::kGold, kGold.at(task)}, {props::kUnionCoin, kCoins.at(task)}};
}

Outcome<PropList> ReceiveUnionTask(Player& player, int task) {
  if (StateOfGuildTask(player.data, task) != GuildTaskState::Done) return Refusal{};
  player.data.UnionTaskState[task] = 1;
  PropList granted = player.SaveAllXmlG(GuildTaskReward(task));
  Save(player);
  return granted;
}

Outcome<> CanFightGuildBoss(const MainDataSave& data) {
  if (data.IsHaveUnion == -1) return Refusal{"暂未加入联盟"};
  if (data.UnBossChallengeNum <= 0) return Refusal{};
  return {};
}

PropList ReceiveUnionBossC(Player& player, const battle::BattleResult& result) {
  // Nothing here tests whether a fight was left, so CanFightGuildBoss has to be asked before the
  // fight, and this called once for it.
  --player.data.UnBossChallengeNum;
  player.data.UnionBossBlood += result.damage;
  PropList granted = result.reward.empty() ? PropList() : player.SaveAllXmlG(result.reward);
  player.UnionTaskS(GuildTask::BossFight);
  Save(player);
  return granted;
}

PropList GuildWishGifts() {
  return {{props::kUnionCoin, 500}, {props::kGold, 10'000}, {props::kLegendSummonCard, 1}};
}

Outcome<PropList> ReceiveUnionWish(Player& player, std::optional<HeroId> hero) {
  if (player.data.IsWish != 0) return Refusal{};
  if (!hero) return Refusal{"请先选择许愿人物"};
  // The + 1 is there for an exclusive upper bound, giving 2 to 8 fragments.
  const int fragments = player.RandN.Next(kFewestWishFragments, kMostWishFragments + 1);
  player.data.IsWish = 1;
  player.data.WishRole = hero;
  // The three fixed gifts come first and the fragments are added fourth; GuildWishPool reads the
  // last entry for its wheel, so nothing may be added after them.
  PropList granted = player.SaveAllXmlG(GuildWishGifts().Add(PropId::Fragment(*hero), fragments));
  player.UnionTaskS(GuildTask::Wish);
  Save(player);
  return granted;
}

}  // namespace veyloran::social
