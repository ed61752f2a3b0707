/*
 * Lays out the duel's bracket once and then redraws its state. The constructor places the slots
 * and adds two lines and a spot for each match; Draw finds the lines again by counting, so both
 * must go through rounds, matches and sides in the same order. A press on a spot or on the marker
 * leaves through `pressed`, with the match it stands for.
 */
#include "social/duel/duel_board.h"

#include "hub/rules/player_summaries.h"

namespace veyloran::social {
namespace {

constexpr int kSlotsPerRow = kDuelSlots / 2;
constexpr float kSlotSpacing = 150;
constexpr float kSlotHeight = 232;
constexpr std::array<float, kDuelRounds> kSpotHeights{164, 134, 108, 0};
constexpr Vec2 kFinalSpot{222, -24};
constexpr float kLineWidth = 6;
constexpr float kCasingWidth = 12;
constexpr Color kUnwonLine = Color::Rgb(0xc84888);

/// The upper half of the bracket holds slots 0 to 7, the lower half the rest.
Vec2 Over(int firstSlot, int slots, float height) {
  // The centre of a run of slots, counted from the middle of the row. Slot 0 alone gives 0 - 3.5,
  // so x is -525; slots 2 and 3 give 2 - 3 = -1, so x is -150, halfway between them.
  const float middle =
      static_cast<float>(firstSlot % kSlotsPerRow) + static_cast<float>(slots - kSlotsPerRow) / 2;
  return {middle * kSlotSpacing, firstSlot < kSlotsPerRow ? height : -height};
}

Vec2 SlotPlace(int slot) { return Over(slot, 1, kSlotHeight); }

/// Where a match's two lines meet.
Vec2 Junction(DuelMatch match) {
  // The final joins the upper and the lower half, so its lines meet at the centre.
  if (match.round == kDuelRounds - 1) return {};
  // A match spans 2 slots in round 0, 4 in round 1 and 8 in round 2.
  const int slots = 2 << match.round;
  return Over(match.index * slots, slots, kSpotHeights[match.round]);
}

// The final's spot stands beside the centre, not on its junction.
Vec2 SpotPlace(DuelMatch match) { return match.round == kDuelRounds - 1 ? kFinalSpot : Junction(match); }

/// Adds a line that runs up or down, then across.
void AddElbow(Node& layer, float width, Vec2 from, Vec2 to) {
  const Node& line = layer.AddItem();
  const Vec2 corner{from.x, to.y};
  const auto stretch = [width](Node& piece, Vec2 one, Vec2 other) {
    // Each piece runs half a width past both its ends, which fills the corner. From (-525, 232) to
    // (-450, 164) at width 6, the upright piece is 6 by 74 and the level one 81 by 6.
    piece.SetPosition((one + other) / 2.0F);
    piece.SetSize({std::abs(one.x - other.x) + width, std::abs(one.y - other.y) + width});
  };
  stretch(line.Child(0), from, corner);
  stretch(line.Child(1), corner, to);
}

}  // namespace

void ShowDuellist(const Node& frame, const MainDataSave& data, const std::optional<std::string>& id) {
  const PlayerSummary player = PlayerNull2(data, id.value_or(""));
  frame.Get<Portrait>("portrait").Show(player.portrait, player.frame).SetActive(id.has_value());
  frame.Write("name", player.name);
  frame.Write("level", id ? fmt::format("Lv.{}", player.level) : "");
}

DuelBoard::DuelBoard(Site site) : Screen(site) {
  for (int slot = 0; slot < kDuelSlots; ++slot)
    players_.AddItem(slot < kSlotsPerRow ? "upper" : "lower").SetPosition(SlotPlace(slot));
  for (int round = 0; round < kDuelRounds; ++round) {
    for (int index = 0; index < DuelMatchesIn(round); ++index) {
      const DuelMatch match{round, index};
      spots_.Child(round)
          .AddItem<Button>()
          .OnClick([this, match] { pressed(match); })
          .SetPosition(SpotPlace(match));
      // In round 0 an entrant is a slot; later it is the match of the round before whose junction
      // the line starts from.
      for (const int entrant : {2 * index, 2 * index + 1})
        AddLine(round == 0 ? SlotPlace(entrant) : Junction({round - 1, entrant}), Junction(match));
    }
  }
  // Reads featured_ at the time of the press, so the marker follows the latest GuessShow.
  marker_.OnClick([this] { pressed(featured_); });
}

void DuelBoard::AddLine(Vec2 from, Vec2 to) const {
  // The casing is 12 wide against the line's 6, and so reaches 3 further on either side.
  AddElbow(view.Get("casings"), kCasingWidth, from, to);
  AddElbow(lines_, kLineWidth, from, to);
}

void DuelBoard::Draw(const DuelBracket& bracket, int lastRound) {
  for (int slot = 0; slot < kDuelSlots; ++slot) {
    ShowDuellist(players_.Child(slot), data, bracket.WPKPlayer[slot]);
    players_.Child(slot).Get("own").SetActive(bracket.WPKPlayer[slot] == data.OwnID);
  }
  int line = 0;
  for (int round = 0; round < kDuelRounds; ++round) {
    for (const int winner : bracket.WPKWinOrLose[round]) {
      for (const int side : {0, 1}) {
        const bool won = winner != kUndecided && DuelSideOf(winner, round) == side;
        // Won lines are raised, because they overlap unwon ones where the two meet.
        lines_.Child(line++).SetTint(won ? Color{} : kUnwonLine).SetOrder(won ? 1 : 0);
      }
    }
  }
  const int winner = bracket.WPKWinOrLose.back().front();
  const auto champion = winner == kUndecided ? std::nullopt : bracket.WPKPlayer[winner];
  ShowDuellist(view.Get("champion"), data, champion);
  view.Get("glory").SetActive(champion.has_value());
  // Has to follow ShowDuellist, which writes the same name.
  if (!champion) view.Write("champion/name", "虚位以待");
  GuessShow(bracket, lastRound);
}

void DuelBoard::GuessShow(const DuelBracket& bracket, int lastRound) {
  marker_.SetActive(false);
  for (int round = 0; round < kDuelRounds; ++round) {
    // Shows or hides a round's spots together, as they share one parent.
    if (!spots_.Child(round).SetActive(round <= lastRound && bracket.WPKGuess[round] != kUndecided).active())
      continue;
    // Later rounds overwrite earlier ones, so the marker ends on the latest round that is shown.
    featured_ = {round, bracket.WPKGuess[round]};
    marker_.SetActive(true).SetPosition(SpotPlace(featured_));
  }
}

}  // namespace veyloran::social
