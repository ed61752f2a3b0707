/*
 * Runs one pass's pop-up, which is reused for whichever pass is opened. `RobberyInterfaceState`
 * reads the record and draws either the set-up or the run in progress, and is called again when a
 * guard is picked or the countdown ends. The action key starts or ends a run through the robbery
 * rules; on success the pop-up closes and `changed_` lets its owner redraw.
 */
#include "social/robbery/pass_popup.h"

#include <fmt/format.h>

namespace veyloran::social {

PassPopup::PassPopup(Site site, Action changed) : LightPopup(site), changed_(std::move(changed)) {
  for (int option = 0; option < kRobberyOptions; ++option) {
    auto& choice =
        options_.Child<Toggle>(option).SetText(fmt::format("{}小时", RobberyDuration(option).count()));
    choice.Get<CostLabel>("price").Show(RobberyPrice(option));
  }
  view.Bind("add-hero", [this] { ImplementShow(); });
  action_.OnClick([this] { SwitchKey(); });
}

void PassPopup::RobberyInterfaceShow(int pass) {
  ReceiveNum = pass;
  // A guard picked earlier, perhaps for another pass, must not carry over.
  picked_.reset();
  options_.Select(0);
  view.Write("title", kPassNames.at(pass));
  view.Get<Image>("gate").SetPicture(fmt::format("social/robbery/pass-{}", pass));
  RobberyInterfaceState();
  Open();
}

void PassPopup::RobberyInterfaceState() {
  const auto run = RunOnPass(data, ReceiveNum);
  // A run's recorded guard takes precedence over the local pick, which matters only during set-up.
  const auto guard = run ? run->guard : picked_;
  auto& model = view.Get<Model>("guard");
  model.SetActive(guard.has_value());
  if (guard) model.RolePShow(*guard, data.Hero(*guard));
  view.Get("add-hero").SetActive(!guard);
  options_.SetActive(!run);
  view.Get("travellers").SetActive(run.has_value());
  view.Get("bonus").SetActive(run.has_value());
  if (run) return DrawRun(*run);
  DrawSetUp();
}

void PassPopup::DrawSetUp() const {
  // The countdown may still be running from a pass shown before.
  view.Get<Countdown>("left").Stop();
  view.Write("state/label", "开始劫道");
  view.Write("takings-heading/label", "劫道预览");
  view.Write("lower-heading/label", "选择拦劫时间");
  view.Get<PropIcons>("takings").Show({{props::kPlayerExperience, "较多"},
                                       {props::kGold, "较多"},
                                       {props::kSoul, "一般"},
                                       {props::kCrystal, "少量"}});
  view.Get("no-takings").SetActive(false);
  action_.SetText("开始劫道");
}

void PassPopup::DrawRun(const RobberyRun& run) {
  const DateTime now = GenClass.clock.Now();
  const bool running = now < run.End();
  auto& left = view.Get<Countdown>("left");
  left.Stop();
  // At the end the callback redraws everything, which turns the key from ending early to
  // collecting. Until then the takings stay as they were when drawn.
  if (running) left.Run(run.End(), "剩余 ", [this] { RobberyInterfaceState(); });
  view.Write("state/label", running ? "守道中" : "结束守道");
  view.Write("takings-heading/label", "劫道奖励");
  view.Write("lower-heading/label", "碎片奖励");
  const PropList takings = run.Takings(now);
  view.Get<PropIcons>("takings").Show(takings);
  view.Get("no-takings").SetActive(takings.empty());
  view.Get<PropIcon>("fragments").Show(run.Fragments());
  action_.SetText(running ? "提前结束" : "领取奖励");
}

void PassPopup::ImplementShow() {
  GenClass.PickHero({.title = "选择人物",
                     .heroes = data.OwnedHeroes(),
                     .noChoiceTip = "请选择人物",
                     .onOk = [this](HeroId hero) {
                       // The pick stays in this pop-up; the record gets the guard only when the
                       // run starts.
                       picked_ = hero;
                       RobberyInterfaceState();
                     }});
}

void PassPopup::SwitchKey() {
  const Action end = Gated([this] { SendRobberyEnd(); });
  // The state is read at the click, not taken from the drawing, so a run that has just finished
  // skips the question about ending early.
  const PassState state = PassStateAt(data, ReceiveNum, GenClass.clock.Now());
  if (state == PassState::Running) return GenClass.STipsIShow({.text = "是否提前结束", .onOk = end});
  if (state == PassState::Finished) return end();
  // A refusal, such as for a missing guard or too few buns, leaves the pop-up open with its
  // choices intact.
  if (Refused(ReceiveRobberyStart(GenClass, ReceiveNum, options_.UseNum(), picked_))) return;
  GenClass.PlaySound("drum");
  Close();
  changed_();
}

void PassPopup::SendRobberyEnd() {
  const auto paid = ReceiveRobberyEnd(GenClass, ReceiveNum);
  if (Refused(paid)) return;
  Close();
  changed_();
  // A run ended within its first minute pays nothing, so there is no reward to show.
  if (!paid->empty()) GenClass.RewardIShow(*paid);
}

}  // namespace veyloran::social
