// A new player's first days, by clicks alone: from the identity form until every mode of the secret realm has
// been played. The player looks at the record to decide what to press, and never changes it.

#include <algorithm>
#include <functional>
#include <set>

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
constexpr int kMostDays = 14;

class Newcomer {
 public:
  const MainDataSave& data() const { return game_.data(); }
  int day() const { return day_; }
  bool HasTriedEveryMode() const { return allGatesOpen_; }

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

  /// The gifts for levels and for logging in, and the day's free pack.
  void ClaimGifts() {
    Do("click 活动 \n click 限时活动");
    ClaimAll();
    Do("click 福利月礼");
    ClaimAll();
    Do("click 每日礼包 \n click &0 \n expect-disabled &0");
    GoHome();
  }

  void ClaimTasks() {
    for (const char* board : {"主线任务", "每日任务"}) {
      Do("click 更多");
      if (CanPress(board)) {
        Do(fmt::format("click {}", board));
        ClaimAll();
      }
      GoHome();
    }
  }

  /// With the keys won on the map.
  void OpenChests() {
    Do("click 冒险 \n click 火之地图 \n click 宝箱");
    while (data().Count(props::kChestKey) > 0) Do("click 开启一次 \n wait-for 获得奖励 \n back");
    Do("back \n expect-hidden /treasure/dot");
    CheckMusic("adventure");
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

  /// Equips the five who fight, and follows their dots.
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

  /// Each of the team takes one of the artifacts, which are there from the start.
  void HandOutArtifacts() {
    Do("click 神器");
    int artifact = 0;
    for (const HeroId hero : Team()) {
      Do(fmt::format("click /selector/{} \n click /wearer \n click {} \n click 确定", artifact,
                     data().Hero(hero).Name));
      Require(data().ArtifactRole[artifact++] == hero, "the artifact is not worn");
    }
    GoHome();
  }

  /// It turns the power gained into attributes for all heroes.
  void RaiseSwordHeart() {
    Do("click 更多");
    if (CanPress("剑心") && RDC2_3(game_.hub())) {
      const int before = data().BreeWGrade;
      Do("expect-shown /sword-heart/dot \n click 剑心 \n click 升级");
      Require(data().BreeWGrade > before, "the sword heart has not risen");
    }
    GoHome();
  }

  /// Stage after stage, until one is lost or the player's level bars the way.
  void Adventure() {
    Do("click 冒险 \n click 火之地图");
    while (RDD2_2(game_.hub()) && data().MainGrade < kLastGate) {
      const int stage = data().AdvenCheckpoint;
      Do(fmt::format("click 下一关 \n expect 第{}关 \n click 挑战", stage + 1));
      const bool won = Fight(LineUp::Adventure, [&] { return data().AdvenCheckpoint == stage + 1; });
      CheckMusic("adventure");
      if (!won) break;
    }
    GoHome();
  }

  /// Tries each open mode of the secret realm once a day, until it is won; the others must still be shut.
  void TryModes() {
    for (const auto& [key, gate, window, play] : kModes) {
      if (mastered_.contains(key)) continue;
      Do("click 秘境");
      if (data().MainGrade < gate) {
        Do(fmt::format("expect-disabled /{}", key));
      } else {
        Do(fmt::format("click /{} \n expect-window {}", key, ToString(window)));
        if ((this->*play)()) mastered_.insert(key);
        Do("expect-window " + ToString(window));
        CheckMusic("home");
      }
      GoHome();
    }
    allGatesOpen_ = data().MainGrade >= kLastGate;
  }

 private:
  struct Mode {
    std::string_view key;
    int gate;
    WindowCode window;
    bool (Newcomer::*play)();
  };
  static const std::array<Mode, 9> kModes;

  // The modes. Each starts and ends in its own window, and tells whether it was won.

  bool Pagoda() {
    Do("click 挑战");
    return Fight(LineUp::Pagoda, [&] { return data().PgdCheck == 1; });
  }

  bool Mountain() {
    Do("click /peaks/0/peak \n click 挑战");
    return Fight(LineUp::Mountain, [&] { return data().TTSChallCheck == 1; });
  }

  bool Trials() {
    Do("click /levels/0/go");
    return Fight(LineUp::Trials, [&] { return data().ExperCheckpoint[0] == 1; });
  }

  bool Castle() {
    if (data().CastleCheckpoint == 0) Do("click /entrance/enter \n click 全显");
    Do("click /monster \n click 确定");
    return Fight(LineUp::Castle, [&] { return data().CastleNowMonster == data().CastleMaxMonster - 1; });
  }

  /// It has no battle: a hero is sent to hold a pass. The first pass opens long after the mode.
  bool Robbery() {
    if (data().MainGrade < kLastGate) {
      Do("expect 35级开启 \n expect-disabled 御林关");
      return false;
    }
    Do(fmt::format("click 御林关 \n click 派遣人物 \n click {} \n click 确定 \n click /action",
                   data().Hero(Team().front()).Name));
    Require(data().RobberyRole[0] == Team().front(), "nobody holds the pass");
    return true;
  }

  /// The token for the fight is bought first.
  bool Chase() {
    GoHome();
    Do("click 商店 \n click /goods/2 \n click /plus \n click /NumInter/ok \n back");
    Do("click 秘境 \n click /chase");
    const int fought = data().ChaseNowNum;
    Do("click /wanted/0 \n click 挑战");
    return Fight(LineUp::Chase, [&] { return data().ChaseNowNum == fought + 1; });
  }

  bool Cavern() {
    Do("click /caves/0/enter \n click 挑战");
    return Fight(LineUp::Cavern, [&] { return data().CaveCheck2 == 1; });
  }

  bool Awakening() {
    Do(fmt::format("click 选择人物 \n click {} \n click 确定 \n click 挑战",
                   data().Hero(Team().front()).Name));
    return Fight(LineUp::Awakening, [&] { return data().AwakenComplete[Team().front()]; });
  }

  bool Arena() {
    const int rank = data().PKNowRanking;
    Do("click /ladder/9/fight");
    return Fight(LineUp::Arena, [&] { return data().PKNowRanking < rank; });
  }

  // What many screens share.

  /// The heroes of the highest levels, as the formation window lists them.
  std::vector<HeroId> Team() const {
    std::vector<HeroId> team = battle::RoleCardSort(data());
    team.resize(std::min<size_t>(team.size(), kFormationSize));
    return team;
  }

  /// From the formation window: fields the team, fights and leaves the result. True for a win, after which
  /// `advanced` must hold, and else must not. The skip key is there on the first day only.
  bool Fight(LineUp lineUp, const std::function<bool()>& advanced) {
    Do("expect-window A17");
    const std::vector<HeroId> team = Team();
    const Formation last = data().AllLineup[lineUp];
    for (const auto hero : last.heroes) {
      if (hero && std::ranges::count(team, *hero) == 0) Do(fmt::format("click {}", data().Hero(*hero).Name));
    }
    for (const HeroId hero : team) {
      if (!last.PositionOf(hero)) Do(fmt::format("click {}", data().Hero(hero).Name));
    }
    if (!last.spirit) Do("click 选择天灵 \n click 焚炎天灵");
    Do("click 挑战 \n expect-window B17");
    CheckMusic("battle");
    if (game_.Shows("速x1")) Do("click 速x1");
    if (game_.Shows("跳过")) Do("click 跳过");
    Do("wait-for 确定");
    const bool won = game_.stage().root().Get("B17/victory").shown();
    Do("click 确定");
    Require(won == advanced(), won ? "a victory has brought no progress" : "a defeat has brought progress");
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

  bool CanPress(std::string_view text) {
    try {
      game_.Locate(text);
      return true;
    } catch (const drive::Failure&) {
      return false;
    }
  }

  /// Presses every key that offers something; each must change the record.
  void ClaimAll() {
    while (CanPress("领取")) {
      const SavedRecord before = data().Saved();
      Do("click 领取");
      Require(data().Saved() != before, "领取 does nothing");
      if (game_.Shows("获得奖励")) Do("back");
    }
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
    const auto atHome = [&] {
      return panels.JionName == WindowCode::Home && !panels.IsOpen(panels.TogeName);
    };
    for (int presses = 0; !atHome(); ++presses) {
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
  std::set<std::string_view> mastered_;  ///< The modes in which the player has won.
  bool allGatesOpen_ = false;            ///< When the secret realm was last visited.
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
    player.ClaimGifts();
    player.Summon();
    if (player.day() == 1) player.HandOutArtifacts();
    player.TrainTeam();
    player.RaiseSwordHeart();
    player.Adventure();
    player.OpenChests();
    player.TryModes();
    player.ClaimTasks();
    player.EndDay();
  } while (!player.HasTriedEveryMode());
  RecordProperty("days", player.day());
}

}  // namespace
}  // namespace veyloran
