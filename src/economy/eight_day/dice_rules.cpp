/*
 * Holds the prizes of the board and settles a roll completely before it is drawn: the piece moves,
 * the counters change and the prize is granted in one call. Extra prizes are only counted there,
 * and paid when the player claims them.
 */
#include "economy/eight_day/dice_rules.h"

namespace veyloran::economy {

PropList SquarePrize(int square) {
  constexpr std::array<std::string_view, kBoardSquares> P2Prop{
      "",         "0_0*100", "0_1*50000", "0_2*500", "0_3*300", "",       "0_4*500", "0_5*400", "0_6*30000",
      "1_0*1000", "",        "1_1*500",   "1_2*3",   "1_3*5",   "1_13*1", "",        "1_12*1",  "0_7*300"};
  return PropList::Of(P2Prop.at(square));
}

PropList P2AddProp() { return PropList::Of("0_0*288%1_16*20%1_17*20%1_18*20"); }

Outcome<DiceRoll> ClickDiceP2(Player& player) {
  auto& board = player.data.EDAP2Num;
  if (board[kDiceInHand] <= 0)
    return Refusal{board[kDiceAllowance] <= 0 ? "摇骰已到最大次数" : "摇骰次数已用完"};

  // The clamp brings a stored square outside 0 to 17 back onto the ring. The upper bound of Next
  // is exclusive, hence the added one.
  DiceRoll roll{.from = std::clamp(board[kPieceSquare], 0, kBoardSquares - 1),
                .pips = player.RandN.Next(1, kDieFaces + 1)};
  // Stopping exactly on the start counts as passing it. From square 15, 4 pips make 19, so the
  // piece passes and stops on square 1.
  const bool passedStart = roll.from + roll.pips >= kBoardSquares;
  const int square = board[kPieceSquare] = (roll.from + roll.pips) % kBoardSquares;
  if (passedStart || square == kExtraPrizeSquare) ++board[kExtraPrizes];
  // The free-roll square gives the die back, though one had to be in hand to roll.
  if (square != kFreeRollSquare) --board[kDiceInHand];
  roll.prize = SquarePrize(square);
  player.SaveAllXml(roll.prize);
  player.XMLFun.UpateM7({Main7::EightDay});
  return roll;
}

Outcome<PropList> ReceiveEDAP2Receive(Player& player) {
  int& earned = player.data.EDAP2Num[kExtraPrizes];
  if (earned <= 0) return Refusal{};
  earned = 0;
  player.SaveAllXml(P2AddProp());
  player.XMLFun.UpateM7({Main7::EightDay});
  return P2AddProp();
}

}  // namespace veyloran::economy
