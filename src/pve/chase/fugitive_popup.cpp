/*
 * Shows one fugitive of the wanted list and carries out the player's choice to fight, sweep,
 * refresh or revoke it. ChaseInterfaceShow stores the list index in ReceiveNum, and the later
 * actions find the fugitive through that index, so it has to stay in step with ChaseInfor. Actions
 * that go through end in changed_, which lets the owner redraw its list. Removal by expiry comes
 * from outside, and FollowRemoval adjusts to it.
 */
#include "pve/chase/fugitive_popup.h"

#include "battle/rewards.h"
#include "pve/chase/chase_rules.h"

namespace veyloran::pve {

void DrawWantedPoster(const Node& poster, const Fugitive& fugitive, std::string_view healthCaption) {
  auto& name = poster.Get<Label>("name");
  name.SetText(fmt::format("{} Lv.{}", LocalData::HeroName(fugitive.look.hero), FugitiveLevel(fugitive)));
  ColorChange2(name, fugitive.quality);
  poster.Get<Model>("fugitive").RolePShow2(fugitive.look);
  poster.Write("points", battle::ChasePoints(fugitive));
  const FugitiveHealth health = HealthOf(fugitive);
  poster.Get<Bar>("health").SetProgress(health.fill, 1).SetText(std::string(healthCaption) + health.percent);
  poster.Get<Countdown>("time").Run(fugitive.expiry);
}

FugitivePopup::FugitivePopup(Site site, Action changed) : LightPopup(site), changed_(std::move(changed)) {
  view.Get<CostLabel>("sweep-price").ShowNeed(kChaseSweepPrice);
  view.Get<CostLabel>("fight-price").ShowNeed(kChaseFightPrice);
  view.Bind("challenge", Gated([this] { ClickCallKey(); }));
  view.Bind("sweep", Gated([this] { Sweep(); }));
  view.Bind("refresh", [this] { Refresh(); });
  view.Bind("revoke", [this] {
    SendChaseRevoke(GenClass, ReceiveNum);
    DestoryWC();
  });
}

void FugitivePopup::ChaseInterfaceShow(int index) {
  ReceiveNum = index;
  const Fugitive& fugitive = data.ChaseInfor.at(index);
  DrawWantedPoster(view.Get("poster"), fugitive, "");
  view.Write("power", FugitivePower(fugitive));
  view.Get<CostLabel>("refresh-price").Show(RefreshCrystal(data));
  RewardPropShow(fugitive);
  Open();
}

// Counts the expired entries in front of the shown one, since each of them will shift it down by
// one. With index 3 and entries 0 and 2 expired, the new index is 1. The test must stay the same
// as in RemoveExpiredFugitives, or the index would point at another fugitive.
void FugitivePopup::FollowRemoval(DateTime now) {
  if (!IsOpen()) return;
  const auto expired = [now](const Fugitive& fugitive) { return fugitive.expiry <= now; };
  if (expired(data.ChaseInfor.at(ReceiveNum))) return Close();
  ReceiveNum -= std::count_if(data.ChaseInfor.begin(), data.ChaseInfor.begin() + ReceiveNum, expired);
}

void FugitivePopup::RewardPropShow(const Fugitive& fugitive) const {
  ShownProps rewards = battle::ChaseBounty(fugitive);
  if (const auto stone = battle::ChaseStarStone(fugitive)) rewards.entries.push_back({*stone, "1"});
  // Zero means that the event is running, as in EventTokens of the idle rules. These tokens carry
  // a word for "chance" instead of a count.
  if (data.EDAIsOpen == 0) {
    for (const PropId token : LocalData::RewardProp2) rewards.entries.push_back({token, "概率"});
  }
  view.Get<PropIcons>("rewards").Show(rewards);
}

void FugitivePopup::ClickCallKey() {
  // A copy, because the callbacks run later, when this slot of the list may hold another fugitive.
  const Fugitive fugitive = data.ChaseInfor.at(ReceiveNum);
  const auto check = [this, fugitive]() -> Outcome<> {
    // The list may have moved on while the formation window was open.
    if (!IsOpen() || ReceiveNum >= std::ssize(data.ChaseInfor) || data.ChaseInfor[ReceiveNum] != fugitive)
      return Refusal{};
    return CanChaseFugitive(GenClass);
  };
  const auto settle = [this](const battle::BattleResult& result) {
    PropList granted = ReceiveChaseChall(GenClass, ReceiveNum, result);
    // A victory closes the popup, so the redraw below is reached after a defeat, and then only if
    // the popup is still open.
    if (result.victory) Close();
    if (IsOpen()) ChaseInterfaceShow(ReceiveNum);
    changed_();
    return granted;
  };
  GenClass.StartBattle({.encounter = battle::mode::Chase{fugitive}, .settle = settle, .check = check});
}

void FugitivePopup::Sweep() {
  const auto granted = ChaseSweep(GenClass, ReceiveNum);
  if (Refused(granted)) return;
  DestoryWC();
  GenClass.RewardIShow(*granted);
}

void FugitivePopup::Refresh() {
  if (Refused(SendChaseRefresh(GenClass, ReceiveNum))) return;
  GenClass.PlaySound("wind");
  ChaseInterfaceShow(ReceiveNum);
  view.Get("poster").Play("common#shake");
  changed_();
}

void FugitivePopup::DestoryWC() {
  Close();
  changed_();
}

}  // namespace veyloran::pve
