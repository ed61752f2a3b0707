#pragma once

#include "battle/fight.h"
#include "playback/step_show.h"

namespace veyloran::playback {

/// Acts out the steps of one battle on a field of its own, one after another. Destroying it stops everything.
class Playback : public Node {
 public:
  struct Listeners {
    std::function<void(int round)> roundBegan;
    Action ended;  ///< The result is due.
  };

  Playback(Stage& stage, const battle::BattleRecord& record, LineUp lineUp);

  void StartGame(Listeners listeners);
  /// Jumps to the end as soon as the current clip is over.
  void SkipShow() { IsSkip = true; }
  /// Takes no further step; numbers and effects run out.
  void Halt() { StopRoutines(); }
  Battlefield& field() const { return field_; }

 private:
  Routine Run();
  Routine SkillFunction(battle::Turn turn);
  Routine SkipHandel();
  /// Shows the entrance of both celestial spirits. False when neither side has one.
  bool CelesEffecrShow();

  const battle::BattleSetup setup_;
  const battle::PerSeat<double> endHp_;
  const battle::Replayed replay_;
  Battlefield& field_;
  StepShow& show_;
  Listeners listeners_;
  bool IsSkip = false;
  bool performing_ = false;
};

}  // namespace veyloran::playback
