#pragma once

// The eight-day event's board: dice earned by spending crystal move a piece round a ring of prizes.
#include "hub/rules/player.h"

namespace veyloran::economy {

inline constexpr int kBoardSquares = 18;
inline constexpr int kDieFaces = 6;
inline constexpr int kFreeRollSquare = 10;
inline constexpr int kExtraPrizeSquare = 15;

/// The entries of `EDAP2Num`.
enum DiceCounter { kPieceSquare, kDiceAllowance, kDiceInHand, kExtraPrizes };

struct DiceRoll {
  int from = 0;  ///< The square that the piece has left.
  int pips = 0;
  PropList prize;
};

/// Empty for the start and the three other special squares.
PropList SquarePrize(int square);
/// What passing the start and stopping on its square earn.
PropList P2AddProp();

/// Rolls a die, moves the piece and grants the prize of its square.
Outcome<DiceRoll> ClickDiceP2(Player& player);
/// Pays the extra prize once, however many were earned.
Outcome<PropList> ReceiveEDAP2Receive(Player& player);

}  // namespace veyloran::economy
