#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/date_time.h"
#include "record/bag.h"
#include "record/character_data.h"
#include "record/feature_entries.h"
#include "record/formation.h"
#include "record/gear_store.h"
#include "record/mail.h"
#include "record/shop_tables.h"

namespace veyloran {

inline constexpr int kTopPlayerLevel = 200;
inline constexpr int kTopVip = 12;
inline constexpr int kArtifactCount = 9;
inline constexpr int kCastleCellCount = 35;
/// Daily fights on each floor of the hero-spirit tower.
inline constexpr int kPagodaFloorAttempts = 3;

template <std::size_t kSize>
using Flags = std::array<bool, kSize>;

template <std::size_t kSize, typename T>
constexpr std::array<T, kSize> Filled(const T& value) {
  std::array<T, kSize> values{};
  values.fill(value);
  return values;
}

/// Everything that a slot's files hold, under the save group that stores it. The initial values are a new
/// player's wherever they depend on neither the slot, the date nor chance; `NewPlayer` adds the rest.
struct SavedRecord {
  // Main0::MainIn
  std::string ServerNum;        ///< The slot number.
  std::string OwnID;            ///< The player id.
  std::string OwnName;          ///< The player's name.
  DateTime ResetTime;           ///< The midnight at which the next daily reset falls due.
  DateTime ResetTime2;          ///< A copy of it that no rule reads.
  DateTime LastTimeL;           ///< The last entry into the slot.
  int MainGrade = 0;            ///< Player level.
  int MainEX = 0;               ///< Experience within the level.
  int VipGrade = 0;             ///< VIP level.
  int VipEX = 0;                ///< VIP experience within the level.
  double MaxCombateValue2 = 0;  ///< Total power, accumulated.
  int Frame = 0;                ///< The portrait frame in use.
  HeroId HeadPor;               ///< The hero of the portrait.
  int RoleFetters = -1;         ///< The highest bond activated; -1 none.
  int HaveRNum = 1;             ///< Saved but never changed.
  int AllStarRN = 1;            ///< The collection's stars, which bonds need.
  std::string DecInfor = "无";  ///< The player's declaration.
  int UpLoadN = 3;              ///< Record uploads left today.
  // Main0::HaveRole
  PerHero<bool> HaveRole;              ///< Owned heroes.
  Flags<kFrameCount> HaveFrame{true};  ///< Owned portrait frames.
  std::vector<HeroLook> SaveSkin;      ///< Skins waiting for a hero who is not owned yet.
  // Main0::NowAchNum, NowAchStage, BadgeGrade, AllLineup
  std::array<int, 7> NowAchNum{};                          ///< Achievement counters.
  std::array<int, 7> NowAchStage{};                        ///< Achievement stages claimed.
  std::array<int, 11> BadgeGrade{};                        ///< Badge levels.
  EnumArray<LineUp, Formation, kLineUpCount> AllLineup{};  ///< Saved formations.
  // Main0::RC
  int MaxDAd = 0;        ///< Adverts counted today.
  int MaxHAd = 0;        ///< Adverts counted in all.
  Flags<16> RC2Times{};  ///< Crystal packs bought at least once.
  // Main0::BreeW
  int BreeWGrade = 0;            ///< Sword-heart level.
  std::int64_t BreeWNextCV = 0;  ///< The power that its next level needs.

