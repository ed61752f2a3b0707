// A new player's first days, by clicks alone: from the identity form until every mode of the secret realm has
// been played. The player looks at the record to decide what to press, and never changes it.

#include <algorithm>

#include "battle/formation/formation_rules.h"
#include "heroes/talents/talent_rules.h"
#include "hub/general_class.h"
#include "hub/rules/hero_dots.h"
#include "hub/rules/levels.h"
#include "hub/rules/mode_dots.h"
#include "platform/base/text.h"
#include "platform/media/audio.h"
#include "platform/platform.h"
#include "support/test_game.h"

namespace veyloran {
namespace {

constexpr int kLastGate = 35;  ///< The level of the arena, which opens last.
constexpr int kMostDays = 20;

class Newcomer {
 public:
  const MainDataSave& data() const { return game_.data(); }
  int day() const { return day_; }
  bool HasTriedEveryMode() const { return triedUpTo_ >= kLastGate; }

  /// The game is left running through every other night, and started anew after the rest.
  void BeginDay() {
    game_.clock().Set(game_.options().clock + Days(day_++));
    if (day_ % 2 == 0) return Do("wait 0.1");
    if (day_ > 1) Do("restart");
    Do("enter");
    CheckHome();
  }

  /// A last look in the evening, when the idle rewards are full again.
  void EndDay() {
    game_.clock().Advance(Hours(8));
    CollectIdleRewards();
    Do("expect-saved");
  }

  void ReadMail() {
    Do("expect-shown /mail/dot \n click 邮件 \n click 一键领取删除 \n expect 暂无邮件");
    GoHome();
    Do("expect-hidden /mail/dot");
  }

  /// The two heroes that the welcome mail lets the player choose.
  void ChooseHeroes() {
    Do("click 仓库 \n click 消耗");
    for (const int choice : {6, 11}) {
      Do(fmt::format("click /goods/0 \n click 使用 \n click /choices/{} \n click /chest/ok", choice));
      Do("click /plus \n click /NumInter/ok");
    }
    Require(data().OwnedHeroes().size() == 3, "the chosen heroes have not joined");
    GoHome();
  }

  void Summon() {
    Do("click 召唤");
    while (data().Count(props::kLegendSummonCard) >= 10) Do("click /legend/ten \n back");
    GoHome();
  }

  void CollectIdleRewards() {
    Do("click 冒险 \n click 火之地图 \n click 挂机 \n expect 100% \n expect-shown /claim/dot");
    // The store would soon be full, and a full one stops the claims.
    if (data().EquipmentNum() > MainDataSave::MaxEQ / 2 && data().HangUpIsEQ == 0)
      Do("click 关闭熔炼 \n click 确定");
    Do("click 领取奖励");
    AwaitIdleHaul();
    while (data().HangUpFree > 0) {
      Do("click 一键加速 \n click 确定");
      AwaitIdleHaul();
    }
    Do("expect-hidden /claim/dot \n back");
    CheckMusic("adventure");
    GoHome();
  }

  /// Feeds and equips the five who fight.
  void TrainTeam() {
    Do("click 人物");
    for (const HeroId hero : Team()) {
      const CharacterData& record = data().Hero(hero);
      Do(fmt::format("click {}", record.Name));
      if (!record.RoleEquipment[0]) Equip(record);
      while (RDA0_1(game_.hub(), hero)) FollowDot("升级", "满级", record);
      while (RDA0_2(game_.hub(), hero)) FollowDot("升星", "/add-star", record);
      while (RDA0_3(game_.hub(), hero))
        FollowDot("天赋", heroes::AllSlotsTrained(record) ? "/advance" : "/train", record);
      if (RDA0_7_1(game_.hub(), hero)) FollowDot("装备", "一键强化", record);
      if (RDA0_7_2(game_.hub(), hero)) FollowDot("装备", "一键精炼", record);
      Do("back");
    }
    GoHome();
  }

  /// Stage after stage, until one is lost or the player's level bars the way.
  void Adventure() {
    Do("click 冒险 \n click 火之地图");
    while (RDD2_2(game_.hub()) && data().MainGrade < kLastGate) {
      const int stage = data().AdvenCheckpoint;
      Do(fmt::format("click 下一关 \n expect 第{}关 \n click 挑战", stage + 1));
      const bool won = Fight(LineUp::Adventure);
      CheckProgress(won, data().AdvenCheckpoint == stage + 1);
      CheckMusic("adventure");
      if (!won) break;
    }
    GoHome();
  }

