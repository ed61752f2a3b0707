/*
 * Shows the guild's offerings and its secret arts, and passes key presses on to
 * ReceiveConsecration and StarUpGrade. Those change the record; the hall then redraws from it and
 * adds sound and animation, or stops at once on a refusal. The selected art lives in the arts_ key
 * group, and each drawing or upgrade reads it from there. Prices are also redrawn whenever a
 * currency changes, since the player's holdings can alter while the hall is open.
 */
#include "social/guild/offering_hall.h"

#include <fmt/format.h>

#include "hub/rules/account_bonuses.h"
#include "hub/rules/number_words.h"
#include "hub/rules/prices.h"
#include "social/guild/guild_rules.h"

namespace veyloran::social {
namespace {

constexpr std::array<std::string_view, kGuildOfferings> kTierNames{"初级", "中级", "高级"};

struct SecretArt {
  std::string_view name;
  Color light;  ///< of its level-up effect
};
// The position is the art's number everywhere: its key in arts_, its entry in StarGrade, its
// picture and the argument of GuildStarBonus. Reordering the rows would pair names with the wrong
// levels.
constexpr std::array<SecretArt, 7> kArts{{{"攻击加成", Color::Rgb(0xff7858)},
                                          {"防御加成", Color::Rgb(0x58b8f8)},
                                          {"生命加成", Color::Rgb(0x68d050)},
                                          {"命中加成", Color::Rgb(0xffd868)},
                                          {"闪避加成", Color::Rgb(0x48d0b0)},
                                          {"暴击加成", Color::Rgb(0xff9c38)},
                                          {"抗暴加成", Color::Rgb(0xc080f8)}}};

std::string ArtPicture(int art) { return fmt::format("social/guild/art-{}", art); }
std::string BonusText(int art, int level) { return ShownText(GuildStarBonus(art, level).amount) + "%"; }

}  // namespace

GuildOfferingHall::GuildOfferingHall(Site site, Walk walk) : GuildHall(site, std::move(walk)) {
  tabs_.SetPages(view.Get("pages"));
  for (int tier = 0; tier < kGuildOfferings; ++tier) {
    const Node& altar = tiers_.Child(tier);
    // Rewards and prices depend on nothing but the tier, so they are filled in once here;
    // ConsecrationShow redraws just what changes when an offering is made.
    const GuildOffering offering = GuildOfferingOf(tier);
    altar.Get<PropIcons>("rewards").Show(offering.reward);
    altar.Get<CostLabel>("price").Show(offering.price);
    altar.Bind("offer", Gated([this, tier] { ClickConsecrationData(tier); }));
  }
  for (int art = 0; art < std::ssize(kArts); ++art) arts_.Child(art).Write("name", kArts[art].name);
  arts_.OnSelect([this](int) { SecretSwitchData(); });
  // The currency bar's keys sell gold without leaving the hall.
  GenClass.currencyChanged.Connect([this](PropId) { StarPropShow(); });
  view.Bind("upgrade", [this] { ClickUpgrade(); });
}

void GuildOfferingHall::Enter() {
  tabs_.Select(0);
  arts_.Select(0);
}

void GuildOfferingHall::Draw() {
  ConsecrationShow();
  SecretSwitchData();
}

void GuildOfferingHall::ConsecrationShow() const {
  for (int tier = 0; tier < kGuildOfferings; ++tier) {
    const Node& altar = tiers_.Child(tier);
    const bool made = data.Consecration[tier];
    // The first argument is fixed at true because an offering has no condition to fulfil
    // beforehand; whether the player can pay is found out on the press.
    altar.Get<ClaimKey>("offer").K5State(ClaimState(true, made), kTierNames[tier]);
    altar.Get("burning").SetActive(made);
  }
}

// The redraw comes last and reads the mark that ReceiveConsecration has set, which turns the key
// to claimed and lights the altar's fire.
void GuildOfferingHall::ClickConsecrationData(int tier) {
  const auto blessed = ReceiveConsecration(GenClass, tier);
  if (Refused(blessed)) return;
  GenClass.ReceivePropShow(*blessed);
  GenClass.PlaySound("fire");
  tiers_.Child(tier).Get("censer").Play("common#bounce");
  ConsecrationShow();
}

void GuildOfferingHall::SecretSwitchData() const {
  const int art = arts_.UseNum();
  const int level = data.StarGrade.at(art);
  // Writes the level beside every art and not just the selected one, so the list is also right
  // after an upgrade.
  for (int other = 0; other < std::ssize(kArts); ++other)
    arts_.Child(other).Write("level", fmt::format("Lv.{}", data.StarGrade[other]));
  view.Get<Image>("emblem").SetPicture(ArtPicture(art));
  view.Get<Image>("art/picture").SetPicture(ArtPicture(art));
  view.Write("art/heading/label", kArts[art].name);
  view.Get<Bar>("art/level")
      .SetProgress(level, kTopGuildStar)
      .SetText(fmt::format("{}/{}", level, kTopGuildStar));
  view.Write("art/kind", fmt::format("{}+", kArts[art].name));
  view.Write("art/now", BonusText(art, level));
  // At the top level there is no next bonus, so a word for none stands in its place and
  // GuildStarBonus is not asked for a level beyond the top.
  view.Write("art/next", level >= kTopGuildStar ? "无" : BonusText(art, level + 1));
  StarPropShow();
}

void GuildOfferingHall::StarPropShow() const {
  // The held amount comes in as finished text because the two differ: gold goes through WangWord,
  // while union coins are written out in full. The colour is judged by the exact counts, so
  // shortening the text can't affect it.
  const auto show = [this](std::string_view name, PropId id, const std::string& heldText) {
    const std::int64_t needed = GuildStarPrice().Count(id);
    auto& price = view.Get<CostLabel>(name).Show(id, fmt::format("{} / {}", heldText, WangWord2(needed)));
    ColorChange(price.Get<Label>("amount"), data.Count(id), needed);
  };
  show("gold-price", props::kGold, WangWord(data.Count(props::kGold)));
  show("coin-price", props::kUnionCoin, std::to_string(data.Count(props::kUnionCoin)));
}

// The level has already risen when SecretSwitchData runs, so an art going from 3 to 4 shows 4 as
// its present bonus and 5 as its next. The effect takes the light of the same art.
void GuildOfferingHall::ClickUpgrade() {
  const int art = arts_.UseNum();
  if (Refused(StarUpGrade(GenClass, art))) return;
  SecretSwitchData();
  view.Get("effects").AddItem().SetTint(kArts[art].light);
  view.Get("emblem").Play("common#bounce");
  GenClass.PlaySound("level-up");
}

}  // namespace veyloran::social
