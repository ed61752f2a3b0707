/*
 * Keeps the ticks apart from the listed pieces and cuts what is taken to one batch.
 */
#include "heroes/equipment/tick_list.h"

namespace veyloran::heroes {
namespace {

PiecePositions OneBatch(PiecePositions pieces) {
  pieces.resize(std::min(pieces.size(), kMostTickedPieces));
  return pieces;
}

}  // namespace

void TickList::Set(StorePosition at, bool ticked) {
  if (ticked) {
    ticked_.insert(at);
  } else {
    ticked_.erase(at);
  }
}

void TickList::TickAll() {
  for (const StorePosition at : OneBatch(listed_)) ticked_.insert(at);
}

// Cuts before it filters: with ticks at places 5 and 110 this gives the first alone, while
// FirstTicked gives both.
PiecePositions TickList::TickedAmongFirst() const {
  PiecePositions pieces = OneBatch(listed_);
  std::erase_if(pieces, [this](StorePosition at) { return !ticked_.contains(at); });
  return pieces;
}

PiecePositions TickList::FirstTicked() const { return OneBatch({ticked_.begin(), ticked_.end()}); }

}  // namespace veyloran::heroes
