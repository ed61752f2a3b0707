/*
 * Builds the name, use, source, quality and picture shown for an item id. Describe sends the id by
 * its class to a fixed table or to a helper that reads its row and index, and PropInfor then adds
 * the picture, which AllProp works out apart from the texts. Qualities of one thing share an icon,
 * so IconOwner first maps an id to the one whose picture it uses. The tables are read by position,
 * so their order is tied to the ids.
 */
#include "record/tables/catalogue.h"

#include <fmt/format.h>

#include "record/tables/hero_tables.h"

namespace veyloran {
namespace {

struct Texts {
  std::string_view name, use, source;
};

constexpr std::array<Texts, 10> kCurrencies{{
    {"水晶", "全能货币, 用途广泛", "充值、矿石"},
    {"金币", "用途广泛", "招财猫"},
    {"装备币", "用于装备商店购买商品", "通缉大厅、熔炼装备"},
    {"魂魄", "用于魂魄商店购买人物碎", "炼化、英魂楼"},
    {"联盟币", "用于联盟商店购买商品", "联盟"},
    {"竞技币", "用于竞技商店购买商品", "竞技场"},
    {"馒头", "用于深渊洞窟挑战、冒险", "挂机、每日任务、试炼场"},
    {"周赛币", "用于周期商店", "每周竞赛"},
    {"召唤积分", "用于召唤商店兑换道具", "召唤祭坛"},
    {"广告币", "用于兑换道具", "观看广告"},
}};
// Matched to kCurrencies by position. The length is deduced from the list, so a currency added
// there without a quality here still compiles and is then read past the end.
constexpr std::array kCurrencyQualities{3, 2, 2, 2, 2, 2, 2, 3, 3, 3};

constexpr std::array<Texts, 21> kItems{{
    {"强化石", "用于强化装备", "追捕公告、商店、挂机"},
    {"精炼石", "用于精炼装备", "追捕公告、商店、挂机"},
    {"追捕令", "用于追捕公告挑战追捕中的Boss", "每日任务、商店"},
    {"刷新领", "用于刷新商店", "每日任务、活动"},
    {"史实召唤卡", "用于召唤人物", "挂机"},
    {"传奇召唤卡", "用于召唤人物", "活动、商店"},
    {"天灵宝珠", "用于升级天灵", "世界Boss 商店"},
    {"能量星辰", "用于天灵的技能升级", "世界Boss 商店"},
    {"秘术碎片", "用于升级天灵秘术", "世界Boss、商店"},
    {"神器金石", "用于升级神器", "商店"},
    {"宝石熔晶", "用于升级神器内的宝石", "商店"},
    {"附魔神金", "用于神器附魔", "商店"},
    {"福利卷轴", "用于福缘任务的发布", "挂机"},
    {"宝箱钥匙", "用于徽章宝箱的开启", "冒险"},
    {"淬新灵焱", "用于符能的属性刷新", "商店、活动"},
    {"新魔药剂", "用于符能的属性数值刷新", "商店、活动"},
    {"金焰宝珠", "用于提升攻击属性的觉醒", "商店"},
    {"红火宝珠", "用于提升防御属性的觉醒", "商店"},
    {"蓝焱宝珠", "用于提升生命属性的觉醒", "商店"},
    {"灵威宝玉", "用于压制觉醒关卡怪物的属性", "商店"},
    {"蓝灵", "用于血幻城堡", "活动"},
}};
constexpr std::array kItemQualities{2, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 2, 3, 3, 3, 2, 2, 2, 3, 2};

constexpr std::array<Texts, 3> kExperience{{
    {"联盟经验", "用于提升联盟等级", "联盟任务、联盟供奉"},
    {"Vip经验", "可提升Vip等级", "每日任务、充值"},
    {"玩家经验", "可提升玩家等级", "关卡、挂机、深渊洞窟、任务、月卡加成"},
}};
constexpr std::array kExperienceQualities{2, 3, 2};

constexpr std::array kFoods{"小鸡腿", "烤鸡翅", "烤鸡腿", "全家桶"};
constexpr std::array kGems{"朱红宝珠", "橙光宝珠 ", "黄玉宝珠", "萃绿宝珠", "蓝海宝珠", "紫夜宝珠"};
// Shared by MaterialEntry and IconOwner, so that a gem's name and its picture are split from the
// index in the same way.
constexpr int kGemCount = std::ssize(kGems);
constexpr std::array kBadges{"烈阳",   "新月", "御风",     "富甲一方", "搜查者",  "雄霸",
                             "猎杀者", "神豪", "绝世高手", "独一无二", "闪烁新光"};
constexpr std::array kStarStoneGrades{"史诗", "传说", "神话"};
constexpr std::array kCards{"人物碎片1",   "人物碎片2 ",  "人物激活卡1",
                            "人物激活卡2", "人物皮肤卡1", "人物皮肤卡2"};
constexpr std::array kCardUses{"可自选人物碎片", "可自选人物激活卡(已有将自动转换成25个人物碎片)",
                               "可自选人物的黄金皮肤(已有将自动转换成30个人物碎片)"};
constexpr std::array kRuneLevels{"一", "二", "三", "四", "五"};
constexpr std::array kEquipment{"狂刃", "银月", "灵斧", "血镰", "荆甲", "蓝护", "圣盾", "心翼",
                                "蓝面", "银盔", "炎蛟", "鳞焱", "紫烟", "踏海", "御麟", "听风"};

// The enumerators are cast from PropId rows, so inserting one in the middle shifts the meaning of
// the rows after it.
enum class MaterialRow { Fragment0, Fragment1, Food, Gem, Badge, StarStone, EventToken };
enum class BoxRow { Card, TalentChest, EquipmentChest, ExperienceJade, RandomRune };

CatalogueEntry Listed(const Texts& texts, int quality) {
  return {std::string(texts.name), std::string(texts.use), std::string(texts.source), quality};
}

/// An entry whose name ends in its quality.
CatalogueEntry Graded(std::string_view name, std::string use, std::string source, int quality) {
  // The quality indexes PGrade unchecked, so callers must pass one that the array holds; 天赋宝箱 with
  // 2 becomes 天赋宝箱 史诗.
  return {fmt::format("{} {}", name, Catalogue::PGrade[quality]), std::move(use), std::move(source), quality};
}

CatalogueEntry FragmentEntry(HeroId hero) {
  std::string name(HeroTables::HeroName(hero));
  if (hero == HeroId{1, 2}) name += "碎片";
  // Group 0 gives quality 3 and group 1 gives 4. Hero and skin entries in Describe take their
  // quality from here too.
  return {std::move(name), "用于英雄升星", hero.group == 0 ? "商店、祭坛召唤" : "活动", 3 + hero.group};
}

CatalogueEntry MaterialEntry(PropId id) {
  const int i = id.Index();
  switch (static_cast<MaterialRow>(id.Row())) {
    case MaterialRow::Fragment0:
    case MaterialRow::Fragment1:
      return FragmentEntry(id.AsHero());
    case MaterialRow::Food:
      return {kFoods[i], "用于英雄升级", i < 2 ? "地图、挂机、试炼场" : "试炼场、商店", i};
    case MaterialRow::Gem:
      // The index runs through the six gems once for each quality: 14 is gem 14 % 6 = 2, 黄玉宝珠, at
      // quality 14 / 6 = 2, 史诗.
      return Graded(kGems[i % kGemCount], "用于提升天赋", "深渊洞窟、商店", i / kGemCount);
    case MaterialRow::Badge:
      return {kBadges[i], "用于升级徽章", kBadges[i], 3};
    case MaterialRow::StarStone:
      // Stones begin at quality 2, so index 0 is 史诗 with quality 2 and index 2 is 神话 with quality
      // 4.
      return {fmt::format("装备升星石 {}", kStarStoneGrades[i]),
              fmt::format("用于{}装备升星", kStarStoneGrades[i]), i < 2 ? "追捕公告、活动" : "活动", i + 2};
    case MaterialRow::EventToken:
      return {fmt::format("活得道具{}", i + 1), fmt::format("活得{}", i + 1), std::to_string(i + 1), 3};
  }
  // Reached by a row outside the enum, which the cast lets through; the entry is then empty with
  // quality 0.
  return {};
}

CatalogueEntry BoxEntry(PropId id) {
  const int i = id.Index();
  switch (static_cast<BoxRow>(id.Row())) {
    case BoxRow::Card:
      // Cards come in pairs that share a use: indexes 2 and 3 both take kCardUses[1], with
      // qualities 2 and 3.
      return {kCards[i], kCardUses[i / 2], "活动", 2 + i % 2};
    case BoxRow::TalentChest:
      return Graded("天赋宝箱", "可自选天赋道具", "活动", i);
    case BoxRow::EquipmentChest:
      return Graded("装备宝箱", fmt::format("可自选{}装备一件", Catalogue::PGrade[i]), "活动", i);
    case BoxRow::ExperienceJade:
      return {"经验宝玉", "使用可获得, 当前等级的一半经验", "活动", 2};
    case BoxRow::RandomRune:
      return {fmt::format("{}级随机符文", kRuneLevels[i]),
              fmt::format("获取随机{}级符文种类", kRuneLevels[i]), i == 0 ? "周赛商店" : "活动", i};
  }
  return {};
}

/// All of an entry but its picture.
CatalogueEntry Describe(PropId id) {
  // Must come before the lookups below, which index their arrays without a bounds check.
  if (!id.Exists()) return {};
  const int i = id.Index();
  switch (id.Class()) {
    case PropClass::Currency:
      return Listed(kCurrencies[i], kCurrencyQualities[i]);
    case PropClass::Item:
      return Listed(kItems[i], kItemQualities[i]);
    case PropClass::Material:
      return MaterialEntry(id);
    case PropClass::Box:
      return BoxEntry(id);
    case PropClass::Experience:
      return Listed(kExperience[i], kExperienceQualities[i]);
    case PropClass::Frame:
      return {fmt::format("边框< {} >", i), "拥有后自动激活的边框图像", "活动", 3};
    case PropClass::Equipment:
      // The sixteen names repeat through the index, so 18 is 灵斧 (18 % 16 = 2); the quality is read
      // from the equipment id instead.
      return Graded(kEquipment[i % kEquipment.size()], "用于装备英雄", "商店", id.AsEquipment().quality);
    case PropClass::Rune:
      return Graded(id.Row() == 0 ? "英勇符能" : "守护符能", "用于装备英雄符文", "商店、召唤积分", i);
    case PropClass::Hero:
    case PropClass::Skin:
      return {.name = std::string(HeroTables::HeroName(id.AsHero())),
              .quality = FragmentEntry(id.AsHero()).quality};
  }
  return {};
}

/// The entry whose icon `id` shows, in its usual spelling: qualities of one thing share a picture.
PropId IconOwner(PropId id) {
  const int number = static_cast<int>(id.Class());
  const int row = id.Row();
  switch (id.Class()) {
    // Gems drop their quality, so index 14 shares the icon of index 2; other materials keep their
    // index.
    case PropClass::Material:
      return {number, row,
              static_cast<MaterialRow>(row) == MaterialRow::Gem ? id.Index() % kGemCount : id.Index()};
    case PropClass::Box: {
      const auto kind = static_cast<BoxRow>(row);
      return {number, row, kind == BoxRow::TalentChest || kind == BoxRow::EquipmentChest ? 0 : id.Index()};
    }
    case PropClass::Equipment:
      // Quality 0 stands for the whole kind and variant, so the icon does not change with the
      // quality.
      return PropId::Equipment({0, id.AsEquipment().kind, id.AsEquipment().variant});
    case PropClass::Rune:
      return PropId::Rune(row, id.Index());
    default:
      return {number, id.Index()};
  }
}

}  // namespace

CatalogueEntry Catalogue::PropInfor(PropId id) {
  CatalogueEntry entry = Describe(id);
  entry.picture = AllProp(id);
  return entry;
}

// An id that does not exist gives 0, the same as the lowest quality.
int Catalogue::PropFrame(PropId id) { return Describe(id).quality; }

std::string Catalogue::AllProp(PropId id) {
  if (!id.Exists()) return {};
  // Has to precede the items path: fragments sit in Material rows, which IconOwner would accept,
  // yet they show the hero's square face.
  if (id.IsFragment() || !id.InCatalogue()) return Face(id.AsSkin());
  if (id.Class() == PropClass::Frame) return AllHFrame(id.Index());
  return "items/" + IconOwner(id).ToString();
}

std::string Catalogue::AllRolePicture(HeroLook look) { return "stills/" + look.ToString(); }
std::string Catalogue::Portrait(HeroLook look) { return "portraits/" + look.ToString(); }
std::string Catalogue::Face(HeroLook look) { return "faces/" + look.ToString(); }
std::string Catalogue::AllHFrame(int frame) { return fmt::format("portrait-frames/{}", frame); }
std::string Catalogue::AllPFrame(int quality) { return fmt::format("ui/frame-{}", quality); }

}  // namespace veyloran
