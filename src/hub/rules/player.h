#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "hub/rules/daily_feature.h"
#include "hub/rules/levels.h"
#include "hub/rules/tasks.h"
#include "platform/base/clock.h"
#include "platform/base/random.h"
#include "platform/base/result.h"
#include "platform/base/signal.h"
#include "record/local_data.h"
#include "record/main_data_save.h"
#include "record/save/xml_fun.h"

namespace veyloran {

/// Which entries of a prop list a grant applies; it passes over the others.
enum class GrantType {
  Plain,       ///< Bag counts and experience.
  WithHeroes,  ///< Also portrait frames, heroes and skins.
  WithGear,    ///< Also equipment, and runes that come with their attributes.
};

/// The hub without its screens: all that a feature's rules need. What the screens should show of a change
/// goes out through the signals at the end.
class Player {
 public:
  /// All four must outlive the player.
  Player(MainDataSave& record, veyloran::XMLFun& writer, Random& random, const Clock& wallClock)
      : data(record), XMLFun(writer), RandN(random), clock(wallClock) {}
  Player(const Player&) = delete;
  Player& operator=(const Player&) = delete;

  MainDataSave& data;
  static constexpr LocalData AP{};  ///< The content tables.
  veyloran::XMLFun& XMLFun;         ///< The save writer.
  Random& RandN;                    ///< The dice of every rule.
  const Clock& clock;

  // The item ledger. It refuses nothing: counts may go negative, so ask `Has` before spending.

  /// The bag count; 0 for what the bag does not count.
  std::int64_t ReadPropNum(PropId id) const { return data.Count(id); }
  /// How many kinds of item a row of the catalogue has.
  static int PropTypeNum(PropClass propClass, int row = 0) {
    return PropTypeN.at(static_cast<int>(propClass)).at(row);
  }
  /// Whether the bag holds a price, whose counts are positive.
  bool Has(const PropList& price) const { return data.AllPropN.Holds(price); }
  bool Has(PropId id, std::int64_t count) const { return ReadPropNum(id) >= count; }
  bool Has(const Prop& price) const { return Has(price.id, price.count); }

  /// Applies a list as it stands and saves all that it changed. Negative counts are costs. Duplicate frames,
  /// heroes and skins become crystal or fragments; spent crystal, gold and stones move their counters.
  void SaveAllXml(const PropList& props, GrantType type = GrantType::Plain);
  /// Takes a price, whose counts are positive, and saves.
  void Spend(const PropList& price) { SaveAllXml(-price); }
  /// Grants `rewards` times the reward multiplier and `extra` as it stands, and saves. Gives the multiplied
  /// rewards, to be shown.
  PropList SaveAllXmlG(const PropList& rewards, const PropList& extra = {},
                       GrantType type = GrantType::Plain);
  /// Applies a list and saves only the counters that it moves. Each new rune takes the next attribute list.
  void SaveAllProp(const PropList& props, GrantType type = GrantType::Plain,
                   std::span<const AttributeList> runeAttributes = {});
  /// The rewards times the reward multiplier.
  PropList PropTimeN(const PropList& rewards) const { return rewards * data.AllRewardNum; }

  // The equipment and rune stores.

  /// Stores whole pieces or runes while there is a page with room. The caller saves the store.
  void SaveEQ(std::span<const Equipment> pieces);
  void SaveRune(std::span<const Rune> runes);
  /// Refuses while a store that the list needs is at its limit; a list without gear needs the equipment
  /// store.
  Outcome<> EQMaxTipe(const PropList& props) const;
  /// Where the equipment and the runes lie that a hero wears.
  std::vector<StorePosition> RoleEQPosi(HeroId hero) const;
  std::vector<StorePosition> RoleRunsePosi(HeroId hero) const;

  /// Draws new goods for a shop page; nothing for the pages whose goods are fixed.
  std::optional<std::vector<PropId>> ShopRefresh(int page);

  // Levels. Experience usually arrives through the ledger, which saves it.

  /// Adds player experience, without saving.
  void PlayerGrade(std::int64_t experience);
  /// Sets the player level, without saving.
  void PlayerGradeFun(int level);
  /// Adds VIP experience; a new VIP level is saved with its privileges.
  void VIPGrade(std::int64_t experience);

