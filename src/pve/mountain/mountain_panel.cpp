/*
 * Shows the climb as a scrolling column of peaks and starts its fights, sweeps and resets.
 * MountainShow builds the entries once in the constructor, and the later redraws reach them by
 * index, so it must run before StartState. The whole climb is drawn from TTSChallCheck, the number
 * of peaks cleared, which is also the index of the next one. Sweep and reset redraw after they
 * succeed.
 */
#include "pve/mountain/mountain_panel.h"

#include "battle/rewards.h"
#include "pve/mountain/mountain_rules.h"

namespace veyloran::pve {
namespace {

constexpr float kPeakAside = 290;
constexpr float kPeakRise = 210;

}  // namespace

TongTianShanFunction::TongTianShanFunction(Site site) : Panel(site) {
  MountainShow();
  view.Bind("mountain-bar/back", GoesBack());
  view.Bind("help", Explains(RuleText::Mountain));
  view.Bind("sweep", Gated([this] { Sweep(); }));
  view.Bind("reset", [this] { ResetInterShow(); });
  ChallInter.key().K5State(KeyState::Ready, "挑战").OnClick(Gated([this] { DetermineChall(); }));
}

void TongTianShanFunction::StartState() {
  GenClass.CionGameOb().SetActive(true);
  GenClass.CionPicture(props::kBun);
  ChallCheckState();
}

void TongTianShanFunction::MountainShow() {
  for (int peak = 0; peak < battle::kPeaks; ++peak) {
    const bool left = peak % 2 == 0;
    // Peaks alternate sides and rise in equal steps: peak 0 stands at (-290, 0), peak 1 at (290,
    // 210) and peak 2 at (-290, 420).
    Node& entry = MountainParent.AddItem().SetPosition({left ? -kPeakAside : kPeakAside, kPeakRise * peak});
    entry.Get<Image>("rock").SetPicture(left ? "pve/mountain/peak-even" : "pve/mountain/peak-odd");
    entry.Get("facing").SetScale({left ? 1 : -1, 1});
    // The steps lead to the peak above, so the last peak has none.
    entry.Get("steps").SetActive(peak + 1 < battle::kPeaks);
    entry.Get<Image>("still").SetPicture("stills/" + PeakKeeper(peak).ToString());
    entry.Write("title", fmt::format("第{}峰", peak + 1));
    entry.Bind("peak", [this, peak] { ChallInterShow(peak); });
  }
}

void TongTianShanFunction::ChallCheckState() const {
  for (int peak = 0; peak < battle::kPeaks; ++peak) ChallCheckState2(peak);
  // After the last peak is cleared, TTSChallCheck is 15 and no such entry exists; the clamp then
  // scrolls to peak 14.
  MountainParent.ScrollTo(MountainParent.Child(std::clamp(data.TTSChallCheck, 0, battle::kPeaks - 1)));
  view.Write("sweep/height", MountainSweepHeight(data));
  ShowDot(view.Get("reset"), data.TTSFreeNum > 0);
}

// With TTSChallCheck at 4, peaks 0 to 3 are marked cleared, peak 4 can be pressed, and the rest
// are dimmed. Once all are cleared, no peak is enabled.
void TongTianShanFunction::ChallCheckState2(int peak) const {
  const Node& entry = MountainParent.Child(peak);
  const bool next = peak == data.TTSChallCheck;
  entry.Get<Button>("peak").SetEnabled(next);
  entry.Get("rock").SetTint(next ? Color{} : Color::Rgb(0xa8a8c8));
  entry.Get("cleared").SetActive(peak < data.TTSChallCheck);
  // Only the next peak's keeper is alive; the others are pictures.
  entry.Get("still").SetActive(!next);
  entry.Get("next").SetActive(next);
  if (next) entry.Get<Model>("keeper").RolePShow2(PeakKeeper(peak));
}

void TongTianShanFunction::ChallInterShow(int peak) {
  ChallInter.view.Get<Model>("opponent").RolePShow2(PeakKeeper(peak));
  ChallInter.Show(fmt::format("通天{}峰", peak + 1), PeakPower(peak, data.MainGrade),
                  battle::PeakReward(peak));
}

// The encounter names no peak, and the settlement advances TTSChallCheck by one. This fits the
// popup because ChallCheckState2 enables only the next peak. A defeat leaves the popup open for
// another try.
void TongTianShanFunction::DetermineChall() {
  GenClass.StartBattle({.encounter = battle::mode::Mountain{}, .settle = [this](const auto& result) {
                          if (result.victory) ChallInter.Close();
                          return ReceiveTongTianChall(GenClass, result);
                        }});
}

void TongTianShanFunction::Sweep() const {
  const auto granted = SendTongTianSweep(GenClass);
  if (Refused(granted)) return;
  GenClass.RewardIShow(*granted, {.iconsPerRow = 3});
  ChallCheckState();
}

// The text states the price of 200 in words, so it must be changed together with
// kMountainResetPrice. Whether the reset is free is decided again in SendTongTianReset when the
// player confirms.
void TongTianShanFunction::ResetInterShow() const {
  const bool free = data.TTSFreeNum > 0;
  GenClass.STipsIShow({.text = free ? "本次重置免费" : "重置消耗水晶200",
                       .price = free ? std::nullopt : std::optional(kMountainResetPrice),
                       .onOk = [this] {
                         if (!Refused(SendTongTianReset(GenClass))) ChallCheckState();
                       }});
}

}  // namespace veyloran::pve
