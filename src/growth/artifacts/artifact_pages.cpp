/*
 * Draws the artifact window's grade, enchant and gem pages from the record and passes the player's
 * clicks to the artifact rules. Show stores the artifact and calls the page's Draw, so the click
 * handlers act on the artifact last shown. Upgrades and enchants go through Settle, whose callback
 * lets the owning window redraw itself and the page. Locks, the choice of coin and the choice of
 * gem bypass it, since they improve nothing.
 */
#include "growth/artifacts/artifact_pages.h"

#include "growth/artifacts/artifact_rules.h"
#include "growth/common/growth_widgets.h"
#include "hub/rules/hero_dots.h"
#include "hub/rules/prices.h"
#include "platform/base/text.h"

namespace veyloran::growth {
namespace {

constexpr Color kGradeAhead = Color::Rgb(0xc8c8c8);

// Indexed by an enchantment's quality, so it needs a colour for every quality the rules can roll.
// A missing one would throw when the slot is drawn.
constexpr std::array kEnchantColors{Color::Rgb(0xe8ecff), Color::Rgb(0x70f050), Color::Rgb(0x40d0ff),
                                    Color::Rgb(0xe880ff), Color::Rgb(0xffc82d), Color::Rgb(0xff6050)};

struct GemLook {
  std::uint32_t color;
  std::string_view motif;
};

// Rows follow the order of Attribute, which is their index; a new attribute needs its row at the
// same position.
constexpr EnumArray<Attribute, GemLook, kAttributeCount> kGemLooks{{{
    {0xff5050, "blade"},
    {0x50a0ff, "shield"},
    {0x50e070, "heart"},
    {0xffa030, "star"},
    {0xff7030, "sun"},
    {0xe0c060, "rock"},
    {0xd070ff, "eye"},
    {0x9890ff, "talisman"},
    {0xffd840, "arrow"},
    {0x70e8d8, "feather"},
    {0x60d0ff, "bubble"},
    {0xff6090, "flame"},
    {0xd03050, "drop"},
    {0x90f0ff, "shuriken"},
    {0xff8060, "blade"},
    {0x8080ff, "shield"},
    {0xa8e850, "heart"},
    {0x60f0c0, "shuriken"},
}}};

// Grades divisible by kGradesPerBonus show the artifact's bonus text in place of their gains.
std::string GradeText(int artifact, int grade) {
  return fmt::format("Lv.{}  {}", grade,
                     grade % kGradesPerBonus == 0
                         ? std::string(ArtifactA1(artifact))
                         : Join(ArtifactGradeGain(artifact, grade), "  ", NamedGainText));
}

}  // namespace

void ArtifactPage::Show(int artifact) {
  artifact_ = artifact;
  Draw();
}

// The callback runs before this returns, so whatever a caller does next, such as playing an
// animation, happens on a page already redrawn.
bool ArtifactPage::Settle(const Outcome<>& step) const {
  if (Refused(step)) return false;
  improved_();
  return true;
}

// The rows and their milestone marks are the same for every artifact, so they are built once; Draw
// fills in the texts.
ArtifactGradePage::ArtifactGradePage(Site site, Action improved) : ArtifactPage(site, std::move(improved)) {
  for (int grade = 1; grade <= kTopArtifactGrade; ++grade)
    rows_.AddItem().Get("milestone").SetActive(grade % kGradesPerBonus == 0);
  view.Bind("upgrade", [this] { Settle(ReceiveArtifactUpGrade(GenClass, artifact_)); });
}

void ArtifactGradePage::Draw() {
  SwitchAttributeShow();
  const int grade = data.ArtifactGrade[artifact_];
  // The grade reached is also the index of the next grade's price. At the top there is no next
  // price, so it must not be asked for.
  if (grade >= kTopArtifactGrade) {
    ShowTopLine(view.Get("material"), props::kArtifactStone);
    ShowTopLine(view.Get("gold"), props::kGold);
  } else {
    ShowCostLine(view.Get("material"), data, ArtifactGradePrice(grade));
    ShowCostLine(view.Get("gold"), data, ArtifactGradeGold(grade), {WangWord2, WangWord2});
  }
  ShowDot(view.Get("upgrade"), RDA4_2(GenClass, artifact_));
}

void ArtifactGradePage::SwitchAttributeShow() {
  const int reached = data.ArtifactGrade[artifact_];
  // Row 0 stands for grade 1. With 4 grades reached, rows 0 to 3 take the reached colour and row
  // 4, grade 5, is still ahead.
  for (int row = 0; row < kTopArtifactGrade; ++row) {
    auto& text = rows_.Child(row).Get<Label>("gain");
    text.SetText(GradeText(artifact_, row + 1)).SetColor(row < reached ? kEnoughColor : kGradeAhead);
  }
  // Scrolls to the next grade to reach. At the top grade that row would lie past the end, so the
  // last row is used.
  rows_.ScrollTo(rows_.Child(std::min(reached, kTopArtifactGrade - 1)));
}

ArtifactEnchantPage::ArtifactEnchantPage(Site site, Action improved)
    : ArtifactPage(site, std::move(improved)) {
  for (int slot = 0; slot < kEnchantSlots; ++slot) {
    // A lock changes the price of an enchant as well as its own slot, so the whole page is
    // redrawn.
    slots_.AddItem().Bind("lock", [this, slot] {
      ReceiveArtifactLock(GenClass, artifact_, slot);
      Draw();
    });
  }
  coins_.OnSelect([this](int coin) {
    // Draw selects the recorded coin itself; the comparison keeps such a selection from being
    // written back.
    if (coin != data.ArtifactEnchantingType) ReceiveArtifactEnCoin(GenClass, static_cast<EnchantCoin>(coin));
  });
  view.Bind("enchant", [this] { SendArtifactEnchanting(); });
}

void ArtifactEnchantPage::Draw() {
  for (int slot = 0; slot < kEnchantSlots; ++slot) EnchantingFrameShow(slot);
  coins_.Select(data.ArtifactEnchantingType);
  // Both prices are redrawn, not just the selected coin's, because locks raise them both.
  for (const EnchantCoin coin : {EnchantCoin::Gold, EnchantCoin::EnchantGold}) {
    ShowCostLine(coins_.Child(static_cast<int>(coin)).Get("price"), data, EnchantPrice(data, artifact_, coin),
                 {.held = WangWord});
  }
  view.Write("counter/value", data.ArtifactEnchantingNum);
}

// A slot without an enchantment is a closed one. It shows the grade that opens it, the first slot
// at kGradesPerBonus and the second at twice that, and returns before anything reads the missing
// enchantment.
void ArtifactEnchantPage::EnchantingFrameShow(int slot) const {
  const Node& frame = slots_.Child(slot);
  const std::optional<Enchantment>& enchantment = data.ArtifactEnchanting[artifact_][slot];
  frame.Get("open").SetActive(enchantment.has_value());
  frame.Get("closed").SetActive(!enchantment);
  if (!enchantment)
    return frame.Write("opens-at", fmt::format("神器Lv.{}开启", kGradesPerBonus * (slot + 1)));
  const Color color = kEnchantColors.at(enchantment->quality);
  frame.Get("quality").SetTint(color);
  frame.Get<Label>("gain").SetText(NamedGainText(EnchantGain(*enchantment))).SetColor(color);
  frame.Get("lock").ShowOnly(data.ArtifactEnchantingLock[artifact_][slot] ? 1 : 0);
}

// Locked slots keep their enchantment, so they are left out of the animation.
void ArtifactEnchantPage::SendArtifactEnchanting() const {
  if (!Settle(ReceiveArtifactEnchanting(GenClass, artifact_))) return;
  for (int slot = 0; slot < kEnchantSlots; ++slot) {
    if (!data.ArtifactEnchantingLock[artifact_][slot]) slots_.Child(slot).Get("gain").Play("common#bounce");
  }
}

ArtifactGemPage::ArtifactGemPage(Site site, Action improved) : ArtifactPage(site, std::move(improved)) {
  for (int gem = 0; gem < kArtifactGems; ++gem) {
    gems_.AddItem<Button>().OnClick([this, gem] {
      GemstoneNum = gem;
      Draw();
    });
  }
  view.Bind("upgrade", [this] {
    // GemstoneNum is read at the click, so the upgrade goes to the gem selected at that moment.
    if (Settle(ReceiveArtifactGemstone(GenClass, artifact_, GemstoneNum)))
      gems_.Child(GemstoneNum).Get("stone").Play("common#bounce");
  });
}

// The gain shown is the one at the gem's present level, while the price is for the next level:
// entry 0 is the material and entry 1 the gold.
void ArtifactGemPage::Draw() {
  for (int gem = 0; gem < kArtifactGems; ++gem) GemstoneShow(gem);
  MarkSelected(gems_, GemstoneNum);
  const int level = data.ArtifactGemstone[artifact_][GemstoneNum];
  view.Write("gain/label", NamedGainText(GemGain(artifact_, GemstoneNum, level)));
  if (level >= kTopGemLevel) {
    ShowTopLine(view.Get("material"), props::kGemShard);
    ShowTopLine(view.Get("gold"), props::kGold);
  } else {
    ShowCostLine(view.Get("material"), data, GemPrice(level)[0]);
    ShowCostLine(view.Get("gold"), data, GemPrice(level)[1], {WangWord, WangWord});
  }
  ShowDot(view.Get("upgrade"), RDA4_3(GenClass, artifact_, GemstoneNum));
}

void ArtifactGemPage::GemstoneShow(int gem) const {
  Node& frame = gems_.Child(gem);
  // Level 1 is asked for just to learn the attribute, which keeps the look independent of the
  // gem's own level, even at 0.
  const Attribute type = GemGain(artifact_, gem, 1).type;
  frame.Get<Image>("stone").SetColor(Color::Rgb(kGemLooks[type].color));
  frame.Get<Image>("motif").SetPicture(fmt::format("effects/motif/{}", kGemLooks[type].motif));
  frame.Write("level", fmt::format("Lv.{}", data.ArtifactGemstone[artifact_][gem]));
  frame.Write("name", LocalData::AllAttri[type]);
  ShowDot(frame, RDA4_3(GenClass, artifact_, gem));
}

}  // namespace veyloran::growth
