/*
 * Draws one card at a time from a fixed page table and passes the purchase key's press to the card
 * rules. Opening the overlay or pressing a tab goes through SwitchPageShow, which stores PageNum
 * before anything reads it and draws what depends on the card alone. It then calls StartKeyState
 * for what depends on the player's record. A successful purchase reruns just StartKeyState, since
 * the name, perks and price stay the same.
 */
#include "economy/privilege_cards/privilege_card_panel.h"

#include "hub/rules/number_words.h"

namespace veyloran::economy {
namespace {

struct CardPage {
  std::string_view name;
  HeroId patron;  ///< The hero pictured on it.
  std::array<std::string_view, 3> perks;
};

// Rows follow the order of PrivilegeCard, because the table is indexed by card and the tabs are
// built from it: tab 3 is cast straight to PurpleWanted.
constexpr EnumArray<PrivilegeCard, CardPage, kPrivilegeCardCount> kPages{{{
    {"挂机月卡", {0, 20}, {"每日免费挂机加速次数 +3", "每日可购买挂机加速次数 +8", "一次激活, 永久生效"}},
    {"豪华月卡", {1, 0}, {"激活立得300水晶, 有效期30天", "战斗可开启3倍速", "挂机与加速所得经验 +5%"}},
    {"至尊月卡",
     {1, 3},
     {"激活立得980水晶, 有效期30天", "可跳过战斗, 享冒险经验加成", "通天峰扫荡不再止于第12峰"}},
    {"紫色通缉", {0, 25}, {"追捕通缉每日第2次刷新", "必定出现紫色品质的通缉犯", "一次购买, 永久生效"}},
    {"橙色通缉", {0, 14}, {"追捕通缉每日第4次刷新", "必定出现橙色品质的通缉犯", "一次购买, 永久生效"}},
}}};

}  // namespace

PrivilegeCardFunction::PrivilegeCardFunction(Site site) : GrantingPanel(site) {
  for (const CardPage& page : kPages) Switch.AddItem<Toggle>().SetText(page.name);
  Switch.OnSelect([this](int card) { SwitchPageShow(static_cast<PrivilegeCard>(card)); });
  view.Bind("close", Closes(OverlayCode::PrivilegeCards));
  view.Bind("chase", [this] {
    GenClass.AllGain.JionWindow(WindowCode::Chase);
    GenClass.AllGain.CloseToge(OverlayCode::PrivilegeCards);
  });
  PurchaseKey.OnClick([this] { PrivilegePurchase(); });
}

void PrivilegeCardFunction::StartState() {
  Switch.Select(0);
  // Draws the page directly, so the opening does not depend on the tab's selection callback.
  SwitchPageShow(PrivilegeCard::Idle);
}

void PrivilegeCardFunction::SwitchPageShow(PrivilegeCard card) {
  PageNum = card;
  const CardPage& page = kPages[card];
  view.Get<Image>("card")
      .SetPicture(fmt::format("economy/privilege-cards/card-{}", static_cast<int>(card)))
      .Play("common#pop");
  view.Get<Model>("patron").RolePShow2({page.patron});
  view.Write("card-name", page.name);
  view.Get("perks").Fill(page.perks, [](Node& line, std::string_view perk) { line.Write("perk", perk); });

  ShownProps rewards;
  for (const Prop& prop : CardRewards(card)) rewards.entries.push_back({prop.id, WangWord(prop.count)});
  view.Get<PropIcons>("rewards").Show(rewards);
  view.Write("rewards-heading/label", IsMonthlyCard(card) ? "每日可领" : "立即获得");

  const bool wanted = IsWantedCard(card);
  view.Get<CostLabel>("price").Show(
      wanted ? props::kCrystal : props::kAdCoin,
      wanted ? std::to_string(CardPrice(card)) : fmt::format("观看{}次", CardPrice(card)));
  view.Get("chase").SetActive(wanted);
  StartKeyState();
}

void PrivilegeCardFunction::StartKeyState() const {
  // For a permanent card both values come from one flag. A monthly card can be held while today's
  // rewards are still unclaimed, so the claimed state needs both.
  const bool held = HoldsCard(GenClass, PageNum);
  const bool paid = CardHasPaid(data, PageNum);
  PurchaseKey.K5State(ClaimState(true, held && paid), paid ? "已购" : "购买");
  if (!IsWantedCard(PageNum)) PurchaseKey.K3State(CardAdvertsOwed(data, PageNum), paid);
  view.Get("held").SetActive(held);
  // These two cards pay out daily, so their tabs carry a dot while a held card has not paid.
  for (const PrivilegeCard card : {PrivilegeCard::Luxury, PrivilegeCard::Supreme})
    ShowDot(Switch.Child(static_cast<int>(card)), HoldsCard(GenClass, card) && !CardHasPaid(data, card));
}

void PrivilegeCardFunction::PrivilegePurchase() {
  // Adverts come first: with 12 of Luxury's 30 watched, 18 are owed and the press leads to
  // AdInterShow instead of the purchase.
  if (CardAdvertsOwed(data, PageNum) > 0) return GenClass.AdInterShow();
  if (!Received(ReceivePCard(GenClass, PageNum))) return;
  StartKeyState();
  view.Get("held").Play("common#bounce");
  GenClass.PlaySound("buff");
}

}  // namespace veyloran::economy
