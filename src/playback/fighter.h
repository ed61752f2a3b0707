#pragma once

#include "battle/steps.h"
#include "playback/battlefield.h"
#include "playback/role_scripts.h"

namespace veyloran {
class Figure;
class Image;
}  // namespace veyloran

namespace veyloran::playback {

/// Plays a model's ultimate outside a battle: the motion and the sound, without effects.
void PlayInDisplay(Figure& figure, HeroId model);

/// A fighter on the field: its model, name and bars. It walks, strikes, flinches and falls, and decides
/// nothing.
class BattleM : public Node {
 public:
  BattleM(Battlefield& field, battle::Seat seat, const battle::FighterSetup& setup);

  Battlefield& field() const { return field_; }
  battle::Seat seat() const { return seat_; }
  HeroLook look() const { return look_; }
  const RoleScript& script() const { return ScriptOf(look_.hero); }
  Figure& figure() const { return figure_; }
  /// Takes its rest position.
  void SavePosition(Vec2 position);

  /// Walks to its place of attack if the action has one, plays the clip and walks back, then calls `done`.
  /// An action that the model does not have is done at once.
  void Perform(battle::Action action, const battle::Targets& targets, Action done);
  /// Turns it against its own side until the end of its next action.
  void IsCharmShow();
  /// -1 while it is turned so, else 1.
  float IsCharm() const { return charmed_ ? -1 : 1; }
  /// The main targets of its current action.
  const battle::Targets& AttackObject() const { return targets_; }

  /// Dims for the length of another's ultimate.
  void StandBack();
  /// Turns faint, name and bars unseen, while an attacker stands where it would cover it; or comes back.
  void MakeRoom(bool faint) { faint_ = faint; }
  bool faint() const { return faint_; }
  /// Flinches under a blow that shows `hitEffect`.
  void Beaten(std::string_view hitEffect, Tincture tincture);
  /// Falls, and is destroyed at the end of the clip.
  void DeathRoleAmima();
  bool dying() const { return dying_; }
  /// Leaves the field, with its shadow, name and bars.
  void IsDeathShow();

  /// Its name and bars.
  Node& plate() const { return plate_; }
  /// From its position up to just above its name, where readouts start.
  Vec2 OverThePlate() const;
  void BloodProgressShow(const battle::Vitals& vitals);
  void EnergyProgressShow(int energy);

 private:
  void PlayClip(std::string_view name);
  void OnEvent(const std::string& event);
  void OnBeat(Beat beat);
  void MoveStart();
  void MoveEnd();
  /// Where it stands to strike its first target, or before another target that is in the way.
  Vec2 EndPosition() const;
  /// `spin` is in degrees, for models that somersault.
  void Walk(Vec2 to, float spin, Action arrived);
  void CAnimation();
  void RoleHit();
  void HitRole();
  void BattleStateHandle();
  /// Lifts the actor above the others, or puts it back in its row.
  void SpriteOrder(bool raised);
  /// It is spread over three layers of the field, so that like things are drawn together.
  std::array<Node*, 3> Layers() { return {&footing_, &plate_, this}; }
  /// Brings the weapon in front of the body for a swing, and puts it back.
  void SpOrder();
  void SpOrder2();
  void Place(Vec2 position);
  void Face();
  void Follow(float seconds);
  /// A blow throws a fighter back and a swing reaches out: at the screen's edge it gives way inwards instead,
  /// with its shadow.
  void KeepOnScreen();

  Battlefield& field_;
  const battle::Seat seat_;
  const HeroLook look_;
  Node& footing_;  ///< shadow and aura
  Node& plate_;
  Node& holder_;
  Figure& figure_;
  Node& shadow_;
  Image& blood_;
  Image& lostBlood_;  ///< trails behind the HP bar
  Handle<> root_;     ///< the figure's root bone
  Vec2 InitialPosition{};
  battle::Action action_ = battle::Action::Normal;
  battle::Targets targets_;
  Action done_;
  std::string_view hitEffect_;
  Tincture hitTincture_;
  Beat beat_ = Gather;
  bool charmed_ = false;
  bool dying_ = false;
  bool faint_ = false;
  float presence_ = 1;  ///< falls to 0 while it is faint
};

}  // namespace veyloran::playback
