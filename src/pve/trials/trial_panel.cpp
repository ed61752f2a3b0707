/*
 * Shows one kind of trial as a row of level cards and turns a click into a sweep or a battle. The
 * constructor builds the cards once; a switch of kind redraws them from the save, and each frame
 * rescales them. A won level is swept at once, while the next level goes to a battle that is
 * settled through a callback.
 */
#include "pve/trials/trial_panel.h"

#include "battle/rewards.h"
#include "pve/trials/trial_rules.h"

namespace veyloran::pve {
namespace {

constexpr int RecommendedCV = 1000;
// Levels 0 to 2 share scene 0, levels 3 to 5 scene 1.
constexpr int kLevelsPerScene = 3;
constexpr float kShrinkDistance = 2600;  ///< from the middle, at which a card would be nothing

}  // namespace

ExperimentFunction::ExperimentFunction(Site site) : Panel(site) {
  for (int level = 0; level < battle::kTrialLevels; ++level) {
    const Node& card = row_.AddItem();
    card.Write("title", fmt::format("试炼【{}】", level));
    card.Write("power", RecommendedCV);
    card.Write("lock/label", fmt::format("玩家{}级解锁", TrialUnlockLevel(level)));
    card.Bind("go", Gated([this, level] { ClickCSData(level); }));
  }
  SwitchKey.OnSelect([this](int) { ExperimentSwitch(); });
  view.OnFrame([this](float) { ChallengaBarMoveState(); });
}

void ExperimentFunction::StartState() { ExperimentSwitch(); }

void ExperimentFunction::CloseState() {
  // The chosen kind is kept while the formation window is opening; otherwise the selection goes
  // back to kind 0.
  if (!GenClass.AllGain.IsOpening(WindowCode::Formation)) SwitchKey.Select(0);
}

void ExperimentFunction::ExperimentSwitch() const {
  const int kind = PageNum();
  for (int level = 0; level < battle::kTrialLevels; ++level) DrawCard({kind, level});
  ShowCounter(view.Get("sweeps"), data.ExperChallNum[kind], kTrialDailySweeps);
  // Once all levels are won the checkpoint equals kTrialLevels, which has no card, so the clamp
  // picks the last one.
  row_.ScrollTo(row_.Child(std::clamp(data.ExperCheckpoint[kind], 0, battle::kTrialLevels - 1)));
  ChallengaBarMoveState();
}

void ExperimentFunction::DrawCard(battle::mode::Trial trial) const {
  const Node& card = row_.Child(trial.level);
  const Prop reward = battle::TrialReward(trial)[0];
  const bool won = IsTrialWon(data, trial);
  card.Get<Image>("scene").SetPicture(
      fmt::format("pve/trials/scene-{}-{}", trial.kind, trial.level / kLevelsPerScene));
  card.Get<Image>("prize").SetPicture(LocalData::AllProp(reward.id));
  card.Get<PropIcon>("reward").Show(reward);
  card.Get<ClaimKey>("go").K5State(won ? KeyState::Marked : KeyState::Ready, won ? "扫荡" : "挑战");
  card.Get("lock").SetActive(data.MainGrade < TrialUnlockLevel(trial.level));
}

void ExperimentFunction::ChallengaBarMoveState() const {
  for (const Node* slot : row_.children()) {
    const float distance = std::abs(slot->ScreenPosition().x - row_.ScreenPosition().x);
    // At 650 from the middle the scale is 1 - 650 / 2600 = 0.75; beyond the row's width a card
    // shrinks no further.
    slot->Child(0).SetScale(1 - std::min(distance, row_.size().x) / kShrinkDistance);
  }
}

void ExperimentFunction::ClickCSData(int level) {
  const battle::mode::Trial trial{PageNum(), level};
  if (IsTrialWon(data, trial)) {
    const auto granted = SendExperimentSweep(GenClass, trial);
    if (Refused(granted)) return;
    GenClass.ReceivePropShow(*granted);
    return ExperimentSwitch();
  }
  if (Refused(CanChallengeTrial(data, trial))) return;
  // Captures the trial by value, since the fight can be settled after this method has returned.
  GenClass.StartBattle({.encounter = trial, .settle = [this, trial](const auto& result) {
                          return ReceiveExperimentChalleng(GenClass, trial.kind, result);
                        }});
}

}  // namespace veyloran::pve
