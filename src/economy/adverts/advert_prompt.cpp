/*
 * Runs a single advert prompt in two modes, built once and reused. Opening it stores one action
 * for a counted advert and one for the closing, and both keys end in `CloseKey`, which runs the
 * second. In double-reward mode, a watched advert sets the multiplier to 2 through the viewer, and
 * declining sets it to 1.
 */
#include "economy/adverts/advert_prompt.h"

#include <fmt/format.h>

#include <utility>

namespace veyloran::economy {

AdvertFun::AdvertFun(GeneralClass& hub) : GenClass(hub), viewer_(hub) {
  hub.doubleRewardDue.Connect([this](Action next, Vec2 position) { NumShow2(std::move(next), position); });
}

void AdvertFun::NumShow(int adverts, Action counted, Action closed, Vec2 position) {
  const auto asked = AdvertsToAskFor(GenClass.data, adverts);
  // A refusal returns before the actions are stored, so neither of them runs.
  if (!asked) return GenClass.TipsFS(asked.refusal());
  Reduce = std::move(counted);
  CloseS = std::move(closed);
  Open(Mode::Task, fmt::format("再观看 {}次广告\n可完成任务", *asked), position);
}

void AdvertFun::NumShow2(Action next, Vec2 position) {
  // Drops the action of an earlier task prompt, which `OneKeyG` would otherwise run after this
  // advert.
  Reduce = {};
  CloseS = std::move(next);
  Open(Mode::DoubleReward,
       fmt::format("观看广告 在接下来的{0}次\n副本 任务等奖励中 可获得2倍奖励\n\n"
                   "关闭观看 者在接下来的{0}次\n副本 任务等奖励中 只能获得正常奖励",
                   RewardN),
       position);
}

void AdvertFun::NumShowSG(const Action& watched) {
  if (const auto shown = viewer_.ShowAdSG(); !shown) return GenClass.TipsFS(shown.refusal());
  if (watched) watched();
}

void AdvertFun::Open(Mode mode, std::string_view text, Vec2 position) {
  if (view_ == nullptr) {
    view_ = &GenClass.scene.Get("FunctionInterface").Instantiate("economy/advert-prompt");
    view_->Bind("watch", [this] { OneKeyG(); });
    view_->Bind("cancel", [this] { CloseKeyG(); });
  }
  SCType = mode;
  view_->SetPosition(position).SetActive(true).Write("prompt", text);
}

void AdvertFun::OneKeyG() {
  const auto watched = SCType == Mode::Task ? viewer_.ShowAd() : viewer_.ShowAd2();
  if (!watched) {
    GenClass.TipsFS(watched.refusal());
  } else if (Reduce) {
    Reduce();
  }
  // Reached after a refusal too, so the closing action runs even if no advert was watched.
  CloseKey();
}

void AdvertFun::CloseKeyG() {
  if (SCType == Mode::DoubleReward) ChooseRewardMultiplier(GenClass.data, 1);
  CloseKey();
}

void AdvertFun::CloseKey() {
  view_->SetActive(false);
  // `CloseS` is emptied before the call, so the action may open the prompt again without its new
  // action being lost.
  if (const Action closed = std::exchange(CloseS, {})) closed();
}

}  // namespace veyloran::economy