  /// Plays each mode of the secret realm on the day that its gate opens; the others must still be shut.
  void TryNewModes() {
    for (const auto& [key, gate, window, play] : kModes) {
      if (gate <= triedUpTo_ && window != WindowCode::Robbery) continue;
      Do("click 秘境");
      if (data().MainGrade < gate) {
        Do(fmt::format("expect-disabled /{}", key));
      } else {
        Do(fmt::format("click /{} \n expect-window {}", key, ToString(window)));
        (this->*play)();
        Do("expect-window " + ToString(window));
        CheckMusic("home");
      }
      GoHome();
    }
    triedUpTo_ = data().MainGrade;
  }

 private:
  struct Mode {
    std::string_view key;
    int gate;
    WindowCode window;
    void (Newcomer::*play)();
  };
  static const std::array<Mode, 9> kModes;

  // The modes. Each starts and ends in its own window.

  void Pagoda() {
    Do("click 挑战");
    const bool won = Fight(LineUp::Pagoda);
    CheckProgress(won, data().PgdCheck == 1);
  }

  void Mountain() {
    Do("click /peaks/0/peak \n click 挑战");
    const bool won = Fight(LineUp::Mountain);
    CheckProgress(won, data().TTSChallCheck == 1);
  }

  void Trials() {
    Do("click /levels/0/go");
    const bool won = Fight(LineUp::Trials);
    CheckProgress(won, data().ExperCheckpoint[0] == 1);
  }

  void Castle() {
    Do("click /entrance/enter \n click 全显 \n click /monster \n click 确定");
    const bool won = Fight(LineUp::Castle);
    CheckProgress(won, data().CastleNowMonster == data().CastleMaxMonster - 1);
  }

  /// It has no battle: a hero is sent to hold a pass. The first pass opens long after the mode, so it is
  /// visited daily.
  void Robbery() {
    if (data().MainGrade < kLastGate) return Do("expect 35级开启 \n expect-disabled 御林关");
    Do(fmt::format("click 御林关 \n click 派遣人物 \n click {} \n click 确定 \n click /action",
                   data().Hero(Team().front()).Name));
    Require(data().RobberyRole[0] == Team().front(), "nobody holds the pass");
  }

  void Chase() {
    GoHome();
    Do("click 商店 \n click /goods/2 \n click /plus \n click /NumInter/ok \n back");  // the token for the
                                                                                      // fight
    Do("click 秘境 \n click /chase");
    const int fought = data().ChaseNowNum;
    Do("click /wanted/0 \n click 挑战");
    const bool won = Fight(LineUp::Chase);
    CheckProgress(won, data().ChaseNowNum == fought + 1);
  }

  void Cavern() {
    Do("click /caves/0/enter \n click 挑战");
    const bool won = Fight(LineUp::Cavern);
    CheckProgress(won, data().CaveCheck2 == 1);
  }

  void Awakening() {
    Do(fmt::format("click 选择人物 \n click {} \n click 确定 \n click 挑战",
                   data().Hero(Team().front()).Name));
    const bool won = Fight(LineUp::Awakening);
    CheckProgress(won, data().AwakenComplete[Team().front()]);
  }

  void Arena() {
    const int rank = data().PKNowRanking;
    Do("click /ladder/9/fight");
    const bool won = Fight(LineUp::Arena);
    CheckProgress(won, data().PKNowRanking < rank);
  }

  // What many screens share.

  /// The heroes of the highest levels, as the formation window lists them.
  std::vector<HeroId> Team() const {
    std::vector<HeroId> team = battle::RoleCardSort(data());
    team.resize(std::min<size_t>(team.size(), kFormationSize));
    return team;
  }

  /// From the formation window: fields the team, fights and leaves the result. Playback can be skipped on the
  /// first day only. True for a win.
  bool Fight(LineUp lineUp) {
    Do("expect-window A17");
    const std::vector<HeroId> team = Team();
    const Formation last = data().AllLineup[lineUp];
    for (const auto hero : last.heroes) {
      if (hero && std::ranges::count(team, *hero) == 0) Do(fmt::format("click {}", data().Hero(*hero).Name));
    }
    for (const HeroId hero : team) {
      if (!last.PositionOf(hero)) Do(fmt::format("click {}", data().Hero(hero).Name));
    }
    Do("click 挑战 \n expect-window B17");
    CheckMusic("battle");
    if (game_.Shows("速x1")) Do("click 速x1");
    if (game_.Shows("跳过")) Do("click 跳过");
    Do("wait-for 确定");
    const bool won = game_.stage().root().Get("B17/victory").shown();
    Do("click 确定");
    return won;
  }

