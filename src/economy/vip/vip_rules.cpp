/*
 * Holds the packs and privilege wording of the VIP levels and decides whether a player may take a
 * pack. Both tables are constant; what a player has taken is kept in the record, in VipReward1 for
 * crystal packs and VipReward2 for free ones. A claim checks that flag, then the player's level
 * and, for a crystal pack, the crystal, and sets the flag before the goods are granted.
 */
#include "economy/vip/vip_rules.h"

namespace veyloran::economy {
namespace {

constexpr const char* kLevelTooLow = "Vip等级不足";

// The position is the level, from 0 to kTopVip. An extra row would not compile, but a missing one
// would leave an empty pack costing 0 at the top. Within a pack, % parts the props and * stands
// before the amount.
constexpr std::array<VipPacks, kTopVip + 1> kPacks{{
    {"1_5*1%0_1*50000%0_6*25000", 225, 48, "1_4*1%0_1*10000%0_6*5000"},
    {"1_5*3%0_1*100000%0_6*50000", 320, 88, "1_4*5%0_1*20000%0_6*10000"},
    {"1_5*6%3_2_1*4%0_1*100000", 3830, 688, "1_4*10%0_1*30000%0_6*15000"},
    {"1_5*10%3_0_2*1%0_6*50000", 6850, 1288, "1_5*3%0_1*50000%0_6*25000"},
    {"1_5*10%3_0_0*50%0_1*150000", 5700, 1888, "1_5*5%2_2_2*50%0_1*80000"},
    {"1_5*10%3_0_0*100%0_6*80000", 16800, 2288, "3_1_2*500%2_2_2*100%0_6*40000"},
    {"1_5*15%3_0_0*150%0_1*200000", 47500, 3288, "3_1_2*1000%2_2_3*100%0_1*100000"},
    {"3_0_3*1%3_2_2*1%0_1*250000", 29000, 3888, "3_1_2*2000%2_2_3*150%0_6*600000"},
    {"3_0_1*30%3_2_2*2%0_6*120000", 31000, 4288, "3_1_3*500%2_5_0*50%0_1*150000"},
    {"3_0_1*50%3_2_2*3%1_0*50000", 62000, 4888, "3_1_3*1000%2_5_0*100%0_6*80000"},
    {"3_0_1*80%3_2_3*1%1_1*30000", 42000, 5980, "3_1_3*1500%2_4_7*50%1_0*10000"},
    {"3_0_1*120%3_2_3*2%1_0*80000%1_1*50000", 68000, 6880, "3_1_3*2000%2_4_7*50%1_1*10000"},
    {"3_0_1*200%2_5_1*200%2_4_7*500", 140000, 9866, "3_0_1*50%3_0_3*2000%2_4_7*50"},
}};

struct PrivilegeWording {
  std::string_view name;
  VipPrivilege privilege;
  std::string_view unit;
  int firstLevel;  ///< It is listed from this level on.
};

constexpr std::array<PrivilegeWording, 8> kPrivileges{{
    {"1.每日可购买粮食", VipPrivilege::DailyPurchases, "次", 0},
    {"2.每日可购买金币", VipPrivilege::DailyPurchases, "次", 0},
    {"3.当前挂机时间上限", VipPrivilege::IdleHours, "小时", 0},
    {"4.追捕大厅每日击杀上限提升", VipPrivilege::ChaseFights, "次", 0},
    {"5.增加购买体力暴击", VipPrivilege::PurchaseCritRate, " ", 2},
    {"6.增加购买金币暴击", VipPrivilege::PurchaseCritRate, " ", 2},
    {"7.每日血幻城堡购买次数+", VipPrivilege::ExtraCastleReveals, "次", 5},
    {"8.每日购买通天峰重置上限+", VipPrivilege::ExtraMountainResets, "次", 6},
}};

}  // namespace

// A level outside the table throws.
const VipPacks& VipPacksOf(int level) { return kPacks.at(level); }

std::vector<VipPrivilegeLine> VipPrivilegeLines(int level) {
  std::vector<VipPrivilegeLine> lines;
  for (const auto& [name, privilege, unit, firstLevel] : kPrivileges) {
    // The wording is shared by the levels; the value alone is looked up by level. Two rows may
    // read the same privilege, as the first two do.
    if (level >= firstLevel) lines.push_back({name, LocalData::VipReward[privilege].at(level), unit});
  }
  return lines;
}

int VipExperienceNeed(const MainDataSave& data) {
  // The table is read at the current level, and the comparison keeps the top level from looking up
  // a next step.
  return data.VipGrade < kTopVip ? LocalData::VipNeedEX.at(data.VipGrade) : 0;
}

// VipPacksOf comes first and throws for a level outside the table, before the unchecked index into
// VipReward1. A pack already bought is refused without a message.
Outcome<PropList> ReceiveVipInterBuy(Player& player, int level) {
  const VipPacks& packs = VipPacksOf(level);
  const PropList price{{props::kCrystal, packs.PresentPrice}};
  if (player.data.VipReward1[level]) return Refusal{};
  // Packs of lower levels stay open: a player at level 3 can still take those of levels 0 to 3.
  if (player.data.VipGrade < level) return Refusal{kLevelTooLow};
  if (!player.Has(price)) return Refusal{"水晶不足"};
  player.data.VipReward1[level] = true;
  player.XMLFun.UpateM1({Main1::VipReward});
  // The price is charged once, inside the call. The second -price only joins the returned list, so
  // that level 0 also reports 48 crystal spent.
  return player.SaveAllXmlG(PropList::Of(packs.Reward1), -price) + -price;
}

Outcome<PropList> ReceiveVipInterFree(Player& player, int level) {
  if (player.data.VipReward2.at(level)) return Refusal{};
  if (player.data.VipGrade < level) return Refusal{kLevelTooLow};
  player.data.VipReward2[level] = true;
  player.XMLFun.UpateM1({Main1::VipReward});
  return player.SaveAllXmlG(PropList::Of(VipPacksOf(level).Reward2));
}

}  // namespace veyloran::economy
