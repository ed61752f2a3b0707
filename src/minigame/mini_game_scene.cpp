/*
 * Ties the mini-game's rules to its screen and sound. On every frame the joystick is fed to the
 * game, the game advances, and the happenings it has queued become pictures and sounds before the
 * views are redrawn. `Make` reads the save first and hands the data over, so that the first frame,
 * run by the constructor, already shows the restored game.
 */
#include "minigame/mini_game_scene.h"

#include "minigame/view/joystick.h"
#include "platform/base/log.h"
#include "platform/platform.h"
#include "platform/ui/layouts.h"
#include "platform/ui/notices.h"

namespace veyloran::minigame {
namespace {

/// The weapons' sounds.
constexpr std::array<std::string_view, kWeaponCount> AudioC{"arrow", "slash", "slash-heavy",
                                                            "drum",  "magic", "ice"};
constexpr std::array<std::string_view, kSkillCount> kSkillSounds{"buff", "wind", "dark"};
/// Over the card panel a tip goes below its keys, where it covers no card.
constexpr Vec2 kUnderTheCardKeys{0, -300};
/// Seconds before the same sound plays again.
constexpr double kSoundGap = 0.12;

std::string_view SoundOf(const Happening& happening) {
  using enum Happening::Kind;
  // What `number` means depends on the kind: a weapon, a skill or a `BossKind`. Kinds without a
  // case, such as `Dashed` or `LevelUp`, give an empty name, which `Sound` takes as silence.
  switch (happening.kind) {
    case Fired:
      return AudioC[happening.number];
    case SkillUsed:
      return kSkillSounds[happening.number];
    case FoeKilled:
      return "hit";
    case PlayerHit:
      return "crit";
    case GemCollected:
      return "pickup";
    case BossShotArmed:
      return static_cast<BossKind>(happening.number) == BossKind::Volleys ? "explosion" : "thunder";
    default:
      return {};
  }
}

// Has to run before a view is built on the stage, so it is called in the initialiser of
// `fieldView_`, the first member that uses the stage. Keep that member ahead of the other views.
Node& RootWithOwnWidgets(Stage& stage) {
  stage.layouts().Register<Canvas>("canvas");
  stage.layouts().Register<Joystick>("joystick");
  return stage.root();
}

std::unique_ptr<Scene> TurnBack(Platform& platform, std::string_view tip) {
  constexpr double kTimeToRead = 2;
  auto scene = std::make_unique<Scene>(platform);
  scene->stage.root().Instantiate<ActiveFalse>("common/tip-line").TipsUpdate(tip);
  // The callback captures the platform rather than the scene, which is about to be handed to the
  // caller.
  scene->stage.root().After(kTimeToRead, [&platform] {
    platform.scenes.Load(SceneId::Main);
    platform.scenes.Activate();
  });
  return scene;
}

}  // namespace

std::unique_ptr<Scene> MiniGameScene::Make(Platform& platform) {
  // Checked before the save is opened, so turning back neither reads nor writes the player's
  // files.
  if (!platform.assets.Has("layouts/minigame/field.xml")) return TurnBack(platform, "资源加载中请稍等...");
  MainDate data(platform.dataFolder, *GeneralClass2::WithKey(platform.settings.Text("save.key")));
  const auto started = data.StartGame();
  std::unique_ptr<MiniGameScene> scene(new MiniGameScene(platform, std::move(data)));
  // The save is read before there is a game to tell, so its result is kept until the scene stands.
  scene->game_.ReportSave(started);
  return scene;
}

MiniGameScene::MiniGameScene(Platform& platform, MainDate started)
    : Scene(platform),
      data_(std::move(started)),
      game_(data_, platform.seeds.Bits()),
      fieldView_(RootWithOwnWidgets(stage), game_),
      hud_(stage.root(), game_),
      panels_(stage.root(), game_),
      joystick_(stage.root().Get<Joystick>("joystick")) {
  game_.tips.Connect([this](const std::string& tip) {
    if (game_.cardPanel())
      TipsInfor.TipsUpdate2(tip, kUnderTheCardKeys - TipsFun::kAboveThePlayer);
    else
      TipsInfor.TipsUpdate(tip);
  });
  stage.root().OnFrame([this](float seconds) { Frame(seconds); });
  Frame(0);
}

MiniGameScene::~MiniGameScene() {
  if (const auto saved = data_.Flush(); !saved) LogWarning("the mini-game was not saved: {}", saved.error());
}

void MiniGameScene::Frame(float seconds) {
  // Set before `Advance`, so that the steps of this frame already follow the stick.
  game_.steering = joystick_.Value();
  game_.Advance(seconds);
  for (const Happening& happening : game_.field.happenings) {
    fieldView_.Show(happening);
    Sound(happening);
  }
  // Emptied only after all have been shown; left in place, they would be shown and sounded again
  // on the next frame.
  game_.field.happenings.clear();
  fieldView_.Update(seconds);
  hud_.Redraw();
  // Comes after the HUD's redraw, so that the covers asked for are those of this frame.
  fieldView_.KeepClearOf(hud_.Covers());
  panels_.Redraw();
  AudioMShow();
}

void MiniGameScene::Sound(const Happening& happening) {
  const std::string_view sound = SoundOf(happening);
  if (sound.empty()) return;
  const auto last = soundedAt_.find(sound);
  // A skipped sound does not renew its time, so a steady run of hits still sounds. Played at 10.00
  // s, a sound is dropped at 10.05 s and plays again at 10.15 s.
  if (last != soundedAt_.end() && stage.time() < last->second + kSoundGap) return;
  // The map's keys are views, not copies. They stay valid because every name from `SoundOf` is a
  // string literal.
  soundedAt_[sound] = stage.time();
  stage.platform().audio.PlaySound(sound);
}

void MiniGameScene::AudioMShow() {
  Audio& audio = stage.platform().audio;
  const std::string_view music = game_.bossFight() ? "field-boss" : "field";
  // The comparison keeps the running piece from being started afresh on every frame.
  if (audio.music() != music) audio.PlayMusic(music);
}

}  // namespace veyloran::minigame
