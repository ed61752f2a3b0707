/*
 * Decides when an advert may be watched and what it counts for. The viewer's three ways to watch
 * all pass the pause in `ShowAdSG`, but just `ShowAd` tests the daily limit. The two that count go
 * on to `EndAd`, which raises the counters, pays the rewards and reports to the ranking and the
 * daily tasks.
 */
#include "economy/adverts/advert_rules.h"

#include <fmt/format.h>

#include "economy/common/advert_debt.h"
#include "hub/rules/countdown.h"

namespace veyloran::economy {
namespace {

constexpr Seconds kPause{1};
constexpr int kVipExperiencePerAdvert = 10;

}  // namespace

Outcome<int> AdvertsToAskFor(const MainDataSave& data, int wanted) {
  if (wanted <= 0) return Refusal{"当前观看任务已结束"};
  auto left = AdvertsLeftToday(data);
  if (!left) return left;
  // With 5 wanted and 3 left today, the prompt asks for 3.
  return std::min(wanted, *left);
}

void ChooseRewardMultiplier(MainDataSave& data, int multiplier) {
  data.AllRewardNum = multiplier;
  data.AllRewardNum2 = RewardN;
}

Outcome<> AdvertViewer::ShowAd() {
  // Tested before the pause, so a refusal here doesn't move `NextTime`.
  if (!AdvertsLeftToday(player_.data)) return Refusal{"今日观看已到达最大数量"};
  if (auto shown = ShowAdSG(); !shown) return shown;
  EndAd();
  return {};
}

Outcome<> AdvertViewer::ShowAd2() {
  if (auto shown = ShowAdSG(); !shown) return shown;
  // Comes after the pause check, so a refused advert leaves the multiplier unchanged.
  ChooseRewardMultiplier(player_.data, 2);
  EndAd();
  return {};
}

Outcome<> AdvertViewer::ShowAdSG() {
  const DateTime now = player_.clock.Now();
  if (NextTime > now) {
    const TimeParts left = TimeFn(now, NextTime);
    return Refusal{fmt::format("距离下次观看还有: {}秒", left.minutes * 60 + left.seconds)};
  }
  NextTime = now + kPause;
  return {};
}

void AdvertViewer::EndAd() {
  ++player_.data.MaxDAd;
  ++player_.data.MaxHAd;
  player_.SaveAllXml({{props::kAdCoin, 1}, {props::kVipExperience, kVipExperiencePerAdvert}});
  player_.SevenRankS(RankingScore::Adverts);
  player_.XMLFun.UpateM0({Main0::MainIn, Main0::RC});
  player_.DailyTaskS(DailyTask::WatchAdvert);
  PCardAd1();
}

void AdvertViewer::PCardAd1() {
  MainDataSave& data = player_.data;
  // Kept for comparison, so the group is marked only if some card's count went up.
  const auto before = data.PCardAd2;
  for (size_t card = 0; card < data.PCardAd2.size(); ++card) {
    const auto& end = data.PCardEndTime23[card];
    if (!end || *end < player_.clock.Now()) ++data.PCardAd2[card];
  }
  if (data.PCardAd2 != before) player_.XMLFun.UpateM6({Main6::PrivilegeCard});
}

}  // namespace veyloran::economy
