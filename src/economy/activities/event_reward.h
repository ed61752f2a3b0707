#pragma once

#include "economy/common/advert_debt.h"

namespace veyloran::economy {

/// A reward of an event, paid once when some count has reached its need.
struct EventReward {
  PropList prizes;
  std::int64_t progress = 0;
  std::int64_t need = 0;
  bool claimed = false;

  bool reached() const { return progress >= need; }
  bool claimable() const { return reached() && !claimed; }
};
using EventRewards = std::vector<EventReward>;

/// A ladder of rewards that all go by one count; rung n needs `need(n)`.
template <typename Prizes, typename Need>
EventRewards RewardLadder(const Prizes& prizes, std::span<const bool> claimed, std::int64_t progress,
                          Need need) {
  EventRewards rungs;
  for (int rung = 0; rung < std::ssize(prizes); ++rung)
    rungs.push_back({prizes[rung], progress, need(rung), claimed[rung]});
  return rungs;
}

/// A table of the game's own prop lists.
std::vector<PropList> PrizeTable(std::initializer_list<std::string_view> texts);

/// Sets the reward's flag in the record, grants its prizes, which it gives, and saves the event's group.
Outcome<PropList> ClaimEventReward(Player& player, const EventReward& reward, bool& claimed, Main7 group);
/// The same for an event that wants its adverts watched first.
Outcome<PropList> ClaimEventReward(Player& player, const EventReward& reward, bool& claimed,
                                   const AdvertDebt& debt);

/// How many draws one press of a game of chance makes.
enum class Draws { One = 1, Ten = 10 };
constexpr int CountOf(Draws draws) { return static_cast<int>(draws); }
/// What the lucky draw and the slot machine take.
constexpr Prop CrystalPriceOf(Draws draws) { return {props::kCrystal, draws == Draws::One ? 100 : 900}; }
inline constexpr const char* kTooFewCrystals = "钻石不足";

}  // namespace veyloran::economy
