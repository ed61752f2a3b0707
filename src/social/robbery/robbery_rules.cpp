/*
 * Keeps a run as three entries per pass in the record: start, option and guard. `RunOnPass`
 * assembles them, and a missing start means no run; the state, the takings and the end all follow
 * from that and the current time. Starting writes the three entries, and ending clears them.
 */
#include "social/robbery/robbery_rules.h"

#include <algorithm>

namespace veyloran::social {

PropList RobberyRun::Takings(DateTime now) const {
  // The clamp stops pay at the end and gives zero for a clock set before the start. Full minutes
  // count: a finished 4-hour run has 240 and pays 480 experience, 2400 gold, 24 souls and 12
  // crystals.
  const std::int64_t minutes = std::chrono::floor<Minutes>(std::clamp(now, start, End()) - start).count();
  return PropList{{props::kPlayerExperience, 2 * minutes},
                  {props::kGold, 10 * minutes},
                  {props::kSoul, minutes / 10},
                  {props::kCrystal, minutes / 20}}
      .WithoutZeros();
}

std::optional<RobberyRun> RunOnPass(const MainDataSave& data, int pass) {
  const auto start = data.RobberyNowTime.at(pass);
  if (!start) return std::nullopt;
  // An option outside the range is clamped, as it sets the run's length and fragments.
  return RobberyRun{*start, std::clamp(data.RobberySwitchT[pass], 0, kRobberyOptions - 1),
                    data.RobberyRole[pass].value_or(HeroId{})};
}

PassState PassStateAt(const MainDataSave& data, int pass, DateTime now) {
  // The level is tested first, so a pass above the player's level reads as locked whatever its
  // entries hold.
  if (data.MainGrade < LocalData::RobberyGrade.at(pass)) return PassState::Locked;
  const auto run = RunOnPass(data, pass);
  if (!run) return PassState::Idle;
  return now < run->End() ? PassState::Running : PassState::Finished;
}

Outcome<> ReceiveRobberyStart(Player& player, int pass, int option, std::optional<HeroId> guard) {
  MainDataSave& data = player.data;
  const DateTime now = player.clock.Now();
  if (PassStateAt(data, pass, now) != PassState::Idle) return Refusal{};
  if (!guard) return Refusal{"请选择人物"};
  if (!player.Has(RobberyPrice(option))) return Refusal{"馒头不足"};
  data.RobberyNowTime[pass] = now.WholeSecond();
  data.RobberySwitchT[pass] = option;
  data.RobberyRole[pass] = guard;
  player.Spend({RobberyPrice(option)});
  player.XMLFun.UpateM5({Main5::Robbery});
  return {};
}

Outcome<PropList> ReceiveRobberyEnd(Player& player, int pass) {
  MainDataSave& data = player.data;
  const auto run = RunOnPass(data, pass);
  if (!run) return Refusal{};
  const DateTime now = player.clock.Now();
  PropList reward = run->Takings(now);
  // The exact end counts as finished, matching `PassStateAt`.
  if (now >= run->End()) reward += run->Fragments();
  // `run` is a copy, so clearing the entries does not touch the reward. A second call would find
  // no run and be refused.
  data.RobberyNowTime[pass].reset();
  data.RobberySwitchT[pass] = -1;
  data.RobberyRole[pass].reset();
  if (!reward.empty()) reward = player.SaveAllXmlG(reward, {}, GrantType::WithHeroes);
  player.XMLFun.UpateM5({Main5::Robbery});
  return reward;
}

}  // namespace veyloran::social
