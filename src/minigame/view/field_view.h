#pragma once

#include "minigame/rules/main_sg.h"
#include "minigame/view/meadow.h"
#include "minigame/view/puppet.h"

namespace veyloran::minigame {

/// Shows the field and all on it. It only reads the game.
class FieldView {
 public:
  FieldView(Node& parent, const MainSG& game);

  /// Starts the passing effect of something that happened.
  void Show(const Happening& happening);
  void Update(float seconds);
  /// Where the HUD lies over the field, in screen units, for the captions to keep out of.
  void KeepClearOf(std::vector<Rect> covers) { hudCovers_ = std::move(covers); }

 private:
  struct Effect {
    Happening cause;
    float mirror;
    float age = 0;
  };

  void PosePlayer();
  void PoseBoss();

  void DrawGround(Brush& brush);
  void DrawZone(Brush& brush, const SaveInfor& zone);
  void DrawRanges(Brush& brush);
  void DrawEnemies(Brush& brush);
  void DrawAir(Brush& brush);
  void PrintHealth(Brush& brush, const Foe& foe);
  void DrawEffect(Brush& brush, const Effect& effect);
  /// Prints a caption about `at`, or as near it as it can go on the screen clear of the HUD.
  void PrintInSight(Brush& brush, std::string_view caption, Vec2 at);
  /// An arrow at the screen's edge towards something beyond it.
  void PointAt(Brush& brush, Vec2 target, Color color, std::string_view caption);

  const MainSG& game_;
  const Field& field_;
  Node& view_;
  const FieldArt art_;
  const Meadow meadow_{art_};
  Label& health_;
  Label& bossHealth_;
  Label& damage_;
  Label& caption_;
  Puppet player_;
  std::array<Puppet, kBossKinds> bosses_;  ///< by `BossKind`
  std::vector<Effect> effects_;
  std::vector<Rect> hudCovers_;
  float time_ = 0;     ///< stands still during a pause
  float hurtFor_ = 0;  ///< seconds left of the player's flinch
};

}  // namespace veyloran::minigame
