/*
 * Shows the player's damage to the world boss and leads to fights, reward tables and damage
 * claims. The constructor binds the keys once, while `StartState` redraws what depends on the
 * record. Fights and claims go through the world boss rules, and a successful claim refreshes the
 * reward rows and the dot on their key. The rank and kill rewards are built here for display and
 * are not granted.
 */
#include "social/world_boss/world_boss_panel.h"

#include <fmt/format.h>

#include "battle/sides.h"
#include "hub/rules/first_day.h"
#include "hub/rules/mode_dots.h"
#include "hub/rules/number_words.h"
#include "social/player_figure.h"
#include "social/world_boss/world_boss_rules.h"

namespace veyloran::social {
namespace {

constexpr const char* kNoPlace = "暂无";

// These two are only shown.

PropList KillReward() { return WorldBossSpoils(5, 150, 75, 45, 200'000); }

std::vector<RewardTier> RankRewards() {
  // Each amount scales with the share: `pays(10)` gives 10 badges, 200 orbs, 100 stars, 60 shards
  // and 500,000 gold.
  const auto pays = [](int share) {
    return WorldBossSpoils(share, 20 * share, 10 * share, 6 * share, 50'000 * share);
  };
  // The tiers follow on from each other without gaps, and the last is open-ended.
  return {{1, 1, pays(10)}, {2, 2, pays(8)},   {3, 3, pays(6)},
          {4, 10, pays(4)}, {11, 50, pays(2)}, {51, RewardTier::kAndBelow, pays(1)}};
}

}  // namespace

WorldBossFunction::WorldBossFunction(Site site) : Panel(site) {
  view.Get<Model>("boss").BossPShow(battle::kWorldBoss);
  view.Write("boss-name/title", LocalData::BossName[battle::kWorldBoss]);
  view.Bind("challenge", Gated([this] { ClickChall(); }));
  // The damage is read at each click, so the pop-up shows the current total.
  view.Bind("ranking-key", [this] { ranking_.Show(data.WBOwnInjury, kNoPlace, /*leads=*/false); });
  view.Bind("tiers-key", [this] { tiers_.Show(RankRewards(), kNoPlace); });
  view.Bind("damage-key", [this] { InjuryRewardInterfaceShow(); });
  view.Bind("kill-key", [this] {
    killRewards_.view.Get<PropIcons>("spoils").Show(KillReward());
    killRewards_.Open();
  });
  view.Bind("help", Explains(RuleText::WorldBoss));
}

void WorldBossFunction::StartState() {
  ShowDamageShare(view.Get<Bar>("blood"), data.WBOwnInjury, battle::kWorldBossHp);
  auto& fights = view.Get<Label>("fights/value");
  ColorChange(fights.SetText(fmt::format("{} / {}", data.WBChallNum, FirstDay().WBChallNum)), data.WBChallNum,
              1);
  Front2ChangeShow();
  ShowDot(view.Get("challenge"), RDB3_0(GenClass));
  ShowDot(view.Get("damage-key"), RDB3_1(GenClass));
}

void WorldBossFunction::Front2ChangeShow() const {
  const bool placed = data.WBOwnInjury > 0;
  view.Get("board/vacant").SetActive(!placed);
  const Node& first = view.Get("board/first").SetActive(placed);
  view.Write("board/dealt", DamageText(data.WBOwnInjury));
  // Without damage the first place is hidden, so its figure and name need no drawing.
  if (!placed) return;
  first.Get<Model>("hero").RolePShow2(PortraitHeroInAnySkin(data));
  first.Write("name", data.OwnName);
}

void WorldBossFunction::ClickChall() {
  GenClass.StartBattle({.encounter = battle::mode::WorldBoss{},
                        .settle =
                            [this](const auto& result) {
                              // The damage is recorded here, and the empty list returned below
                              // means the fight brings no props of its own.
                              ReceiveWorldBChall(GenClass, result);
                              return PropList();
                            },
                        .check = [this] { return CanFightWorldBoss(data); }});
}

void WorldBossFunction::InjuryRewardInterfaceShow() {
  // Starting from the rows already present makes a second opening add none. Row index and tier
  // must stay equal, since `AddHandle` finds a row's threshold and claim by its index.
  for (int tier = rows_.childCount(); tier < std::ssize(LocalData::NeedInjury); ++tier) {
    rows_.AddItem<ClaimRow>()
        .Show("伤害累计" + WangWord2(LocalData::NeedInjury[tier]), WorldBossDamageReward(tier))
        .key()
        .OnClick(Gated([this, tier] { ClickAddRData(tier); }));
  }
  // Progress and claims may have changed since the rows were built, so they are drawn at each
  // opening.
  AddHandle();
  rows_.ScrollToStart();
  damageRewards_.view.Write("dealt", DamageText(data.WBOwnInjury));
  damageRewards_.Open();
}

void WorldBossFunction::AddHandle() const {
  for (int tier = 0; tier < rows_.childCount(); ++tier) {
    const double needed = LocalData::NeedInjury[tier];
    // Damage beyond the threshold is cut off, so a row stops at 100%.
    const double dealt = std::clamp(data.WBOwnInjury, 0.0, needed);
    rows_.Child<ClaimRow>(tier)
        .SetProgress(dealt, needed, fmt::format("{}%", static_cast<int>(100 * dealt / needed)))
        .key()
        .K5State(data.WorldBossAdd[tier] ? KeyState::Claimed : KeyState::Ready);
  }
}

void WorldBossFunction::ClickAddRData(int tier) {
  const auto claimed = ReceiveWorldBAdd(GenClass, tier);
  // A refused claim changes nothing in the record, so nothing is redrawn.
  if (Refused(claimed)) return;
  GenClass.ReceivePropShow(*claimed);
  AddHandle();
  ShowDot(view.Get("damage-key"), RDB3_1(GenClass));
}

}  // namespace veyloran::social
