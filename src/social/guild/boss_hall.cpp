/*
 * Draws the chain of guild bosses from the player's own data and starts the fight against the
 * current one. Draw marks the tabs and selects the current boss; NowBossState draws whichever tab
 * is selected, after a press as well as in a full redraw. UnionBossState is the index of the boss
 * to fight, and UnionBossBlood is shown as damage dealt, not as health left.
 */
#include "social/guild/boss_hall.h"

#include "battle/rewards.h"
#include "hub/rules/first_day.h"
#include "hub/rules/milestones.h"
#include "social/guild/guild_rules.h"

namespace veyloran::social {
namespace {

constexpr Color kAbsentTint = Color::Rgb(0x808080);

std::vector<RewardTier> RankRewards() {
  const auto pays = [](int badges, int coins, int gold) {
    return PropList{{props::BadgeItem(0), badges}, {props::kUnionCoin, coins}, {props::kGold, gold}};
  };
  // Each row is first place, last place and pay. The ranges join without gaps, and the last is
  // open-ended.
  return {{1, 1, pays(15, 10'000, 500'000)}, {2, 2, pays(12, 8000, 400'000)},
          {3, 3, pays(9, 6000, 300'000)},    {4, 10, pays(7, 5000, 200'000)},
          {11, 20, pays(5, 4000, 150'000)},  {21, RewardTier::kAndBelow, pays(3, 3000, 100'000)}};
}

}  // namespace

GuildBossHall::GuildBossHall(Site site, Walk walk) : GuildHall(site, std::move(walk)) {
  for (int boss = 0; boss < kGuildBossCount; ++boss)
    tabs_.Child(boss).Write("name", LocalData::BossName[boss]);
  tabs_.OnSelect([this](int) { NowBossState(); });
  view.Get<PropIcons>("kill-reward").Show(PropList{{props::kCrystal, 300}, {props::kUnionCoin, 1000}});
  view.Get<PropIcons>("first-reward").Show(battle::UnionBossFirstReward());
  view.Bind("ranking-key",
            [this] { ranking_.Show(data.UnionBossBlood, OwnRanking(), data.UnionBossBlood > 0); });
  view.Bind("tiers-key", [this] { tiers_.Show(RankRewards(), OwnRanking()); });
  view.Bind("challenge", Gated([this] { LineUpJump(); }));
}

void GuildBossHall::Draw() {
  // A state of kGuildBossCount, with the last boss beaten, has no tab of its own, so the last tab
  // is selected.
  const int current = std::clamp(data.UnionBossState, 0, kGuildBossCount - 1);
  for (int boss = 0; boss < kGuildBossCount; ++boss) {
    const Node& tab = tabs_.Child(boss);
    tab.Get("face").SetTint(boss == current ? Color{} : kAbsentTint);
    tab.Get("beaten").SetActive(boss < current);
    tab.Get("ahead").SetActive(boss > current);
  }
  tabs_.Select(current);
  ShowCounter(view.Get("fights"), data.UnBossChallengeNum, FirstDay().UnBossChallengeNum);
  // Reads the selected tab, so it has to follow Select.
  NowBossState();
  SimpleRanking();
}

void GuildBossHall::NowBossState() const {
  const int boss = tabs_.UseNum();
  // Compared with the unclamped state: past the last boss none is current, so the last one shows
  // as killed and cannot be challenged.
  const bool current = boss == data.UnionBossState;
  const bool killed = boss < data.UnionBossState;
  view.Get<Model>("monster").BossPShow(boss).SetTint(current ? Color{} : kAbsentTint).Play("common#pop");
  view.Write("boss-name/title", LocalData::BossName[boss]);
  view.Get("killed").SetActive(killed);
  auto& blood = view.Get<Bar>("blood");
  if (current) {
    ShowDamageShare(blood, data.UnionBossBlood, GuildBossHp(boss));
  } else {
    // The bar measures damage, so a killed boss is full and one still ahead is empty.
    blood.SetProgress(killed ? 1 : 0, 1).SetText(killed ? "100%" : "0%");
  }
  view.Get<Button>("challenge").SetEnabled(current && data.UnBossChallengeNum > 0);
}

void GuildBossHall::SimpleRanking() const {
  const Node& board = view.Get("board");
  board.Get("nobody").SetActive(data.UnionBossBlood <= 0);
  // SetActive hands back the node, so the first line is shown or hidden while the list is built.
  // Both lines carry the player's own name and damage.
  for (const Node* line : {&board.Get("first").SetActive(data.UnionBossBlood > 0), &board.Get("own")}) {
    line->Write("name", data.OwnName);
    line->Write("damage", DamageText(data.UnionBossBlood));
  }
}

std::string_view GuildBossHall::OwnRanking() const { return data.UnionBossBlood > 0 ? "1" : "暂无排名"; }

void GuildBossHall::LineUpJump() {
  // Both lambdas hold `this`, so the hall must outlive the battle.
  GenClass.StartBattle({.encounter = battle::mode::UnionBoss{},
                        .settle = [this](const auto& result) { return ReceiveUnionBossC(GenClass, result); },
                        .check = [this] { return CanFightGuildBoss(data); }});
}

}  // namespace veyloran::social
