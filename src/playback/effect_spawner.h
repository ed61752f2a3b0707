#pragma once

#include "playback/fighter.h"

namespace veyloran::playback {

/// Places an actor's effects on the field, sized and mirrored for it. Its dice are the stage's, never a
/// rule's.
class EffectPublic {
 public:
  /// Seconds that an effect aimed at something is in the air.
  static constexpr double kFlight = 0.28;

  explicit EffectPublic(const BattleM& actor) : actor_(actor), field_(actor.field()) {}

  void Spawn(const EffectEvent& event) const;

 private:
  /// `facing` is 1 to show the template as drawn and -1 to mirror it; a charm mirrors it again.
  Node& Place(std::string_view look, Vec2 position, float facing) const;
  /// Where an effect must be for its floor to lie at the feet of a fighter of that bulk.
  Vec2 Grounded(Vec2 position, float bulk) const;
  void OwnArms(std::string_view look) const;
  void SeveralEff(std::string_view look) const;
  void SeveralEff2(std::string_view look) const;

  const BattleM& actor_;
  Battlefield& field_;
};

}  // namespace veyloran::playback
