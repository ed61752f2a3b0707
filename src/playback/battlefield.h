#pragma once

#include "battle/battle_record.h"
#include "platform/scene/node.h"

namespace veyloran::playback {

class BattleM;

/// From a hero's middle, which is its position on the field, down to its feet.
inline constexpr float kHalfHeight = 90;
/// Drawing orders on the field; fighters at rest lie between 0 and the actor.
inline constexpr int kGroundOrder = -1, kActorOrder = 50;

/// 1 for the side that faces right, -1 for the other.
constexpr float Facing(battle::Side side) { return side == battle::Side::Own ? 1 : -1; }

/// The ground of a battle with its fighters and effects. Whatever is under way on it ends with it.
class Battlefield : public Node {
 public:
  explicit Battlefield(Stage& stage);

  void MapShow(int map);
  /// Puts a hero or a boss on its seat, in place of whoever is left there.
  BattleM& RoleShowHanle(battle::Seat seat, const battle::FighterSetup& setup);
  /// The fighter on a seat; null when the seat is empty or the fallen has faded.
  BattleM* SaveBM(battle::Seat seat) const;

  /// Where the fighter of a seat stands at rest.
  Vec2 PVector(battle::Seat seat) const;
  /// Where an attacker faces that fighter.
  Vec2 PVector2(battle::Seat seat) const;
  /// How much larger than a hero the fighter of a seat is.
  float Bulk(battle::Seat seat) const { return std::max(bulks_[seat], 1.F); }
  static constexpr Vec2 kCentre{0, -70};

  /// The layer of fighters and effects.
  Node& SkillEffect() const { return world_; }
  /// The layer of shadows and auras, under the fighters, and that of names and bars, over the effects.
  Node& ground() const { return ground_; }
  Node& plates() const { return plates_; }
  /// The layer of numbers, icons and marks.
  Node& readouts() const { return readouts_; }

  /// Darkens all but the actor and its targets for the length of an ultimate, and sweeps its banner across.
  void Herald(battle::Seat actor, const battle::Targets& targets);
  /// Shakes the view; a `heavy` blow also makes it flash.
  void Jolt(bool heavy);

 private:
  Node& view_;
  Node& ground_;
  Node& world_;
  Node& plates_;
  Node& readouts_;
  battle::PerSeat<Handle<BattleM>> fighters_;
  battle::PerSeat<float> bulks_;
};

}  // namespace veyloran::playback
