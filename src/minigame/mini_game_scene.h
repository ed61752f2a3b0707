#pragma once

#include <map>
#include <memory>

#include "minigame/view/field_view.h"
#include "minigame/view/hud.h"
#include "minigame/view/panels.h"
#include "minigame/view/tips_fun.h"
#include "platform/scene/scenes.h"

namespace veyloran::minigame {

class Joystick;

/// The scene "Main3": the mini-game with its screen and its sound.
class MiniGameScene : public Scene {
 public:
  /// Without its pictures it says so and goes back to the login scene.
  static std::unique_ptr<Scene> Make(Platform& platform);

  MiniGameScene(const MiniGameScene&) = delete;
  MiniGameScene& operator=(const MiniGameScene&) = delete;
  /// Writes what a press since the last frame asked to save.
  ~MiniGameScene() override;

  MainSG& game() { return game_; }

 private:
  MiniGameScene(Platform& platform, MainDate started);

  void Frame(float seconds);
  /// Sounds what has happened, sparingly.
  void Sound(const Happening& happening);
  /// Keeps the music that of the field or of the boss fight.
  void AudioMShow();

  MainDate data_;
  MainSG game_;
  FieldView fieldView_;
  Hud hud_;
  Panels panels_;
  TipsFun TipsInfor{stage.root()};
  Joystick& joystick_;
  std::map<std::string_view, double> soundedAt_;
};

}  // namespace veyloran::minigame
