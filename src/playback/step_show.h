#pragma once

#include "battle/steps.h"
#include "playback/battlefield.h"
#include "playback/effect.h"

namespace veyloran::playback {

enum class Immunity { Control, AllHarm };

/// Shows on a field what the steps of a battle say has happened: numbers, icons, marks, bars, deaths and
/// revivals. None of it takes up the playback's time. Make it a child of the field, so that it ends with it.
class StepShow : public Node {
 public:
  StepShow(Battlefield& field, const battle::BattleSetup& setup);

  /// Brings on every fighter of the setup.
  void RoleShowOE();
  void Show(const battle::Step& step);
  /// The mark of a pursuit or a counter-attack.
  void DeAndReShow(battle::Seat actor, battle::TurnKind kind);
  /// The mark of a fighter that something harmful has glanced off. No rule asks for it.
  void ImmuneShow(battle::Seat on, Immunity kind);
  /// Jumps to the end: the bars show that HP, and those without any fall.
  void EndRoleShow(const battle::PerSeat<double>& endHp, const battle::PerSeat<battle::Vitals>& last);

 private:
  /// Spaces out things that one fighter gets in a row.
  struct Stagger {
    double Next(battle::Seat seat);

    std::optional<battle::Seat> last;
    double delay = 0;
  };
  /// A column of readouts on one fighter. When it is full, the newest takes the place of the oldest.
  struct Column {
    struct Shape {
      Vec2 first;  ///< on the field
      Vec2 step;
      size_t rows;
    };
    /// Takes in a readout and gives its place.
    Vec2 Add(Node& readout, const Shape& shape);

    std::vector<Handle<>> readouts;
  };
  /// An attribute mark that the current step has given.
  struct DueMark {
    battle::Stat stat;
    bool up;
  };
  struct StateLook;

  void Show(const battle::HitNumber& number);
  void Show(const battle::EffectNumber& number);
  void Show(battle::ControlIcon icon);
  void Show(battle::WoundIcon icon);
  void Show(battle::GuardIcon icon);
  /// A step shows like marks of a fighter as one. They stand over its name two at a time, and each waits for
  /// the one two before it to fade, however many steps they come from.
  void Show(battle::AttributeMark mark);
  void Show(battle::Death death);
  void Show(battle::Revival revival);

  /// Over the fighter's name, and higher while marks stand there.
  void ShowNumber(battle::Seat on, battle::NumberType type, double value);
  /// From a fighter's position to just above its name.
  Vec2 OverThePlate(battle::Seat seat) const;
  bool MarksShowing(battle::Seat seat) const;
  void ShowState(battle::Seat on, const StateLook& look);
  void BloodProgressShow(battle::Seat seat);
  void NumberShown(battle::Seat seat, battle::NumberType type);
  void ShowBars(battle::Seat seat);
  /// A step plays each sound once, however many fighters it concerns.
  void Sound(std::string_view id);

  Battlefield& field_;
  const battle::BattleSetup setup_;
  battle::PerSeat<battle::Vitals> vitals_;
  battle::PerSeat<int> pendingNumbers_;  ///< An HP bar waits for these.
  /// When the marks of each fighter appear, in stage time; only the last two matter.
  battle::PerSeat<std::vector<double>> markTimes_;
  battle::PerSeat<Column> marks_;

  /// What the current step has shown so far.
  struct Shown {
    Stagger numbers, marks;
    battle::PerSeat<Column> figures, icons;  ///< of numbers, and of state icons
    battle::PerSeat<std::vector<DueMark>> dueMarks;
    std::vector<std::string_view> sounds;
  } shown_;
};

}  // namespace veyloran::playback
