/*
 * Rolls summon cards, settles their cost and points, and sells the goods of the points shop.
 * ReceiveCallCard checks the cards held, rolls, books cost and prizes together and then counts the
 * summon towards tasks. Purchases share PointsWare with the shop window, so both see the same
 * price and stock.
 */
#include "growth/summon/summon_rules.h"

namespace veyloran::growth {
namespace {

constexpr int kFewestFragments = 3;
constexpr int kMostFragments = 6;
constexpr int kFoodKinds = 4;
constexpr int kTalentGemKinds = 24;

Prop DrawCard(Random& random, const SummonTerms& terms) {
  const int luck = random.Next(100);
  const int pick = random.Next(100);
  // An epic card gives a hero or fragments in 10 of 100 cases and the whole hero in 2 of 100 of
  // those, 0.2% overall. A legend card reaches 25% times 7%, or 1.75%.
  if (luck < terms.heroOrFragments) {
    // The leading 0 and the index of RoleNum belong together; changing one alone would give the
    // wrong range.
    const HeroId hero{0, random.Next(RoleNum[0])};
    if (pick < terms.wholeHero) return {PropId::Hero(hero), 1};
    // The upper bound is exclusive, hence the + 1 for 3 to 6 fragments.
    return {PropId::Fragment(hero), random.Next(kFewestFragments, kMostFragments + 1)};
  }
  if (pick < 10) return {props::kStrengthenStone, 30};
  if (pick < 20) return {props::kRefineStone, 15};
  // A pick of exactly 20 gives talent gems, like those from 50 on.
  if (pick > 20 && pick < 50) return {props::HeroFood(random.Next(kFoodKinds)), 5};
  return {props::TalentGem(random.Next(kTalentGemKinds), 0), 10};
}

}  // namespace

PropList CallCard(Random& random, SummonKind kind, int count) {
  PropList drawn;
  for (int card = 0; card < count; ++card) drawn += DrawCard(random, TermsOf(kind));
  return drawn;
}

Outcome<> CanSummon(const Player& player, SummonKind kind, int count) {
  if (!player.Has(TermsOf(kind).card, count)) return Refusal{"召唤卡不足"};
  return {};
}

Outcome<PropList> ReceiveCallCard(Player& player, SummonKind kind, int count) {
  if (const auto allowed = CanSummon(player, kind, count); !allowed) return allowed.failure();
  const SummonTerms terms = TermsOf(kind);
  // The cost is a negative count in the same list as the points. Ten legend cards put in 50 points
  // before PropTimeN.
  const PropList exchange =
      PropList{{terms.card, -count}} + player.PropTimeN({{props::kSummonPoints, count * terms.points}});
  // The result comes from SaveAllXmlG and not from the roll, because granting can turn a hero into
  // fragments.
  PropList drawn = player.SaveAllXmlG(CallCard(player.RandN, kind, count), exchange, GrantType::WithHeroes);
  if (kind == SummonKind::Epic) {
    player.AchieveTask(Achievement::EpicSummons, count);
    player.DailyTaskS(DailyTask::EpicSummon, count);
  } else {
    player.MainTaskS(ChapterTask::LegendSummons, count);
    player.SevenRankS(RankingScore::Summons, count);
  }
  return drawn;
}

Ware PointsWare(const MainDataSave& data, int good) {
  return {.good = {PType.at(good).id, 1},
          .price = {props::kSummonPoints, PType[good].price},
          .left = data.CallPNum.at(good),
          .type = GrantType::WithGear,
          .multiplied = true};
}

Outcome<PropList> ReceiveShopPurchase(Player& player, int good, int count) {
  const Ware ware = PointsWare(player.data, good);
  // Room is checked before BuyWare, so a full store refuses while nothing has been spent.
  if (const auto room = player.EQMaxTipe(PropList{ware.good} * count); !room) return room.failure();
  auto granted = BuyWare(player, ware, count);
  if (!granted) return granted;
  // The stock is counted down here, after BuyWare has succeeded; a refusal returns above and
  // leaves it untouched.
  player.data.CallPNum[good] -= count;
  player.XMLFun.UpateM4({Main4::CallNum});
  return granted;
}

}  // namespace veyloran::growth