  /// A tab's dot promises that its key makes the hero stronger.
  void FollowDot(std::string_view tab, std::string_view key, const CharacterData& hero) {
    const CharacterData before = hero;
    Do(fmt::format("click {} \n click {}", tab, key));
    Require(hero != before, fmt::format("{} has a dot, but {} does nothing", tab, key));
    Do(fmt::format("expect-text /combat-value/power {}", hero.CombatValue()));
  }

  /// Puts on the best spare piece of each kind, and two more for the free slots.
  void Equip(const CharacterData& hero) {
    Do("click 装备 \n click 武器");
    for (const char* kind : {"武器", "防具", "头盔", "鞋子"})
      Do(fmt::format("click {} 2 \n click /pieces/0 \n click 装备", kind));
    for (const int spare : {1, 2}) Do(fmt::format("click /pieces/{} \n click 装备", spare));
    Do("click 确定");
    Require(hero.RoleEquipment != GearSlots{}, "the hero wears nothing");
  }

  void AwaitIdleHaul() {
    Do("wait-for 获得奖励");
    Do("back");
    if (game_.Shows("发现追捕逃犯")) Do("click 取消");
  }

  /// The back key always leads home, and soon.
  void GoHome() {
    constexpr int kDeepest = 5;
    const AllInterGain& panels = game_.hub().AllGain;
    for (int presses = 0; panels.JionName != WindowCode::Home || panels.IsOpen(panels.TogeName); ++presses) {
      Require(presses < kDeepest, "the back key does not lead home");
      Do("back");
    }
    CheckHome();
  }

  void CheckHome() {
    Do(fmt::format("expect-text /player/level {} \n expect-text /experience/label \"{} / {}\"",
                   data().MainGrade, data().MainEX, PNeedEX(data().MainGrade)));
    Do(fmt::format("expect-text /A0/power {} \n expect-text /crystal/count {}", data().MaxCombateValue(),
                   data().Count(props::kCrystal)));
    CheckMusic("home");
  }

  void CheckProgress(bool won, bool advanced) {
    Require(won == advanced, won ? "a victory has brought no progress" : "a defeat has brought progress");
  }

  void CheckMusic(std::string_view wanted) {
    const std::string& playing = game_.game().platform().audio.music();
    Require(playing == wanted, fmt::format("the music is {}, not {}", playing, wanted));
  }

  void Do(std::string_view script) {
    if (const auto ran = game_.Run(script); !ran) Stuck(ran.error());
  }

  void Require(bool holds, std::string_view otherwise) {
    if (holds) return;
    Stuck(fmt::format("{}\n  visible: {}", otherwise,
                      Join(game_.Texts(), " | ", [](const drive::Driver::Line& seen) { return seen.text; })));
  }

  [[noreturn]] void Stuck(std::string_view why) {
    throw drive::Failure(
        fmt::format("day {}, level {}: {}\n  last tip: {}", day_, data().MainGrade, why, game_.Tip()));
  }

  TestGame game_{{.skipLogin = false}};
  int day_ = 0;
  int triedUpTo_ = 0;  ///< The modes with gates up to this level have been played.
};

const std::array<Newcomer::Mode, 9> Newcomer::kModes{{
    {"pagoda", 10, WindowCode::Pagoda, &Newcomer::Pagoda},
    {"mountain", 13, WindowCode::Mountain, &Newcomer::Mountain},
    {"trials", 15, WindowCode::Trials, &Newcomer::Trials},
    {"castle", 18, WindowCode::Castle, &Newcomer::Castle},
    {"robbery", 22, WindowCode::Robbery, &Newcomer::Robbery},
    {"chase", 25, WindowCode::Chase, &Newcomer::Chase},
    {"cavern", 28, WindowCode::Cavern, &Newcomer::Cavern},
    {"awakening", 30, WindowCode::Awakening, &Newcomer::Awakening},
    {"arena", kLastGate, WindowCode::Arena, &Newcomer::Arena},
}};

TEST(Playthrough, ANewPlayerOpensAndPlaysTheWholeSecretRealm) {
  Newcomer player;
  do {
    ASSERT_LT(player.day(), kMostDays) << "still at level " << player.data().MainGrade;
    player.BeginDay();
    player.CollectIdleRewards();
    player.ReadMail();
    if (player.day() == 1) player.ChooseHeroes();
    player.Summon();
    player.TrainTeam();
    player.Adventure();
    player.TryNewModes();
    player.EndDay();
  } while (!player.HasTriedEveryMode());
  RecordProperty("days", player.day());
}

}  // namespace
}  // namespace veyloran
