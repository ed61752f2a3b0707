/*
 * Shows the player's VIP standing beside the privileges and packs of one selected level, and lets
 * the player take those packs. ReceiveNum ties it together: SwitchShow sets it before redrawing,
 * and the drawing methods and both pack keys read it. The player's own level is drawn apart from
 * it, by VipGradeShow, when the window starts.
 */
#include "economy/vip/vip_panel.h"

#include "economy/vip/vip_rules.h"
#include "hub/rules/mode_dots.h"

namespace veyloran::economy {
namespace {

/// From this level on the crystal pack is headed by hero chests instead of summoning cards.
constexpr int kFirstChestLevel = 7;
constexpr PropId kHeroChest{3, 0, 1};
/// A list of privileges this short leaves room for the hint that higher levels have more.
constexpr int kLinesAboveHint = 4;

std::string VipName(int level) { return fmt::format("Vip{}", level); }

}  // namespace

void ShowVipExperience(Bar& bar, const MainDataSave& data) {
  const int need = VipExperienceNeed(data);
  bar.SetProgress(data.VipEX, need).SetText(fmt::format("{} / {}", data.VipEX, need));
}

VipInterfaceFunction::VipInterfaceFunction(Site site) : GrantingPanel(site) {
  for (int level = 0; level <= kTopVip; ++level) Switch.AddItem<Toggle>().SetText(VipName(level));
  Switch.OnSelect([this](int level) {
    // Selecting the level already shown changes nothing and leaves its dot alone.
    if (level == ReceiveNum) return;
    SwitchShow(level);
    // Opening a level puts out its dot on the tab only; RedDotTips0 works the dots out again at
    // the next start.
    ShowDot(Switch.Child(level), false);
  });
  view.Bind("title-bar/back", GoesBack());
  view.Bind("upgrade", Opens(WindowCode::CrystalPacks));
  ChargeKey.OnClick(Gated([this] {
    // A purchase changes neither the packs nor the privileges shown, so redrawing the keys is
    // enough.
    if (Received(ReceiveVipInterBuy(GenClass, ReceiveNum))) VipReceiveKeyShow();
  }));
  FreeKey.OnClick(Gated([this] {
    if (Received(ReceiveVipInterFree(GenClass, ReceiveNum))) VipReceiveKeyShow();
  }));
}

void VipInterfaceFunction::StartState() {
  Switch.Select(0);
  // Called outright because the selection handler skips a level equal to ReceiveNum, which is 0 in
  // a new window; without this call the content would stay undrawn.
  SwitchShow(0);
  VipGradeShow();
  RedDotTips0();
}

// At the top level there is no next one, so the name gives way to a fixed word and the missing
// experience to 0. Below it, 30 experience out of a need of 100 leaves 70 missing.
void VipInterfaceFunction::VipGradeShow() const {
  const bool top = data.VipGrade >= kTopVip;
  view.Write("now", VipName(data.VipGrade));
  view.Write("next", top ? "无" : VipName(data.VipGrade + 1));
  view.Write("missing", top ? 0 : VipExperienceNeed(data) - data.VipEX);
  ShowVipExperience(view.Get<Bar>("experience"), data);
}

void VipInterfaceFunction::RedDotTips0() const {
  const auto dots = RDD1_0(GenClass);
  for (int level = 0; level <= kTopVip; ++level) ShowDot(Switch.Child(level), dots[level]);
}

void VipInterfaceFunction::SwitchShow(int level) {
  ReceiveNum = level;
  view.Write("shown", VipName(level));
  VipPrivilegedContent();
  AllPropShow();
  VipReceiveKeyShow();
}

void VipInterfaceFunction::VipPrivilegedContent() const {
  const auto lines = VipPrivilegeLines(ReceiveNum);
  // Levels 0 and 1 list four privileges and show the hint; level 2 lists six and hides it.
  view.Get("more-privileges").SetActive(std::ssize(lines) <= kLinesAboveHint);
  view.Get("privileges").Fill(lines, [](Node& line, const VipPrivilegeLine& privilege) {
    line.Write("name", privilege.name);
    line.Write("value", privilege.value);
    line.Write("unit", privilege.unit);
  });
}

void VipInterfaceFunction::AllPropShow() const {
  const VipPacks& packs = VipPacksOf(ReceiveNum);
  const bool chests = ReceiveNum >= kFirstChestLevel;
  view.Write("headline", chests ? "英雄任性宝箱" : "海量传说召唤卡");
  view.Get<PropIcon>("headline-item")
      .Show(chests ? kHeroChest : props::kLegendSummonCard)
      .Play("common#bounce");
  view.Get<PropIcons>("crystal-pack").Show(PropList::Of(packs.Reward1));
  view.Get<PropIcons>("free-pack").Show(PropList::Of(packs.Reward2));
  view.Write("original-price", packs.OriginalPrice);
  view.Get<CostLabel>("present-price").Show({props::kCrystal, packs.PresentPrice});
}

// The player's VIP level plays no part in the key states. A pack above that level is turned down
// by the rules when its key is pressed.
void VipInterfaceFunction::VipReceiveKeyShow() const {
  const bool bought = data.VipReward1[ReceiveNum];
  ChargeKey.K5State(ClaimState(true, bought), bought ? "已购" : "购买");
  FreeKey.K5State(ClaimState(true, data.VipReward2[ReceiveNum]));
}

}  // namespace veyloran::economy