  // Main1::VipReward
  Flags<kTopVip + 1> VipReward1{};  ///< Crystal packs bought, by VIP level.
  Flags<kTopVip + 1> VipReward2{};  ///< Free packs claimed, by VIP level.
  // Main1::CeleStial
  int CeleStialGrade = 0;                ///< Celestial spirit's grade.
  int CeleStialSkill = 0;                ///< Its skill level.
  int CSSkillGN = 0;                     ///< The skill's bad-luck counter.
  std::array<int, 4> CeleStialSecret{};  ///< Levels of its secret arts.
  // Main1::MainTask
  int MainTaskLevel = 1;             ///< Current chapter; 13 when all are done.
  Flags<5> MainTaskState{};          ///< Tasks claimed in this chapter.
  std::array<int, 5> MainTaskNum{};  ///< Task progress.
  // Main1::Union
  int IsHaveUnion = 1;                  ///< 1 in a union, -1 in none.
  int IsWish = 0;                       ///< 1 once today's wish is made.
  std::optional<HeroId> WishRole;       ///< The hero of today's wish.
  Flags<3> Consecration{};              ///< Offerings made today.
  int UnBossChallengeNum = 5;           ///< Union boss fights left today.
  std::array<int, 7> StarGrade{};       ///< Levels of the union's star lines.
  std::array<int, 5> UnionTask{};       ///< Union task progress.
  std::array<int, 5> UnionTaskState{};  ///< 1 where the task's reward is claimed today.
  int UnionBossState = 0;               ///< Current union boss, 0 to 5.
  double UnionBossBlood = 0;            ///< Damage dealt to it today.
  // Main1::NowBuyNum
  std::array<int, 2> NowBuyNum{};        ///< Purchases of gold and of buns made today.
  std::array<int, 2> MaxBuyNum{20, 20};  ///< Their daily limits.

  // Main2::ArtifactEn
  int ArtifactEnchantingType = 0;  ///< What enchanting is paid with: 0 gold, 1 附魔神金.
  int ArtifactEnchantingNum = 0;   ///< Enchanting counter.
  // Main2::ArtifactRole, ArtifactGrade, ArtifactEnAttri, ArtifactEnLock, ArtifactGemstone
  std::array<std::optional<HeroId>, kArtifactCount> ArtifactRole{};  ///< Who wears each artifact.
  std::array<int, kArtifactCount> ArtifactGrade{};                   ///< Artifact levels.
  /// The enchantment slots of each artifact; an empty one is still closed.
  std::array<std::array<std::optional<Enchantment>, 5>, kArtifactCount> ArtifactEnchanting{};
  /// Which of those slots are locked.
  std::array<Flags<5>, kArtifactCount> ArtifactEnchantingLock = Filled<kArtifactCount>(Filled<5>(true));
  std::array<std::array<int, 6>, kArtifactCount> ArtifactGemstone{};  ///< Gem levels of each artifact.

  // Main3::HangUp
  DateTime HangUpStart;  ///< Start of the idle window: the last claim.
  DateTime HangUpEnd;    ///< End of the idle window.
  int HangUpNow = 3;     ///< Accelerations that can still be bought today.
  int HangUpFree = 2;    ///< Free ones left today.
  int HangUpPurch = 0;   ///< Accelerations bought today.
  int HangUpIsEQ = 0;    ///< 1 while idle equipment is smelted at once.
  /// [2] hours of the idle window; [3] and [4] experience bonus in percent on claims and on accelerations.
  std::array<int, 5> HangUpOther{3, 2, 6, 0, 0};
  // Main3::Adven
  int AdvenCheckpoint = 0;  ///< Adventure stage reached.
  int AdvenSpeed = 2;       ///< Highest playback speed allowed.
  int IsSkip = 1;           ///< Not 0 while battles may be skipped.
  /// [0] adventure experience banked, [1] its payout in percent, [2] the privilege card's bonus.
  std::array<int, 3> AdventureEXAdd{};
  // Main3::PK
  int PKMaxRanking = 10000;                  ///< Best arena rank so far.
  int PKNowRanking = 10000;                  ///< Arena rank.
  int PKNowBuyNum = 20;                      ///< Fights that can still be bought today.
  int PKOldBuyNum = 0;                       ///< Fights bought today.
  int PKpkNum = 10;                          ///< Fights left today.
  int PKWinNum = 0;                          ///< Wins today.
  Flags<5> PKAddReceive{};                   ///< Win rewards claimed today.
  std::array<ArenaOpponent, 10> PKPlayer{};  ///< The ladder's rows, best rank first.
  // Main3::WorldB
  int WBChallNum = 5;        ///< World boss fights left today.
  double WBOwnInjury = 0;    ///< Damage dealt to it today.
  Flags<10> WorldBossAdd{};  ///< Damage rewards claimed today.
  // Main3::Mineral
  int MineralChall = 10;                   ///< Occupations left today.
  Seconds MineralTime = Hours(2);          ///< Occupation time left today.
  std::optional<DateTime> MineralSTime;    ///< Start of the own occupation.
  std::optional<DateTime> MineralOwnTime;  ///< End of the own occupation.