  // Progress counters. Each stops at its target and, when it has moved, saves the groups named.

  void DailyTaskS(DailyTask task, std::int64_t amount = 1, SaveGroups<Main4> groups = {Main4::DayTask});
  void AchieveTask(Achievement achievement, std::int64_t amount = 1,
                   SaveGroups<Main0> groups = {Main0::NowAchNum});
  void MainTaskS(ChapterTask task, std::int64_t amount = 1, SaveGroups<Main1> groups = {Main1::MainTask});
  void UnionTaskS(GuildTask task, std::int64_t amount = 1, SaveGroups<Main1> groups = {Main1::Union});
  /// Fortune tasks, for the task-dispatch event.
  void TaskDisAdd(int amount = 1, SaveGroups<Main6> groups = {Main6::TaskDis});
  void SevenRankS(RankingScore score, std::int64_t amount = 1,
                  SaveGroups<Main7> groups = {Main7::SevenRanking});
  /// Spent crystal, for the eight-day event's dice.
  void EDANeed0(std::int64_t crystal, SaveGroups<Main7> groups = {Main7::EightDay});
  void EDANeed1(EightDayTask task, std::int64_t amount = 1, SaveGroups<Main7> groups = {Main7::EightDay});
  /// The last two counters without the save; true when they moved.
  bool SevenRankS1(RankingScore score, std::int64_t amount = 1);
  bool EDANeed1_0(EightDayTask task, std::int64_t amount = 1);
  /// What a task needs in the current chapter.
  int TaskNeedNum(ChapterTask task) const;

  // Heroes. The attribute changes save nothing: follow them with `RoleXml` or `SaveHeroes`.

  CharacterData& AllCT(HeroId hero) { return data.Hero(hero); }
  const CharacterData& AllCT(HeroId hero) const { return data.Hero(hero); }
  bool IsHaveRole(HeroId hero) const { return data.Owns(hero); }
  bool IsHaveFrame(int frame) const { return frame >= 0 && frame < kFrameCount && data.HaveFrame[frame]; }
  bool IsHaveSkin(HeroLook look) const {
    return IsHaveRole(look.hero) && AllCT(look.hero).OwnsSkin(look.skin);
  }

  /// Adds bonuses to one hero, or takes them away if negative; gives its combat value.
  std::int64_t AllRoleAttri0(HeroId hero, const AttributeList& bonuses);
  /// The same for every owned hero.
  void AllRoleAttri1(const AttributeList& bonuses);
  /// Builds the record of a hero just gained: class attributes and every account-wide bonus.
  void AllRoleAttri(HeroId hero);
  /// Resets a hero's record but for its combat value.
  void AllRoleAttri2(HeroId hero);
  /// Adds what `amount` of a stored attribute is worth to the hero's combat value, which it gives, and to the
  /// total power. The attribute itself is the caller's to change.
  std::int64_t CMValue(HeroId hero, Attribute type, double amount);
  /// The same for a whole base value, where critical damage counts only above 100.
  std::int64_t CMValue2(HeroId hero, Attribute type, double amount);
  /// Adds to the total power alone.
  void MaxCSave2(double power);

  /// Saves one hero and the groups named, by default the one with the total power.
  void RoleXml(HeroId hero, SaveGroups<Main0> groups = {Main0::MainIn});
  /// The same for every owned hero.
  void SaveHeroes(SaveGroups<Main0> groups = {Main0::MainIn});
  /// Stores and saves the formation of a battle mode.
  void LineUpSD(LineUp lineUp, const Formation& formation);

  // For the screens.

  Signal<PropId> currencyChanged;  ///< The count of this currency has changed.
  Signal<> boxGained;              ///< A grant has put a box or a card into the warehouse.
  Signal<> levelChanged;           ///< `data.MainGrade` is new.
  Signal<> vipRose;                ///< `data.VipGrade` is new, and so are the idle end and the allowances.
  Signal<> powerChanged;           ///< The total power has changed.

  Signal<DailyFeature>
      featureReset;  ///< The daily reset has renewed a feature: for a panel that must know which.
  Signal<DailyFeature> eventRolled;  ///< Before that, it has begun the event's next run: `RestMP2`.
  Signal<> dayBegan;                 ///< All features are renewed: the activity hub's `AddOpenClose`.
};

}  // namespace veyloran
