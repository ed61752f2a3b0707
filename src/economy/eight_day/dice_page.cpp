/*
 * Lays out the ring of squares once and plays each roll as a show over a result already settled by
 * ClickDiceP2. The die tumbles first, then the piece hops on from the square it left, and the
 * prize appears at the end. While the show runs, Redraw refreshes the counters but leaves the
 * piece alone and keeps the roll key disabled.
 */
#include "economy/eight_day/dice_page.h"

namespace veyloran::economy {
namespace {

constexpr float kTumbleSeconds = 0.9F;
constexpr float kFaceSeconds = 0.08F;
constexpr float kHopSeconds = 0.22F;
constexpr float kHopHeight = 36;

/// The ring is seven squares wide and four high, and runs clockwise from its bottom left corner.
Vec2 SquarePosition(int square) {
  constexpr int kHalfRing = kBoardSquares / 2;
  constexpr int kRise = 3;
  constexpr Vec2 kPitch{138, 138};
  constexpr Vec2 kCentre{(kHalfRing - kRise) / 2.F, kRise / 2.F};
  // Only half the ring is worked out: three steps up, then along the top. The other half is its
  // mirror through the centre. Square 0 lies at (-3, -1.5) pitches, or (-414, -207), so square 9
  // lies at (414, 207). Numbers of 18 and more wrap round.
  const int along = square % kHalfRing;
  const Vec2 place = (Vec2(std::max(along - kRise, 0), std::min(along, kRise)) - kCentre) * kPitch;
  return square % kBoardSquares < kHalfRing ? place : -place;
}

std::string_view TemplateOf(int square) {
  // Squares 0, 5, 10 and 15 have no prize and pass on to the tests below; 5 is the one left as
  // "rest".
  if (!SquarePrize(square).empty()) return "prize";
  if (square == kFreeRollSquare) return "free-roll";
  if (square == kExtraPrizeSquare) return "extra";
  return square == 0 ? "start" : "rest";
}

}  // namespace

EightDayDicePage::EightDayDicePage(Site site) : EightDayPage(site) {
  Page2PropShow();
  rollKey_.OnClick([this] { Roll(); });
  view.Bind("extra-prize", [this] { Page2AddPropShow(); });
}

void EightDayDicePage::Page2PropShow() const {
  Node& squares = view.Get("squares");
  for (int square = 0; square < kBoardSquares; ++square) {
    const Node& tile = squares.AddItem(TemplateOf(square)).SetPosition(SquarePosition(square));
    for (const Prop& prize : SquarePrize(square)) tile.Get<PropIcon>("item").Show(prize);
  }
}

void EightDayDicePage::Redraw() {
  const auto& board = data.EDAP2Num;
  view.Write("allowance/value", board[kDiceAllowance]);
  view.Write("dice/value", board[kDiceInHand]);
  view.Write("extra-count", fmt::format("X {}", board[kExtraPrizes]));
  ShowDot(view.Get("extra-prize"), board[kExtraPrizes] > 0);
  rollKey_.SetEnabled(!roll_.running());
  // The record already holds the square where the piece will stop, so placing it during the show
  // would give the result away.
  if (!roll_.running()) PlacePiece(static_cast<float>(board[kPieceSquare]));
}

void EightDayDicePage::Roll() {
  const auto roll = ClickDiceP2(GenClass);
  if (Refused(roll)) return;
  GenClass.PlaySound("dice");
  view.Get("die").Play("economy/events#tumble");
  // The length depends on the roll: 4 pips take 0.9 + 4 * 0.22 = 1.78 seconds.
  roll_.Start(
      kTumbleSeconds + kHopSeconds * static_cast<float>(roll->pips),
      [this, roll = *roll](float elapsed) { Page2ShakeDice(roll, elapsed); },
      [this, prize = roll->prize] {
        if (!prize.empty()) GenClass.ReceivePropShow(prize);
        Redraw();
      });
  // Has to follow Start, so that Redraw finds the show running and leaves the piece where it is.
  Changed();
}

void EightDayDicePage::Page2ShakeDice(const DiceRoll& roll, float elapsed) const {
  // Counts the faces still to pass, from 11 down to 0, so the die ends on the rolled number. With
  // 4 pips, 5 faces to go shows (3 + 5) % 6 + 1 = 3, and none to go shows 4.
  const int facesToGo = static_cast<int>(std::max(kTumbleSeconds - elapsed, 0.F) / kFaceSeconds);
  view.Get<Image>("die").SetPicture(
      fmt::format("economy/eight-day/die-{}", (roll.pips - 1 + facesToGo) % kDieFaces + 1));
  PlacePiece(static_cast<float>(roll.from) + std::max(elapsed - kTumbleSeconds, 0.F) / kHopSeconds);
}

void EightDayDicePage::PlacePiece(float square) const {
  const int left = static_cast<int>(square);
  const float hop = square - static_cast<float>(left);
  const Vec2 from = SquarePosition(left);
  const Vec2 step = SquarePosition(left + 1) - from;
  // The height is a parabola, zero on both squares and 36 at half a hop. The piece is mirrored
  // while it moves left.
  view.Get("piece")
      .SetPosition(from + step * hop + Vec2(0, 4 * kHopHeight * hop * (1 - hop)))
      .SetScale({step.x < 0 ? -1 : 1, 1});
}

void EightDayDicePage::Page2AddPropShow() {
  GenClass.RewardIShow(P2AddProp(), {.title = kPreviewTitle,
                                     .keyState = ClaimState(data.EDAP2Num[kExtraPrizes] > 0, false),
                                     .onOk = [this] { Claimed(ReceiveEDAP2Receive(GenClass)); }});
}

}  // namespace veyloran::economy