  // Main4::Shop, ShopType, CallNum
  ShopPages<int> ShopNum = ShopDailyLimits();  ///< Purchases left today.
  ShopPages<PropId> ShopType = ShopGoods();    ///< The goods; only the soul shop's are saved.
  std::array<int, 12> CallPNum{999, 999, 1500, 2, 1, 2, 1, 1, 1, 1, 120, 120};  ///< Stock of the points shop.
  // Main4::DayTask
  int DTComNum = 0;                  ///< Daily tasks claimed today.
  Flags<16> DayTaskState{};          ///< Which ones.
  Flags<3> DTTreasureState{};        ///< Chests claimed today.
  std::array<int, 16> DayTaskNum{};  ///< Daily task progress.
  // Main4::Welfare
  int WelfareGrade = 0;                     ///< Fortune grade, 0 to 4.
  int WelfareComplete = 0;                  ///< Tasks claimed since it last rose.
  std::vector<FortuneTask> WelfareContent;  ///< The board, in publishing order.

  // Main5::TTS
  int TTSFreeNum = 1;     ///< Free mountain resets left today.
  int TTSResetNum = 1;    ///< Paid ones left today.
  int TTSChallCheck = 0;  ///< Peaks cleared in the current climb.
  int TTSSweepCheck = 0;  ///< The most peaks ever cleared.
  int TTSMaxSweep = 0;    ///< 1 while a sweep may reach beyond peak 12.
  // Main5::Chase
  int ChaseNowNum = 0;               ///< Fugitives beaten or swept today.
  int ChaseUpperNum = 40;            ///< The daily limit shown.
  int AllChaseintegral = 0;          ///< Chase points today.
  int ChaseRefresh = 0;              ///< Refreshes made today.
  Flags<5> AddRChase{};              ///< Milestones claimed today.
  std::vector<Fugitive> ChaseInfor;  ///< The wanted list, in the order found.
  std::array<int, 2> ChaseR0{};      ///< 1 where a privilege card guarantees a refresh's quality.
  // Main5::Pagoda
  int PgdCheck = 0;                                                    ///< Hero-spirit tower floor reached.
  int AllPgdChallNum = 10;                                             ///< Fights left today.
  std::array<int, 52> PgdChallNum = Filled<52>(kPagodaFloorAttempts);  ///< Fights left today on each floor.
  // Main5::Exper
  std::array<int, 3> ExperCheckpoint{};       ///< Stage reached in each trial.
  std::array<int, 3> ExperChallNum{1, 1, 1};  ///< Fights left today in each trial.
  // Main5::Cave
  int CaveCheck1 = 0;  ///< Cavern groups cleared.
  int CaveCheck2 = 0;  ///< Caves cleared in the current group.
  // Main5::Robbery
  std::array<std::optional<DateTime>, 6> RobberyNowTime{};  ///< When each pass's run began.
  std::array<int, 6> RobberySwitchT = Filled<6>(-1);        ///< The duration option of each run; -1 idle.
  std::array<std::optional<HeroId>, 6> RobberyRole{};       ///< Who guards each pass.
  // Main5::Castle
  int CastleCheckpoint = 0;                               ///< Current floor; 0 outside.
  int Castle10Reward = 1;                                 ///< Reward multiple of floor 10.
  int CastleChallNum = 150;                               ///< Reveals left.
  int CastleUpperLimit = 30;                              ///< Reveals that can still be bought today.
  int CastleNowMonster = 0;                               ///< Monsters left on the floor.
  int CastleMaxMonster = 0;                               ///< Monsters placed on it.
  int CastleNowTreasure = 0;                              ///< Treasures left on the floor.
  int CastleMaxTreasure = 0;                              ///< Treasures placed on it.
  std::array<CastleCell, kCastleCellCount> CastleProp{};  ///< The cells, at 7 × row + column.
  // Main5::Awaken
  PerHero<bool> AwakenSuppress;  ///< The hero's trial is suppressed.
  PerHero<bool> AwakenComplete;  ///< A trial is won and its attribute not chosen yet.

