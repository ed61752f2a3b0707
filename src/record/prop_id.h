#pragma once

#include <array>
#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "record/hero_id.h"

namespace veyloran {

/// The first number of a prop id. Currency to Box are counted in the bag.
enum class PropClass { Currency, Item, Material, Box, Experience, Frame, Equipment, Rune, Hero, Skin };

/// The shape of the item catalogue: entries per row of the classes Currency to Rune, 0 past the last row.
inline constexpr std::array<std::array<int, 7>, 8> PropTypeN{
    {{10}, {21}, {26, 6, 4, 24, 11, 3, 5}, {6, 4, 5, 1, 5}, {3}, {27}, {80}, {5, 5}}};
inline constexpr int kFrameCount = PropTypeN[5][0];
inline constexpr int kQualityCount = 5;

/// A kind of equipment. Its code is its index in the catalogue and also names a suit.
struct EquipmentId {
  int quality = 0;  ///< 0 to 4.
  int kind = 0;     ///< 0 to 3: the slot it is made for.
  int variant = 0;  ///< 0 to 3.

  static constexpr EquipmentId FromCode(int code) { return {code / 16, code % 16 / 4, code % 4}; }
  constexpr int Code() const { return quality * 16 + kind * 4 + variant; }

  constexpr auto operator<=>(const EquipmentId&) const = default;
};

/// A kind of item: `PropId(0, 1)` is "0_1", `PropId(2, 4, 8)` is "2_4_8". Two numbers mean row 0, so "2_6"
/// equals "2_0_6", although each prints as it was written.
class PropId {
 public:
  constexpr PropId() = default;
  constexpr PropId(int propClass, int index) : class_(propClass), index_(index) {}
  constexpr PropId(int propClass, int row, int index)
      : class_(propClass), row_(row), index_(index), rowWritten_(true) {}

  static constexpr PropId Fragment(HeroId hero) { return {2, hero.group, hero.index}; }
  static constexpr PropId Frame(int frame) { return {5, frame}; }
  static constexpr PropId Equipment(EquipmentId piece) { return {6, piece.Code()}; }
  static constexpr PropId Rune(int kind, int grade) { return {7, kind, grade}; }
  static constexpr PropId Hero(HeroId hero) { return {8, hero.group, hero.index}; }
  static constexpr PropId Skin(HeroId hero, int skin) {
    PropId id(9, hero.group, hero.index);
    id.skin_ = skin;
    return id;
  }

  /// Nothing for a malformed id and for one that does not exist.
  static std::optional<PropId> Parse(std::string_view text);
  std::string ToString() const;

  constexpr PropClass Class() const { return static_cast<PropClass>(class_); }
  /// Catalogue coordinates. A frame's number is its index; a rune's kind and grade are its row and index.
  constexpr int Row() const { return row_; }
  constexpr int Index() const { return index_; }
  /// The hero of a fragment, a hero or a skin.
  constexpr HeroId AsHero() const { return {row_, index_}; }
  constexpr HeroLook AsSkin() const { return {AsHero(), skin_}; }
  constexpr EquipmentId AsEquipment() const { return EquipmentId::FromCode(index_); }

  /// Whether the catalogue has an entry for it; heroes and skins have none.
  constexpr bool InCatalogue() const {
    return class_ >= 0 && class_ < std::ssize(PropTypeN) && row_ >= 0 && row_ < std::ssize(PropTypeN[0]) &&
           index_ >= 0 && index_ < PropTypeN[class_][row_];
  }
  /// Whether it is in the catalogue or names a hero or a skin of the roster.
  constexpr bool Exists() const {
    if (Class() != PropClass::Hero && Class() != PropClass::Skin) return InCatalogue();
    return AsHero().IsHero() && skin_ >= 0 && skin_ < kSkinCount;
  }
  /// Whether the bag counts it.
  constexpr bool InBag() const { return InCatalogue() && Class() <= PropClass::Box; }
  constexpr bool IsFragment() const { return Class() == PropClass::Material && AsHero().IsHero(); }

