/*
 * Fills the main scene with its features. AddFeatures takes the table AllGain from the scene's hub
 * and adds an entry for each panel: a class as the template argument, a WindowCode or an
 * OverlayCode, and a text path. Classes that have neither code nor path go to the scene itself
 * through Keep. No code or path occurs twice, and a path starts with the namespace of its class,
 * or with "hub" for the two classes that stand directly in veyloran.
 */
#include "app/main_scene.h"
#include "battle/formation/formation_panel.h"
#include "economy/activities/activity_hub_panel.h"
#include "economy/activities/time_limited_panel.h"
#include "economy/adverts/advert_prompt.h"
#include "economy/chapter_tasks/chapter_task_panel.h"
#include "economy/crystal_packs/crystal_pack_panel.h"
#include "economy/daily_tasks/daily_task_panel.h"
#include "economy/eight_day/eight_day_panel.h"
#include "economy/fortune/fortune_panel.h"
#include "economy/gifts/gift_panels.h"
#include "economy/growth_fund/growth_fund_panel.h"
#include "economy/half_month/half_month_panel.h"
#include "economy/limited_gifts/limited_gift_panel.h"
#include "economy/lottery/lottery_panel.h"
#include "economy/lucky_draw/lucky_draw_panel.h"
#include "economy/privilege_cards/privilege_card_panel.h"
#include "economy/roulette/roulette_panel.h"
#include "economy/seven_ranking/seven_ranking_panel.h"
#include "economy/shop/shop_panel.h"
#include "economy/slot_machine/slot_machine_panel.h"
#include "economy/supplies/supplies_panel.h"
#include "economy/task_dispatch/task_dispatch_panel.h"
#include "economy/vip/vip_panel.h"
#include "growth/artifacts/artifact_panel.h"
#include "growth/rebirth/rebirth_panel.h"
#include "growth/spirit/spirit_panel.h"
#include "growth/summon/summon_panel.h"
#include "growth/warehouse/warehouse_panel.h"
#include "heroes/awakening/awakening_panel.h"
#include "heroes/equipment/bag_panel.h"
#include "heroes/roster/roster_panel.h"
#include "heroes/runes/rune_panel.h"
#include "heroes/sword_heart/sword_heart_panel.h"
#include "hub/home/entry_menu.h"
#include "hub/home/main_function.h"
#include "login/upload_fun.h"
#include "playback/battle_panel.h"
#include "pve/adventure/adventure_panel.h"
#include "pve/castle/castle_panel.h"
#include "pve/cavern/cavern_panel.h"
#include "pve/chase/chase_panel.h"
#include "pve/idle/idle_panel.h"
#include "pve/mountain/mountain_panel.h"
#include "pve/pagoda/pagoda_panel.h"
#include "pve/secret_realm/secret_realm_panel.h"
#include "pve/treasure/treasure_panel.h"
#include "pve/trials/trial_panel.h"
#include "social/arena/arena_panel.h"
#include "social/chat/chat_panel.h"
#include "social/duel/duel_panel.h"
#include "social/duel/duel_worker.h"
#include "social/guild/entry_panel.h"
#include "social/guild/guild_panel.h"
#include "social/mailbox/mailbox_panel.h"
#include "social/mines/mine_panel.h"
#include "social/player_info/player_info_panel.h"
#include "social/rankings/ranking_panel.h"
#include "social/robbery/robbery_panel.h"
#include "social/world_boss/world_boss_panel.h"

