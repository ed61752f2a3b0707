#pragma once

#include <set>

#include "heroes/equipment/piece.h"

namespace veyloran::heroes {

/// The most pieces that are reset or smelted at once.
inline constexpr size_t kMostTickedPieces = 99;

/// Pieces to choose from, and which of them are ticked. Its limits count in store order.
class TickList {
 public:
  TickList() = default;
  /// `listed` is in store order.
  explicit TickList(PiecePositions listed) : listed_(std::move(listed)) {}

  const PiecePositions& listed() const { return listed_; }
  const std::set<StorePosition>& ticked() const { return ticked_; }

  void Set(StorePosition at, bool ticked);
  /// Ticks as many pieces as one reset takes, and clears none.
  void TickAll();
  /// What a reset takes: the ticked among the first 99 pieces.
  PiecePositions TickedAmongFirst() const;
  /// What a smelting takes: the first 99 ticked pieces.
  PiecePositions FirstTicked() const;

 private:
  PiecePositions listed_;
  std::set<StorePosition> ticked_;
};

}  // namespace veyloran::heroes
