#pragma once

#include <optional>
#include <string>

#include "minigame/rules/arm_trigger.h"
#include "minigame/rules/main_date.h"
#include "minigame/rules/player_controller.h"
#include "minigame/rules/reward_fun.h"
#include "minigame/rules/skill_bar.h"
#include "platform/base/signal.h"

namespace veyloran::minigame {

/// What a beaten boss gives besides one awakening.
struct BossReward {
  float experience;
  float health;
  float weaponDamage;
  float bellDamage;
};

/// The mini-game's controller: the whole game, in fixed steps, with no screen. The same seed and the same
/// input give the same run at any frame rate.
class MainSG {
 public:
  static constexpr int MaxCD = 85;      ///< seconds in a stage
  static constexpr int MaxTimeIL = 10;  ///< seconds in a zone before it acts

  /// `date` holds the game to go on with.
  MainSG(MainDate& date, std::uint64_t seed);

  /// One frame: the steps that are due, then the saves that were asked for.
  void Advance(double seconds);
  void Step();
  /// Tells the player when a save has failed.
  void ReportSave(const Result<>& saved);
  /// The card, death and boss reward panels pause the field, the stage clock and the spawning.
  bool paused() const { return cardPanel_ || deathPanel_ || bossReward_.has_value(); }

  // Stages.

  /// Seconds left in the stage.
  int CountDI = MaxCD;
  /// Enemies spawned since the budget was reset, less those killed.
  int NowEnemyNum = 0;
  /// Enemies spawn while the counter is below this.
  int MaxEnemyNum = 0;
  /// How the stage's enemies look.
  int NowEPicture() const { return (data.Level - 1) % EnemyMove::kLooks; }
  /// Seconds left in the zone the player stands in; a gate that refuses counts on below 0.
  std::optional<int> TimeIL;
  /// The player has entered a zone.
  void TimeIL0(ObjectKind zone);
  /// The player has left it.
  void TimeIL1() { TimeIL.reset(); }

  // The player.

  /// The joystick's deflection, at most 1 long, while it is held.
  std::optional<Vec2> steering;
  /// Changes to a weapon that is owned.
  void ClickArm(int weapon);
  /// Whether the panel with the weapon's numbers is shown.
  bool IsADShow = false;
  void ArmDateShow() { IsADShow = !IsADShow; }
  /// The radius of the pick-up circle, in field units.
  float EXRange() const { return data.EXSpeed[kPickUpRadius] / kFieldUnit; }
  void ReceiveEX(float experience);
  /// The player takes one hit.
  void EnemyAttack();

  // Death.

  bool deathPanel() const { return deathPanel_; }
  /// Revives, for free, on a cleared field.
  void Resur();
  /// Starts a new game.
  void GameOver();

  // Cards.

  bool cardPanel() const { return cardPanel_; }
  const std::array<Card, RewardFun::kCards>& cards() const { return rewards_.cards(); }
  /// The selected card.
  std::optional<int> ReceiveR;
  /// Pauses and offers three new cards, when one is pending.
  void RewardInforShow();
  /// Takes the selected card.
  void RewardSwitch0();

  // Bosses.

  bool bossFight() const { return bossFight_; }
  /// The stage that the gate asks for.
  int BossStage() const;
  /// Starts the fight, or refuses with a tip.
  void BossInforShow();
  /// Present while its panel is shown.
  const std::optional<BossReward>& bossReward() const { return bossReward_; }
  /// Takes the reward and ends the fight.
  void BossInforDe();
  /// Ends the fight; a boss that is still alive gives nothing.
  void BossInforClose();

  MainDate& data;
  Field field;
  ArmTrigger arms{data, field};
  SkillBar skills{data, field};
  Signal<const std::string&> tips;

 private:
  /// The start of a game, from the save or after a game over.
  void OneStart();
  /// Holds the stage clock and the spawning.
  void NeedSuspend() { ShowET = CountDD = kNever; }
  /// Lets them go on, once no panel pauses the game.
  void NeedStarT();
  /// The stage clock.
  void TimeCD();
  /// Spawns an enemy when one is due.
  void EnemyShow();
  /// Resets the enemy counter and the stage's budget.
  void EnemyNumShow();
  void ChangeStage(int by);
  /// Applies the stage to the enemies still to come.
  void LevelShow();
  /// The zone's countdown.
  void UpDownLTime();
  /// Applies the hits whose effect has ended; true when the foe has died of them.
  bool EnemyData2(Foe& foe);
  /// Drops a dead enemy's gem.
  void EnemyDShow(const EnemyMove& enemy);
  /// Offers the dead boss's reward.
  void BossDShow();
  /// Opens the death panel when no health is left.
  void OwnIsOver();
  /// Goes on after the death panel.
  void ResurOver();
  /// Clears the field.
  void ResurOver3();
  /// Offers a pending card at once, unless the player's level is too high for that.
  void RewardStartShow();
  void RewardInforClose();
  void AllXMLUpdate();

  Random RandN;
  Random cardRandom_{RandN.Bits()};
  RewardFun rewards_{data, cardRandom_};
  PlayerController body_{*this};
  double stepsDue_ = 0;

  Tick ShowET = kStepsASecond;   ///< the earliest next spawn
  Tick CountDD = kStepsASecond;  ///< the stage clock's next second
  Tick LeadTD = kStepsASecond;   ///< the zone countdown's next second
  ObjectKind NeedType{};         ///< the zone last entered
  float EnemySpeed = 0;

  bool cardPanel_ = false;
  bool deathPanel_ = false;
  bool bossFight_ = false;
  std::optional<BossReward> bossReward_;
};

}  // namespace veyloran::minigame
