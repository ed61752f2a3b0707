#pragma once

// The summoning altar: cards turn into heroes, fragments and growth items, and earn points for its shop.

#include "hub/ware.h"

namespace veyloran::growth {

enum class SummonKind { Epic, Legend };

struct SummonTerms {
  PropId card;
  int heroOrFragments;  ///< The percentage of cards that give a hero or its fragments,
  int wholeHero;        ///< and the percentage of those that give the hero.
  int points;           ///< For each card used.
};

constexpr SummonTerms TermsOf(SummonKind kind) {
  return kind == SummonKind::Epic ? SummonTerms{props::kEpicSummonCard, 10, 2, 1}
                                  : SummonTerms{props::kLegendSummonCard, 25, 7, 5};
}

/// Rolls `count` cards: one entry for each.
PropList CallCard(Random& random, SummonKind kind, int count);
Outcome<> CanSummon(const Player& player, SummonKind kind, int count);
/// Uses `count` cards. Gives what they drew; a hero already owned has arrived as fragments.
Outcome<PropList> ReceiveCallCard(Player& player, SummonKind kind, int count);

/// A good of the points shop. Its stock, in `CallPNum`, never returns.
struct PointsGood {
  PropId id;
  int price;
};

inline constexpr std::array<PointsGood, 12> PType{{{{3, 4, 0}, 100},
                                                   {{3, 4, 1}, 100},
                                                   {{3, 0, 1}, 150},
                                                   {{3, 0, 2}, 1000},
                                                   {{3, 0, 3}, 5000},
                                                   {{3, 0, 4}, 1000},
                                                   {{3, 0, 5}, 5000},
                                                   {PropId::Frame(24), 7000},
                                                   {PropId::Frame(25), 7000},
                                                   {PropId::Frame(26), 7000},
                                                   {props::BadgeItem(1), 300},
                                                   {props::BadgeItem(10), 300}}};

/// A good as it is on sale now.
Ware PointsWare(const MainDataSave& data, int good);
/// Buys `count` of a good. Gives what was granted.
Outcome<PropList> ReceiveShopPurchase(Player& player, int good, int count);

}  // namespace veyloran::growth