  constexpr std::strong_ordering operator<=>(const PropId& other) const { return Key() <=> other.Key(); }
  constexpr bool operator==(const PropId& other) const { return Key() == other.Key(); }

 private:
  constexpr std::array<int, 4> Key() const { return {class_, row_, index_, skin_}; }

  int class_ = 0;
  int row_ = 0;
  int index_ = 0;
  int skin_ = 0;
  bool rowWritten_ = false;
};

/// The props that rules name.
namespace props {

inline constexpr PropId kCrystal{0, 0};        ///< 水晶
inline constexpr PropId kGold{0, 1};           ///< 金币
inline constexpr PropId kEquipmentCoin{0, 2};  ///< 装备币
inline constexpr PropId kSoul{0, 3};           ///< 魂魄
inline constexpr PropId kUnionCoin{0, 4};      ///< 联盟币
inline constexpr PropId kArenaCoin{0, 5};      ///< 竞技币
inline constexpr PropId kBun{0, 6};            ///< 馒头
inline constexpr PropId kWeeklyCoin{0, 7};     ///< 周赛币
inline constexpr PropId kSummonPoints{0, 8};   ///< 召唤积分
inline constexpr PropId kAdCoin{0, 9};         ///< 广告币

inline constexpr PropId kStrengthenStone{1, 0};   ///< 强化石
inline constexpr PropId kRefineStone{1, 1};       ///< 精炼石
inline constexpr PropId kChaseToken{1, 2};        ///< 追捕令
inline constexpr PropId kRefreshToken{1, 3};      ///< 刷新领
inline constexpr PropId kEpicSummonCard{1, 4};    ///< 史实召唤卡
inline constexpr PropId kLegendSummonCard{1, 5};  ///< 传奇召唤卡
inline constexpr PropId kSpiritOrb{1, 6};         ///< 天灵宝珠
inline constexpr PropId kEnergyStar{1, 7};        ///< 能量星辰
inline constexpr PropId kSecretShard{1, 8};       ///< 秘术碎片
inline constexpr PropId kArtifactStone{1, 9};     ///< 神器金石
inline constexpr PropId kGemShard{1, 10};         ///< 宝石熔晶
inline constexpr PropId kEnchantGold{1, 11};      ///< 附魔神金
inline constexpr PropId kFortuneScroll{1, 12};    ///< 福利卷轴
inline constexpr PropId kChestKey{1, 13};         ///< 宝箱钥匙
inline constexpr PropId kRuneFlame{1, 14};        ///< 淬新灵焱
inline constexpr PropId kRunePotion{1, 15};       ///< 新魔药剂
inline constexpr PropId kAttackOrb{1, 16};        ///< 金焰宝珠
inline constexpr PropId kDefenceOrb{1, 17};       ///< 红火宝珠
inline constexpr PropId kHpOrb{1, 18};            ///< 蓝焱宝珠
inline constexpr PropId kSuppressJade{1, 19};     ///< 灵威宝玉
inline constexpr PropId kCastleSpirit{1, 20};     ///< 蓝灵

inline constexpr PropId kExperienceJade{3, 3, 0};  ///< 经验宝玉
inline constexpr PropId kUnionExperience{4, 0};
inline constexpr PropId kVipExperience{4, 1};
inline constexpr PropId kPlayerExperience{4, 2};

constexpr PropId HeroFood(int size) { return {2, 2, size}; }
constexpr PropId TalentGem(int gem, int tier) { return {2, 3, gem + 6 * tier}; }
constexpr PropId BadgeItem(int badge) { return {2, 4, badge}; }
/// The star stone for equipment of quality 2 to 4.
constexpr PropId StarStone(int quality) { return {2, 5, quality - 2}; }
/// One of the eight-day event's five tokens.
constexpr PropId EventToken(int token) { return {2, 6, token}; }

}  // namespace props
}  // namespace veyloran
