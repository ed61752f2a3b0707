// Robbery: a hero guards a pass for some hours, paid for in buns, and earns by the minute.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "hub/rules/player.h"

namespace veyloran::social {

inline constexpr std::array<std::string_view, 6> kPassNames{"御林关", "峰虎关", "洪霞关",
                                                            "东莫关", "天青关", "九霄关"};
inline constexpr int kPassCount = kPassNames.size();

// A run has one of three lengths, its option.
inline constexpr int kRobberyOptions = 3;
constexpr Hours RobberyDuration(int option) { return Hours(4 * (option + 1)); }
constexpr Prop RobberyPrice(int option) { return {props::kBun, 4000 * (option + 1)}; }

/// A hero's watch on a pass.
struct RobberyRun {
  DateTime start;
  int option = 0;
  HeroId guard;

  DateTime End() const { return start + RobberyDuration(option); }
  /// What the minutes guarded by `now` pay.
  PropList Takings(DateTime now) const;
  /// What a run that lasts to its end pays on top.
  Prop Fragments() const { return {PropId::Fragment(guard), option + 1}; }
};

enum class PassState { Locked, Idle, Running, Finished };

std::optional<RobberyRun> RunOnPass(const MainDataSave& data, int pass);
PassState PassStateAt(const MainDataSave& data, int pass, DateTime now);

Outcome<> ReceiveRobberyStart(Player& player, int pass, int option, std::optional<HeroId> guard);
/// Ends a pass's run: in full if its time is up, else early and without fragments. Gives what was granted,
/// which may be nothing.
Outcome<PropList> ReceiveRobberyEnd(Player& player, int pass);

}  // namespace veyloran::social
