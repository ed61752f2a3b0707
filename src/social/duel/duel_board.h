#pragma once

#include "hub/panel.h"
#include "social/duel/duel_bracket.h"

namespace veyloran::social {

/// Draws a player into a node with a "portrait", a "name" and a "level"; an empty slot clears it.
void ShowDuellist(const Node& frame, const MainDataSave& data, const std::optional<std::string>& id);

/// The bracket on screen: sixteen players, the winners' lines, a spot for each match and the champion.
class DuelBoard : public Screen {
 public:
  explicit DuelBoard(Site site);
  /// Only the rounds up to `lastRound` that have a featured match show their spots.
  void Draw(const DuelBracket& bracket, int lastRound);

  Signal<DuelMatch> pressed;  ///< A spot, or the featured match's marker.

 private:
  void AddLine(Vec2 from, Vec2 to) const;
  void GuessShow(const DuelBracket& bracket, int lastRound);

  Node& players_ = view.Get("players");
  Node& lines_ = view.Get("lines");  ///< Two for each match, round after round.
  Node& spots_ = view.Get("spots");  ///< A child for each round.
  Button& marker_ = view.Get<Button>("marker");
  DuelMatch featured_;
};

}  // namespace veyloran::social
