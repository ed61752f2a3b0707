/*
 * Carries out the steps that improve an artifact, and its handing over to a hero. The steps that
 * cost something check their conditions first, then change the record, spend the price and pass
 * the change in attributes to the wearer. A hero's attributes already include those of the
 * artifact worn, so GiveToWearer must receive differences, and a new wearer the full total. The
 * pages call these functions and redraw from the record afterwards.
 */
#include "growth/artifacts/artifact_rules.h"

#include <algorithm>

#include "hub/rules/attribute_lists.h"
#include "hub/rules/prices.h"

namespace veyloran::growth {
namespace {

using enum Attribute;

/// What an enchantment can raise.
constexpr std::array AttriG0{CritRate,      CritResistance, EffectHit,       EffectResistance,
                             Accuracy,      Dodge,          DamageReduction, DamageIncrease,
                             AttackPercent, DefencePercent, HpPercent,       SpeedPercent};
// Weights by quality, adding up to 100: quality 0 comes up in 40% of rolls and quality 5 in 2%.
// The position is the quality stored in the enchantment.
constexpr std::array kQualityPercentages{40, 30, 20, 5, 3, 2};

// An enchant without locks costs one of these.
constexpr int LockBullion = 20000;
constexpr int LockCry = 1;
constexpr int kEnchantCounterStart = 9;

constexpr const char* kNoGold = "金币不足";

// Without a wearer nothing needs adding: the artifact's own record is already changed, and
// ReceiveArtifactRole applies the total when a hero takes it.
void GiveToWearer(Player& player, int artifact, const AttributeList& gains) {
  const std::optional<HeroId> wearer = player.data.ArtifactRole[artifact];
  if (!wearer) return;
  player.AllRoleAttri0(*wearer, gains);
  player.RoleXml(*wearer);
}

// Closed slots are left out whatever their lock flag says, so callers may read the enchantment of
// any slot returned.
std::vector<int> OpenSlots(const MainDataSave& data, int artifact, bool locked) {
  std::vector<int> slots;
  for (int slot = 0; slot < kEnchantSlots; ++slot) {
    if (data.ArtifactEnchanting.at(artifact)[slot] && data.ArtifactEnchantingLock[artifact][slot] == locked)
      slots.push_back(slot);
  }
  return slots;
}

bool WearsArtifact(const MainDataSave& data, HeroId hero) {
  // Comparing with a filled optional keeps artifacts without a wearer from matching.
  return std::ranges::count(data.ArtifactRole, std::optional(hero)) > 0;
}

}  // namespace

Outcome<> ReceiveArtifactUpGrade(Player& player, int artifact) {
  int& grade = player.data.ArtifactGrade.at(artifact);
  if (grade >= kTopArtifactGrade) return Refusal{"神器 已满级"};
  if (!player.Has(ArtifactGradePrice(grade))) return Refusal{"升级材料不足"};
  if (!player.Has(ArtifactGradeGold(grade))) return Refusal{kNoGold};

  // Must come before the increment below: grade refers to the record, so afterwards these calls
  // would price the following grade.
  player.Spend({ArtifactGradePrice(grade), ArtifactGradeGold(grade)});
  AttributeList gains = ArtifactGradeGain(artifact, ++grade);
  auto& slots = player.data.ArtifactEnchanting[artifact];
  const auto closed = std::ranges::find(slots, std::optional<Enchantment>{});
  // Grades divisible by kGradesPerBonus, except the top one, fill the first closed slot with a
  // rolled enchantment. Its gain joins the grade's own, so the wearer gets both in one go.
  if (grade % kGradesPerBonus == 0 && grade < kTopArtifactGrade && closed != slots.end())
    gains.push_back(EnchantGain(closed->emplace(EnRan(player.RandN))));
  GiveToWearer(player, artifact, gains);
  player.MainTaskS(ChapterTask::ArtifactUpgrades);
  player.XMLFun.UpateM2({Main2::ArtifactGrade, Main2::ArtifactEnAttri});
  return {};
}

Enchantment EnRan(Random& random) {
  // Next excludes its bound, so the size of the list reaches every entry and none beyond. Quality
  // is a separate roll.
  const Attribute type = AttriG0[random.Next(std::ssize(AttriG0))];
  return {random.Weighted(kQualityPercentages), type};
}

Prop EnchantPrice(const MainDataSave& data, int artifact, EnchantCoin coin) {
  // One unit for the enchant and one more for each locked slot: with two locked, 3 units make
  // 60000 gold or 3 enchant gold.
  const std::int64_t units = std::ssize(OpenSlots(data, artifact, true)) + 1;
  return coin == EnchantCoin::Gold ? Prop{props::kGold, LockBullion * units}
                                   : Prop{props::kEnchantGold, LockCry * units};
}

Outcome<> ReceiveArtifactEnchanting(Player& player, int artifact) {
  MainDataSave& data = player.data;
  const std::vector<int> unlocked = OpenSlots(data, artifact, false);
  // Also refuses an artifact that has no open slot yet.
  if (unlocked.empty()) return Refusal{"全部锁定无法附魔"};
  const auto coin = static_cast<EnchantCoin>(data.ArtifactEnchantingType);
  const Prop price = EnchantPrice(data, artifact, coin);
  if (!player.Has(price)) return Refusal{coin == EnchantCoin::Gold ? kNoGold : "水晶不足"};

  AttributeList changes;
  for (const int slot : unlocked) {
    Enchantment& enchantment = *data.ArtifactEnchanting[artifact][slot];
    const Enchantment old = std::exchange(enchantment, EnRan(player.RandN));
    // A roll equal to the old enchantment changes no attribute, though the enchant is still paid
    // for.
    if (old == enchantment) continue;
    // The old gain is taken off as a negative amount before the new one is added, since the wearer
    // still carries it.
    changes.push_back({old.type, -EnchantGain(old).amount});
    changes.push_back(EnchantGain(enchantment));
  }
  player.Spend({price});
  int& counter = data.ArtifactEnchantingNum;
  // Counts down from 9 to 0 and starts over, a cycle of ten enchants.
  counter = counter == 0 ? kEnchantCounterStart : counter - 1;
  GiveToWearer(player, artifact, changes);
  player.XMLFun.UpateM2({Main2::ArtifactEn, Main2::ArtifactEnAttri});
  return {};
}

// Flips the flag without charge; the lock is paid for through EnchantPrice at the next enchant.
void ReceiveArtifactLock(Player& player, int artifact, int slot) {
  bool& locked = player.data.ArtifactEnchantingLock.at(artifact).at(slot);
  locked = !locked;
  player.XMLFun.UpateM2({Main2::ArtifactEnLock});
}

void ReceiveArtifactEnCoin(Player& player, EnchantCoin coin) {
  player.data.ArtifactEnchantingType = static_cast<int>(coin);
  player.XMLFun.UpateM2({Main2::ArtifactEn});
}

Outcome<> ReceiveArtifactGemstone(Player& player, int artifact, int gem) {
  int& level = player.data.ArtifactGemstone.at(artifact).at(gem);
  if (level >= kTopGemLevel) return Refusal{"宝石已满级,无法升级"};
  const PropList price = GemPrice(level);
  // The material is tested alone first, so that a failure of the whole price below can only mean
  // too little gold.
  if (!player.Has(price[0])) return Refusal{"宝石碎片不足"};
  if (!player.Has(price)) return Refusal{kNoGold};

  ++level;
  player.Spend(price);
  // The wearer already has the gain of the earlier levels, so a single level's worth is added.
  GiveToWearer(player, artifact, {GemGain(artifact, gem, 1)});
  player.XMLFun.UpateM2({Main2::ArtifactGemstone});
  return {};
}

std::vector<HeroId> HeroesWithoutArtifact(const MainDataSave& data) {
  std::vector<HeroId> heroes = data.OwnedHeroes();
  std::erase_if(heroes, [&](HeroId hero) { return WearsArtifact(data, hero); });
  return heroes;
}

Outcome<> ReceiveArtifactRole(Player& player, int artifact, std::optional<HeroId> hero) {
  if (!hero || !player.IsHaveRole(*hero)) return Refusal{"请选择人物"};
  // This also refuses the hero who wears this very artifact, so the handover below is between two
  // different heroes.
  if (WearsArtifact(player.data, *hero)) return Refusal{"人物已装备神器"};

  const AttributeList total = ArtifactTotal(player.data, artifact);
  // GiveToWearer looks up the wearer in the record, so the order matters: the total leaves the old
  // wearer, the entry changes, and the same total goes to the new one. With no old wearer the
  // first call does nothing.
  GiveToWearer(player, artifact, Negated(total));
  player.data.ArtifactRole[artifact] = hero;
  GiveToWearer(player, artifact, total);
  player.XMLFun.UpateM2({Main2::ArtifactRole});
  return {};
}

}  // namespace veyloran::growth