  // Main6::GFund
  /// Rows claimed on each of the growth fund's three pages.
  std::array<std::vector<bool>, 3> GFPReceive{std::vector<bool>(10), std::vector<bool>(10),
                                              std::vector<bool>(15)};
  int GFP2LandDays = 1;  ///< Login days counted.
  int GFPClose = 0;      ///< 1 once the fund is used up.
  int GFPAd = 0;         ///< Adverts counted towards it.
  // Main6::PrivilegeCard
  std::array<int, 3> PCardBuy145{};  ///< 1 where a permanent card (0, 3, 4) is bought.
  /// When the two timed cards end. A new player's have run out, and lapse at the first daily reset.
  std::array<std::optional<DateTime>, 2> PCardEndTime23{DateTime(2000, 1, 1), DateTime(2000, 1, 1)};
  std::array<int, 2> PCardReceive23{};  ///< 1 where a timed card's reward is claimed today.
  std::array<int, 2> PCardAd2{};        ///< Adverts counted towards each timed card.
  // Main6::LuckyDraw
  DateTime LuckyDrawStartTime, LuckyDrawEndTime;
  int LuckyDAR = 0;      ///< Adverts counted towards the lucky board.
  int LuckyDRN = 0;      ///< The group-1 hero of its pool.
  int LuckyDReward = 0;  ///< 1 once the advert bonus is claimed.
  // Main6::Roulette
  DateTime RouletteStartTime, RouletteEndTime;
  int RouletteAllTime = 1;      ///< Spins earned in this window.
  int RouletteNowTime = 1;      ///< Spins left.
  Flags<8> RouletteReceive0{};  ///< Segments won.
  Flags<4> RouletteReceive1{};  ///< Milestones claimed.
  int RouletAR = 0;             ///< Adverts counted towards a spin.
  // Main6::HalfMonthGift
  DateTime HMGStartTime, HMGEndTime;
  int HMGLandDays = 0;         ///< Login days in this window.
  Flags<15> HMGDaysReceive{};  ///< Days claimed.
  Flags<5> HMGAdditional{};    ///< Additional tiers claimed.
  int HMGAd = 0;               ///< Adverts counted towards the gift.
  int HMGRN = 11;              ///< The group-0 hero of its pools.
  // Main6::TaskDis
  DateTime TaskDisStartTime, TaskDisEndTime;
  int TaskDisNum = 0;            ///< Fortune tasks counted in this window.
  Flags<7> TaskDisReceive{};     ///< Tiers claimed.
  Flags<3> TaskDisAdditional{};  ///< Additional tiers claimed.
  int TaskDAd = 0;               ///< Adverts counted towards the event.
  int TaskDRN = 0;               ///< Which of its three heroes the pools give.
  // Main6::SlotM
  DateTime SlotMStart, SlotMEnd;
  // Main6::LotteryD
  DateTime LotteryStart, LotteryEnd;
  int LotteryNum = 1;   ///< Guesses left today.
  int LotteryOwn = -1;  ///< The player's guess; -1 none.
  int LotteryRN = 0;    ///< Today's draw, 0 to 8.
  // Main6::ExGift
  int ExGiftBuyNum = 6;  ///< Exchange gifts left.
  int ExGiftAdNum = 30;  ///< Adverts left towards the next one.
  // Main6::FirstM
  int FirstMIsOpen = 1;   ///< 1 while the first-purchase gift is on offer.
  Flags<3> FirstMoney{};  ///< Its tiers claimed.

