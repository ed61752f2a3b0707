#pragma once

#include <array>
#include <string>
#include <string_view>

#include "record/prop_id.h"

namespace veyloran {

/// How an item is presented.
struct CatalogueEntry {
  std::string name;
  std::string use;
  std::string source;  ///< Where to get it.
  int quality = 0;     ///< Of the frame round its icon.
  std::string picture;

  bool operator==(const CatalogueEntry&) const = default;
};

/// The item catalogue and the ids of the pictures that tables name.
struct Catalogue {
  /// Quality names.
  static constexpr std::array<std::string_view, kQualityCount> PGrade{"普通", "超凡", "史诗", "传奇", "神话"};

  /// The entry of an item. A hero or a skin gets one made from the roster; an id that does not exist, an
  /// empty one.
  static CatalogueEntry PropInfor(PropId id);
  /// The quality of its frame.
  static int PropFrame(PropId id);
  /// The picture of its icon.
  static std::string AllProp(PropId id);

  // Pictures of a hero in a skin, or of a boss in skin 0.
  static std::string AllRolePicture(HeroLook look);  ///< The whole figure.
  static std::string Portrait(HeroLook look);        ///< Round.
  static std::string Face(HeroLook look);            ///< Square.
  static std::string BossHP(int boss) { return Face({{kBossGroup, boss}}); }

  static std::string AllHFrame(int frame);    ///< A portrait frame.
  static std::string AllPFrame(int quality);  ///< The frame of an item or a piece of equipment.
  /// The marks of stars 1 to 5, 6 to 10 and 11 to 15.
  static constexpr std::array<std::string_view, 3> AllStar{"ui/star-gold", "ui/star-violet", "ui/star-red"};
};

}  // namespace veyloran
