/*
 * Shows the idle window as it fills and plays out what a claim or an acceleration brings. Both
 * keys hand their outcome to EffectShow, which starts the rain of rewards; a timer then leads to
 * InvokeEffect, which lists them, and closing that list may lead to OfferChase. The claim and
 * accelerate keys stay disabled from the start of the rain until it is cleared. The amounts and
 * refusals come from the idle rules, and this class only draws them.
 */
#include "pve/idle/idle_panel.h"

#include "hub/rules/countdown.h"
#include "hub/rules/mode_dots.h"

namespace veyloran::pve {
namespace {

constexpr double kRainSeconds = 3;
constexpr Rect kRainStart{{-550, 200}, {500, 500}};

}  // namespace

HangUpFunction::HangUpFunction(Site site) : AdventureAnnex(site) {
  view.Bind("preview", [this] { RewardPreviewShow(); });
  claim_.OnClick(Gated([this] { EffectShow(ClaimIdleRewards(GenClass)); }));
  accelerate_.OnClick([this] { DetermineOnyKey(); });
  smelting_.OnClick([this] { SmeltingShow(); });
  view.OnFrame([this](float) { HUpProgress(); });
}

// The rates and the smelting key are drawn here because they don't depend on the clock. The
// progress is drawn too, so that it is right before the first frame callback.
void HangUpFunction::StartState() {
  AdventureAnnex::StartState();
  Profit();
  HUpProgress();
  SmeltingKey();
}

void HangUpFunction::Profit() const {
  view.Write("stage/title", fmt::format("{}关卡", data.AdvenCheckpoint));
  view.Get("rates").Fill(IdleRates(data), [](const Node& row, const Prop& rate) {
    row.Get<PropIcon>("item").Show(rate.id);
    row.Write("rate", fmt::format("{}/分钟", rate.count));
  });
}

void HangUpFunction::HUpProgress() const {
  const int percent = IdlePercent(GenClass);
  const bool full = RDD2_1_1(GenClass);
  progress_.SetProgress(percent, 100).SetText(fmt::format("{}%", percent));
  countdown_.SetText(full ? "00:00:00" : ActivityTime(GenClass.clock.Now(), data.HangUpEnd));
  ShowDot(claim_, full);
  ShowDot(accelerate_, RDD2_1_0(GenClass));
}

void HangUpFunction::SmeltingKey() const {
  const bool on = data.HangUpIsEQ != 0;
  smelting_.K5State(on ? KeyState::Ready : KeyState::Marked, on ? "开启熔炼" : "关闭熔炼");
}

void HangUpFunction::RewardPreviewShow() const {
  using namespace props;
  ShownProps preview;
  for (const PropId id : {kPlayerExperience, kGold, kBun, kFortuneScroll, HeroFood(1)})
    preview.entries.push_back({id, "???"});
  GenClass.RewardIShow(preview);
}

void HangUpFunction::DetermineOnyKey() {
  const int left = IdleAccelerationsLeft(data);
  // With nothing left, the tip has no price and no confirm action.
  if (left <= 0) return GenClass.STipsIShow({.text = "本日加速已用完"});
  // The count and price are those at the time the question opens. AccelerateIdleRewards checks and
  // prices again on confirmation, so a stale question can't overdraw the tries.
  GenClass.STipsIShow({.text = fmt::format("是否一键加速，每次加速两小时。\n本日剩余次数: {}", left),
                       .price = IdleAccelerationPrice(data),
                       .onOk = Gated([this] { EffectShow(AccelerateIdleRewards(GenClass)); })});
}

void HangUpFunction::SmeltingShow() {
  const char* state = data.HangUpIsEQ != 0 ? "现在是开启状态" : "现在是关闭状态";
  GenClass.STipsIShow({.text = fmt::format("是否将装备自动熔炼成装备币\n{}", state), .onOk = [this] {
                         ToggleIdleSmelting(GenClass);
                         SmeltingKey();
                       }});
}

void HangUpFunction::EffectShow(const Outcome<IdleHaul>& haul) {
  if (Refused(haul)) return;
  // Comes after the refusal check, since only InvokeEffect enables the keys again and a refused
  // outcome never gets that far.
  EnableKeys(false);
  GenClass.PlaySound("coin");
  view.Get("cauldron").Play("pve#brim");
  Random& random = view.stage().random();
  EffectParent.Fill(haul->granted, [&random](Node& drop, const Prop& prop) {
    drop.SetPosition(
        {random.Range(kRainStart.min.x, kRainStart.max.x), random.Range(kRainStart.min.y, kRainStart.max.y)});
    drop.Get<Image>("icon").SetPicture(LocalData::AllProp(prop.id));
  });
  // The haul is captured by value: `haul` is a reference to the caller's temporary, which is gone
  // long before the timer fires.
  view.After(kRainSeconds, [this, haul = *haul] { InvokeEffect(haul); });
}

void HangUpFunction::InvokeEffect(const IdleHaul& haul) const {
  EffectParent.Clear();
  EnableKeys(true);
  // Only the flag is kept for the closing callback, so it doesn't depend on the haul's lifetime.
  GenClass.RewardIShow(haul.granted, {.onClose = [this, found = haul.fugitives > 0] {
                         if (found) OfferChase();
                       }});
}

void HangUpFunction::OfferChase() const {
  // A player who has gone on to a fight in the meantime is not called away from it.
  const WindowCode current = GenClass.AllGain.JionName;
  if (current != WindowCode::Formation && current != WindowCode::Battle)
    GenClass.STipsIShow({.text = "发现追捕逃犯是否立即前往", .onOk = Opens(WindowCode::Chase)});
}

void HangUpFunction::EnableKeys(bool enabled) const {
  claim_.SetEnabled(enabled);
  accelerate_.SetEnabled(enabled);
}

}  // namespace veyloran::pve