  // Main7::LimitedGift
  Flags<2> LGPageDone{};                  ///< Pages 0 and 1 are finished; stored in place of their start.
  std::array<DateTime, 7> LGStartTime{};  ///< Window start by page, from page 2 on.
  std::array<DateTime, 8> LGEndTime{};    ///< Window end by page, from page 2 on.
  Flags<15> LGPage0Receive{};             ///< Level gifts claimed; the page shows the first 12.
  int LGPage1LandDays = 1;                ///< Login days counted.
  Flags<30> LGPage1Receive{};             ///< Login gifts claimed.
  std::array<int, 6> LGPage2BuyNum{1, 2, 2, 2, 2, 2};  ///< Daily packs left.
  std::array<int, 6> LGPage3BuyNum{1, 3, 3, 3, 1, 1};  ///< Weekly packs left.
  Flags<7> LGPage4Receive{};                           ///< Daily tiers claimed.
  Flags<7> LGPage5Receive{};                           ///< Weekly tiers claimed.
  std::array<int, 3> LGPage6BuyNum = Filled<3>(1);     ///< One-time packs left, 1 or 0.
  std::array<int, 6> LGPage7BuyNum = Filled<6>(1);     ///< One-time packs left, 1 or 0.
  // Main7::SevenRanking
  DateTime SRStartTime, SREndTime;
  std::array<int, 7> SROwnN{};  ///< The player's score in each ranking.
  int SRDays = 0;               ///< The window's `DayNumber`; worked out anew at every load.
  Flags<5> SRReward{};          ///< Goals claimed today.
  // Main7::EightDay
  int EDAIsOpen = 0;  ///< 0 while the eight-day event runs, 1 otherwise.
  DateTime EDAStartTime, EDAEndTime;
  int EDAP1LangDays = 1;    ///< Login days in this window.
  Flags<8> EDAP1Receive{};  ///< Login rewards claimed.
  std::array<int, 4> EDAP2Num{0, 160, 0,
                              0};  ///< Dice board: square, dice to earn, dice in hand, extra prizes.
  int EDAP2Num2 = 0;               ///< Crystal spent towards the next die.
  Flags<8> EDAP3Receive{};         ///< Ad-coin milestones claimed.
  /// Packs left.
  std::array<int, 22> EDAP4BuyNum{1, 2,   2,   3,   1, 2, 10, 10, 100, 100, 2,
                                  4, 100, 100, 100, 5, 3, 5,  5,  30,  4,   4};
  std::array<int, 7> EDAP5Complete{};  ///< Task progress.
  Flags<7> EDAP5Receive{};             ///< Tasks claimed; the last is the completion bonus.
  std::array<int, 10> EDAP6BuyNum{10, 10, 5, 10, 10, 3, 50, 5, 99, 99};  ///< Exchanges left.
  std::array<int, 4> EDAP8Data{};                                        ///< The boss page's counters.
  DateTime EDControlT;  ///< The event restarts at the resets of the week after this date.

  // The bag, store and hero files.
  Bag AllPropN;
  EquipmentStore EquipmentTypeNum;
  RuneStore AllRune;
  PerHero<CharacterData> AllCharInfor = HeroTemplates();  ///< Only an owned hero's record is saved.

  // The event-pool file.
  PropList LuckyDAllProp;                    ///< The lucky board's 16 cells.
  PropList SlotMAllProp;                     ///< The slot machine's 12 prizes.
  std::array<PropList, 15> HMGProp0{};       ///< The half-month gift's days.
  std::array<PropList, 5> HMGProp1{};        ///< Its additional tiers.
  std::array<PropList, 8> RoulettepProp0{};  ///< The roulette's segments.
  std::array<PropList, 4> RoulettepProp1{};  ///< Its milestones.
  std::array<PropList, 7> TaskDProp0{};      ///< Task dispatch's tiers.
  std::array<PropList, 3> TaskDProp1{};      ///< Its additional tiers.
  std::array<PropList, 8> EDAP1Prop{};       ///< The eight-day event's login rewards.
  std::array<PropList, 5> SRProp{};          ///< The seven-day ranking's goals, the same two kinds in each.

  // The mailbox file.
  int AllMBNum = 0;         ///< Mails ever added.
  int AllMBNum2 = 0;        ///< A counter of the backend's, kept for it.
  int AllMBNum3 = 0;        ///< Another one.
  std::vector<Mail> Mails;  ///< Changed through `XMLFun`.

  bool operator==(const SavedRecord&) const;
};

}  // namespace veyloran
