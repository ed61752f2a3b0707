/*
 * Carries out the changes that features ask for on the shared save record, and pairs them with the
 * save groups and signals that belong to them. Grants and costs run through `SaveAllXml`: the
 * ledger changes the record first, then the writer stores the result. Progress counters other than
 * `TaskDisAdd` are written only if they moved. Hero attribute changes and player levels stay in
 * memory, so the caller must save them, while a new VIP level writes its own groups.
 */
#include "hub/rules/player.h"

#include <algorithm>

#include "hub/rules/counters.h"
#include "hub/rules/hero_attributes.h"
#include "hub/rules/ledger.h"

namespace veyloran {

void Player::SaveAllXml(const PropList& props, GrantType type) {
  SaveAllProp(props, type);
  XMLFun.AllPropXML(props);
  // Every grant saves the bag: a cost may have been taken from it without a save.
  if (!props.empty() && std::ranges::none_of(props, &PropId::InBag, &Prop::id)) XMLFun.ReadOther0();
}

PropList Player::SaveAllXmlG(const PropList& rewards, const PropList& extra, GrantType type) {
  --data.AllRewardNum2;
  // Only `rewards` is multiplied: at a multiplier of 2, 10 of an item here and 5 in `extra` grant
  // 25, but the returned list shows 20.
  PropList multiplied = PropTimeN(rewards);
  SaveAllXml(multiplied + extra, type);
  return multiplied;
}

void Player::SaveAllProp(const PropList& props, GrantType type,
                         std::span<const AttributeList> runeAttributes) {
  ledger::Apply(*this, props, type, runeAttributes);
}

void Player::SaveEQ(std::span<const Equipment> pieces) { ledger::Store(data, pieces); }
void Player::SaveRune(std::span<const Rune> runes) { ledger::Store(data, runes); }
Outcome<> Player::EQMaxTipe(const PropList& props) const { return ledger::CheckRoom(data, props); }
std::vector<StorePosition> Player::RoleEQPosi(HeroId hero) const { return ledger::WornEquipment(data, hero); }
std::vector<StorePosition> Player::RoleRunsePosi(HeroId hero) const { return ledger::WornRunes(data, hero); }

std::optional<std::vector<PropId>> Player::ShopRefresh(int page) {
  if (page != kSoulShopPage) return std::nullopt;
  std::vector<PropId> goods(data.ShopPrice[page].size());
  // Each slot is drawn on its own, so the same fragment can fill several. The goods are only
  // returned; storing them is left to the caller.
  for (PropId& good : goods) good = PropId::Fragment({0, RandN.Next(RoleNum[0])});
  return goods;
}

void Player::PlayerGrade(std::int64_t experience) {
  const LevelProgress reached = AfterExperience({data.MainGrade, data.MainEX}, experience);
  data.MainEX = reached.experience;
  // However many levels one gain crosses, this runs once with the final level, after the leftover
  // experience is in place.
  if (reached.level != data.MainGrade) PlayerGradeFun(reached.level);
}

void Player::PlayerGradeFun(int level) {
  data.MainGrade = level;
  levelChanged();
}

void Player::VIPGrade(std::int64_t experience) {
  const LevelProgress reached = AfterVipExperience({data.VipGrade, data.VipEX}, experience);
  data.VipEX = reached.experience;
  // Without a new level nothing is written here, so the changed `VipEX` still has to be saved by
  // the caller.
  if (reached.level == data.VipGrade) return;
  // Takes the new level, then the old one, so it must run before `VipGrade` is overwritten;
  // afterwards both arguments would be equal.
  VipGradeState(data, reached.level, data.VipGrade);
  data.VipGrade = reached.level;
  XMLFun.UpateM0({Main0::MainIn});
  XMLFun.UpateM1({Main1::NowBuyNum});
  XMLFun.UpateM3({Main3::HangUp});
  XMLFun.UpateM5({Main5::TTS, Main5::Chase, Main5::Castle});
  vipRose();
}

void Player::DailyTaskS(DailyTask task, std::int64_t amount, SaveGroups<Main4> groups) {
  if (counters::Advance(data, task, amount)) XMLFun.UpateM4(groups);
}

void Player::AchieveTask(Achievement achievement, std::int64_t amount, SaveGroups<Main0> groups) {
  if (counters::Advance(data, achievement, amount)) XMLFun.UpateM0(groups);
}

void Player::MainTaskS(ChapterTask task, std::int64_t amount, SaveGroups<Main1> groups) {
  if (counters::Advance(data, task, amount)) XMLFun.UpateM1(groups);
}

void Player::UnionTaskS(GuildTask task, std::int64_t amount, SaveGroups<Main1> groups) {
  if (counters::Advance(data, task, amount)) XMLFun.UpateM1(groups);
}

void Player::TaskDisAdd(int amount, SaveGroups<Main6> groups) {
  // Unlike the counters above, this one has no cap here and is written on every call.
  data.TaskDisNum += amount;
  XMLFun.UpateM6(groups);
}

void Player::SevenRankS(RankingScore score, std::int64_t amount, SaveGroups<Main7> groups) {
  if (SevenRankS1(score, amount)) XMLFun.UpateM7(groups);
}

void Player::EDANeed0(std::int64_t crystal, SaveGroups<Main7> groups) {
  if (counters::EarnDice(data, crystal)) XMLFun.UpateM7(groups);
}

void Player::EDANeed1(EightDayTask task, std::int64_t amount, SaveGroups<Main7> groups) {
  if (EDANeed1_0(task, amount)) XMLFun.UpateM7(groups);
}

bool Player::SevenRankS1(RankingScore score, std::int64_t amount) {
  // Changes memory only, so a caller can move several counters and then save their group once.
  return counters::Advance(data, score, amount);
}
bool Player::EDANeed1_0(EightDayTask task, std::int64_t amount) {
  return counters::Advance(data, task, amount);
}
int Player::TaskNeedNum(ChapterTask task) const { return counters::ChapterTarget(data, task); }

std::int64_t Player::AllRoleAttri0(HeroId hero, const AttributeList& bonuses) {
  attributes::AddBonuses(data, hero, bonuses);
  powerChanged();
  return AllCT(hero).CombatValue();
}

void Player::AllRoleAttri1(const AttributeList& bonuses) {
  // The signal waits until the whole loop is done, so listeners hear of one change and not one per
  // hero.
  for (const HeroId hero : data.OwnedHeroes()) attributes::AddBonuses(data, hero, bonuses);
  powerChanged();
}

void Player::AllRoleAttri(HeroId hero) {
  attributes::BuildNewHero(data, hero);
  powerChanged();
}

void Player::AllRoleAttri2(HeroId hero) { attributes::Reset(data, hero); }

std::int64_t Player::CMValue(HeroId hero, Attribute type, double amount) {
  // The hero and the account total must move by the same worth, or the two drift apart. The hero
  // goes first because `MaxCSave2` sends `powerChanged`, whose listeners should find both values
  // new.
  AllCT(hero).CombatValue2 += CVCa(type, amount);
  MaxCSave2(CVCa(type, amount));
  return AllCT(hero).CombatValue();
}

std::int64_t Player::CMValue2(HeroId hero, Attribute type, double amount) {
  AllCT(hero).CombatValue2 += CVCa2(type, amount);
  MaxCSave2(CVCa2(type, amount));
  return AllCT(hero).CombatValue();
}

void Player::MaxCSave2(double power) {
  data.MaxCombateValue2 += power;
  powerChanged();
}

void Player::RoleXml(HeroId hero, SaveGroups<Main0> groups) {
  XMLFun.RoleXMLOne(hero);
  XMLFun.UpateM0(groups);
}

void Player::SaveHeroes(SaveGroups<Main0> groups) {
  XMLFun.RoleXMLAll();
  XMLFun.UpateM0(groups);
}

void Player::LineUpSD(LineUp lineUp, const Formation& formation) {
  data.AllLineup[lineUp] = formation;
  XMLFun.UpateM0({Main0::AllLineup});
}

}  // namespace veyloran
