#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "record/attribute.h"
#include "record/prop_id.h"

namespace veyloran {

/// A hero has this many equipment slots and as many rune slots.
inline constexpr int kGearSlotCount = 6;

/// Who wears a piece or a rune, and in which slot.
struct Wearer {
  int slot = 0;
  HeroId hero;

  bool operator==(const Wearer&) const = default;
};

/// One piece of equipment: "6_2_1_3*star_strengthen_refine_lock*slot_group_index", or "6_2_1_3*0" while
/// fresh.
struct Equipment {
  EquipmentId id;
  int star = 0;
  int strengthen = 0;
  int refine = 0;
  bool locked = false;
  std::optional<Wearer> wearer{};
  /// Untouched since it came into the store. Whatever changes a piece clears it, and the piece keeps the
  /// whole form from then on, even when taking it off or resetting it brings every number back to 0.
  bool fresh = false;

  static std::optional<Equipment> Parse(std::string_view text);
  std::string ToString() const;

  PropId AsProp() const { return PropId::Equipment(id); }
  bool IsWornBy(HeroId hero) const { return wearer && wearer->hero == hero; }

  bool operator==(const Equipment&) const = default;
};

/// One rune with its rolled attributes: "7_0_2*slot_group_index*11_2.5*6_2.8*0_2620".
struct Rune {
  int kind = 0;   ///< 0 heroic, 1 guardian.
  int grade = 0;  ///< 0 to 4.
  AttributeList attributes{};
  std::optional<Wearer> wearer{};

  static std::optional<Rune> Parse(std::string_view text);
  std::string ToString() const;

  PropId AsProp() const { return PropId::Rune(kind, grade); }
  bool IsWornBy(HeroId hero) const { return wearer && wearer->hero == hero; }

  bool operator==(const Rune&) const = default;
};

}  // namespace veyloran