namespace veyloran {

// A new panel needs its header included above, because its class is named as a template argument,
// and then a line here with a code and a path that no other entry has. A feature without a panel
// takes a Keep line instead.
void AddFeatures(MainScene& scene) {
  GeneralClass& hub = scene.hub();
  // Both locals are references, so the entries land in the hub that the scene gives out. A copy of
  // AllGain would take them and be gone when the function returns.
  AllInterGain& panels = hub.AllGain;

  // Home and battle.
  panels.Add<MainFunction>(WindowCode::Home, "hub/home");
  // Home has a WindowCode and More an OverlayCode. The choice between the two goes into the entry
  // along with the name, so code that refers to a panel has to use the same one.
  panels.Add<MoreFunction>(OverlayCode::More, "hub/more");
  panels.Add<battle::LineupFunction>(WindowCode::Formation, "battle/formation");
  // The path follows the namespace of the class, playback, and not the word "battle" that it
  // shares with the formation entry before it.
  panels.Add<playback::BattleFunction>(WindowCode::Battle, "playback/battle");

  // Heroes and equipment.
  panels.Add<heroes::EquipmentSwitch>(WindowCode::Equipment, "heroes/equipment/bag");
  // The bag and the runes have paths of three parts, where the other entries have two. Code that
  // takes a path apart can't count on a single slash.
  panels.Add<heroes::RuneGemFunction>(WindowCode::Runes, "heroes/runes/window");
  panels.Add<heroes::CharacterFunction>(WindowCode::Heroes, "heroes/roster");
  panels.Add<heroes::AwakenFunction>(WindowCode::Awakening, "heroes/awakening");
  // Paths join words with hyphens, while the include folders use underscores: "heroes/sword-heart"
  // here, heroes/sword_heart above. A search for one spelling misses the other.
  panels.Add<heroes::BreedingWar>(OverlayCode::SwordHeart, "heroes/sword-heart");

  // Summoning and growth.
  panels.Add<growth::CallFunction>(WindowCode::Summon, "growth/summon");
  panels.Add<growth::BackpackFunction>(WindowCode::Warehouse, "growth/warehouse");
  panels.Add<growth::RebronFunction>(WindowCode::Rebirth, "growth/rebirth");
  panels.Add<growth::ArtifactFunction>(WindowCode::Artifacts, "growth/artifacts");
  panels.Add<growth::CeleStialSpiritFunction>(WindowCode::Spirit, "growth/spirit");

  // Adventure, towers and dungeons.
  panels.Add<pve::SecretTerritoryFunction>(OverlayCode::SecretRealm, "pve/secret-realm");
  panels.Add<pve::PagodaFunction>(WindowCode::Pagoda, "pve/pagoda");
  panels.Add<pve::AdventureFunction>(WindowCode::Adventure, "pve/adventure");
  // Class, code and path use different words here: HangUpFunction, IdleRewards and "pve/idle".
  // This line is what ties them together, so start from it when tracing a panel from one of its
  // names.
  panels.Add<pve::HangUpFunction>(WindowCode::IdleRewards, "pve/idle");
  panels.Add<pve::TreasureFunction>(WindowCode::Treasure, "pve/treasure");
  panels.Add<pve::ChaseFunction>(WindowCode::Chase, "pve/chase");
  panels.Add<pve::TongTianShanFunction>(WindowCode::Mountain, "pve/mountain");
  panels.Add<pve::ExperimentFunction>(WindowCode::Trials, "pve/trials");
  panels.Add<pve::CavernFunction>(WindowCode::Cavern, "pve/cavern");
  panels.Add<pve::CastleFunction>(WindowCode::Castle, "pve/castle");

  // Arena, guild and other players.
  panels.Add<social::PKFunction>(WindowCode::Arena, "social/arena");
  panels.Add<social::UnionFunction>(WindowCode::Guild, "social/guild");
  // UnionFunction has a window and UnionFunction2 an overlay, each with its own path. A third
  // class, UnionAlone, has no panel and is kept by the scene at the end.
  panels.Add<social::UnionFunction2>(OverlayCode::GuildEntry, "social/guild-entry");
  panels.Add<social::RobberyFunction>(WindowCode::Robbery, "social/robbery");
  panels.Add<social::MineralFunction>(WindowCode::Mines, "social/mines");
  panels.Add<social::WorldBossFunction>(WindowCode::WorldBoss, "social/world-boss");
  panels.Add<social::MailboxSwitch>(OverlayCode::Mailbox, "social/mailbox");
  panels.Add<social::ChatFunction>(OverlayCode::Chat, "social/chat");
  panels.Add<social::PlayerInforFunction>(WindowCode::PlayerInfo, "social/player-info");
  panels.Add<social::RankingFunction>(WindowCode::Rankings, "social/rankings");
  // This is the duel's panel. WeeklyPKFunction1, whose name differs by one digit, is kept by the
  // scene further down and has no code.
  panels.Add<social::WeeklyPKFunction>(WindowCode::WeeklyDuel, "social/duel");

  // Tasks and shops.
  panels.Add<economy::DailyTaskFuntion>(WindowCode::DailyTasks, "economy/daily-tasks");
  panels.Add<economy::MainTaskFunction>(WindowCode::ChapterTasks, "economy/chapter-tasks");
  panels.Add<economy::WelfareFunction>(WindowCode::FortuneTasks, "economy/fortune");
  panels.Add<economy::ShopFunction>(WindowCode::Shop, "economy/shop");
  panels.Add<economy::BuyBAndMFunction>(OverlayCode::BuyGold, "economy/supplies");
  panels.Add<economy::VipInterfaceFunction>(WindowCode::Vip, "economy/vip");
  panels.Add<economy::RechargeCrystalFunction>(WindowCode::CrystalPacks, "economy/crystal-packs");
  panels.Add<economy::GrowthFundFunction>(OverlayCode::GrowthFund, "economy/growth-fund");
  // The path is not derived from the code: FirstPurchase goes with "economy/first-gift". Renaming
  // one leaves the other as it was.
  panels.Add<economy::FirstMoneyFunction>(OverlayCode::FirstPurchase, "economy/first-gift");
  panels.Add<economy::ExGiftFunction>(OverlayCode::ExchangeGift, "economy/exchange-gift");
  panels.Add<economy::PrivilegeCardFunction>(OverlayCode::PrivilegeCards, "economy/privilege-cards");
  // AdvertFun has no code or path, so it goes to the scene and not to the panel table, although it
  // stands among the shop entries.
  scene.Keep<economy::AdvertFun>();

  // Events and lotteries.
  panels.Add<economy::AllActivityFunction>(OverlayCode::ActivityHub, "economy/activity-hub");
  // A window among overlays: the kind of code varies within this group, so a line copied from a
  // neighbour needs its code's kind checked as well as its name.
  panels.Add<economy::TimeIimitFunction>(WindowCode::TimeLimited, "economy/time-limited");
  panels.Add<economy::HalfMonthGiftFunction>(OverlayCode::HalfMonthGift, "economy/half-month");
  panels.Add<economy::TaskDispatchFunction>(OverlayCode::TaskDispatch, "economy/task-dispatch");
  panels.Add<economy::LuckyDrawFunction>(OverlayCode::LuckyDraw, "economy/lucky-draw");
  panels.Add<economy::SlotMachineFunction>(OverlayCode::SlotMachine, "economy/slot-machine");
  panels.Add<economy::RouletteFunction>(OverlayCode::Roulette, "economy/roulette");
  panels.Add<economy::LotteryFunction>(OverlayCode::Lottery, "economy/lottery");
  panels.Add<economy::SevenRankingFuntion>(WindowCode::SevenRanking, "economy/seven-ranking");
  panels.Add<economy::LimitedGiftFunction>(WindowCode::LimitedGifts, "economy/limited-gifts");
  panels.Add<economy::EightDayActivityFunction>(WindowCode::EightDay, "economy/eight-day");

  // Services without a panel.
  scene.Keep<login::UploadFun>();
  // Like the other Keep calls, this one names just the class. Nothing here uses a result, so the
  // function holds no handle to what the scene keeps.
  scene.Keep<social::UnionAlone>();
  scene.Keep<social::WeeklyPKFunction1>();
}

}  // namespace veyloran
