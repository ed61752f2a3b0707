/*
 * Runs two gift overlays that are paid for with adverts. The constructors place what stays the
 * same, such as the prizes, and `StartState` fills in what depends on the save. The first gift has
 * one key for watching and one per tier for claiming. The exchange gift has a single key that
 * shows an advert or buys, depending on what the rules still ask for.
 */
#include "economy/gifts/gift_panels.h"

#include "economy/gifts/gift_rules.h"

namespace veyloran::economy {

FirstMoneyFunction::FirstMoneyFunction(Site site) : GrantingPanel(site) {
  // The buttons must be added in tier order, because `KeyStateHandle` finds them by index.
  for (int tier = 0; tier < kFirstGiftTiers; ++tier) {
    const auto& key = AllKey.AddItem<Button>().OnClick([this, tier] { ClickReceive(tier); });
    key.Write("need", fmt::format("累计观看{}次", LocalData::FirstCry[tier]));
    key.Get<PropIcons>("prizes").Show(FirstGiftPrizes(tier));
  }
  view.Bind("close", Closes(OverlayCode::FirstPurchase));
  RechargeKey.OnClick([this] { GenClass.AdInterShow(); });
}

void FirstMoneyFunction::StartState() {
  for (int tier = 0; tier < kFirstGiftTiers; ++tier) KeyStateHandle(tier);
  ProgressShow();
}

void FirstMoneyFunction::ProgressShow() const {
  const int goal = FirstGiftGoal(data);
  const int need = LocalData::FirstCry[goal];
  TreasureImage.SetPicture(fmt::format("economy/gifts/chest-{}", goal));
  // The text is capped at the need: if 10 are needed, 12 watched reads 10/10.
  view.Get<Bar>("watched")
      .SetProgress(data.MaxHAd, need)
      .SetText(fmt::format("{}/{}", std::min(data.MaxHAd, need), need));
  // The goal counts as reached only when it is the last tier and the earlier ones are reached too.
  RechargeKey.K5State(FirstGiftReached(data, goal) ? KeyState::Claimed : KeyState::Marked, "观看");
}

void FirstMoneyFunction::KeyStateHandle(int tier) const {
  const bool reached = FirstGiftReached(data, tier);
  const bool claimed = reached && data.FirstMoney[tier];
  const Node& key = AllKey.Child(tier);
  key.Write("state", claimed ? "已领取" : reached ? "领取" : "等待领取");
  key.Get("mark").SetActive(claimed);
  key.Get("ready").SetActive(reached && !claimed);
}

void FirstMoneyFunction::ClickReceive(int tier) {
  if (!Received(ReceiveFirstMoneyReceive(GenClass, tier))) return;
  // A claim leaves the watched count alone, so only this tier's button needs redrawing.
  KeyStateHandle(tier);
  TreasureImage.Play("common#shake");
  GenClass.PlaySound("chest");
}

ExGiftFunction::ExGiftFunction(Site site) : GrantingPanel(site) {
  view.Get<PropIcon>("main-prize").Show(kExchangeGiftMainPrize);
  view.Write("main-prize-name", LocalData::PropInfor(kExchangeGiftMainPrize.id).name);
  view.Get<PropIcons>("side-prizes").Show(ExchangeGiftSidePrizes());
  view.Bind("close", Closes(OverlayCode::ExchangeGift));
  AdButton.OnClick([this] { SendExGiftBuy(); });
}

void ExGiftFunction::StartState() {
  ShowCounter(view.Get("left"), data.ExGiftBuyNum, kExchangeGiftStock);
  AdButton.K3State(data.ExGiftAdNum, data.ExGiftBuyNum == 0);
}

void ExGiftFunction::SendExGiftBuy() {
  // While adverts are still wanted, a press shows one and buys nothing; the bundle takes a further
  // press.
  if (ExchangeGiftWantsAdverts(data)) return GenClass.AdInterShow();
  if (!Received(ReceiveExGiftBuy(GenClass))) return;
  StartState();
  GenClass.PlaySound("chest");
}

}  // namespace veyloran::economy
