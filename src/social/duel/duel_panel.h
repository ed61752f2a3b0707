#pragma once

#include "social/duel/duel_board.h"
#include "social/duel/duel_popups.h"
#include "social/ranks/reward_tiers.h"

namespace veyloran::social {

/// The weekly duel's window. The backend holds the bracket; this fetches it, and polls for the day's results.
class WeeklyPKFunction : public Panel {
 public:
  explicit WeeklyPKFunction(Site site);
  void StartState() override;

 private:
  /// Takes today's date, and on a Wednesday empties the window.
  void MainClear();
  /// Asks for the whole state.
  void RestMP1();  // NOLINT(bugprone-virtual-near-miss)
  /// Stops the countdown.
  void RestMP2();  // NOLINT(bugprone-virtual-near-miss)

  void SendWeeklyPKAllPlayer(std::string_view scope);
  void ShowState(DuelBracket::Update update);
  void SendWeeklyPKWOrL();
  /// Opens a match, after fetching it when what is held is old or missing.
  void IsSendBattle(DuelMatch match);
  void DrawBracket();
  void ActivityTimeShow();
  void RewardInterShow();

  DuelBoard board_{Part("board")};
  DuelMatchPopup matchView_{Part("match")};
  DuelLineUpPopup lineUps_{Part("own-line-ups")};
  RewardTiersPopup rewards_{Part("tiers")};
  Node& lineUpKey_ = view.Get("line-up-key");
  Label& countdown_ = view.Get<Label>("countdown");

  DuelBracket bracket_;
  DateTime today_;                               ///< The date of the last opening.
  DateTime stateOf_;                             ///< The date on which the whole state last arrived.
  bool IsBattle = true;                          ///< No results are awaited.
  bool IsOpenET = false;                         ///< The countdown runs.
  bool IsMClearOne = true;                       ///< The weekly clear has not run yet.
  DateTime UpdatePlayer;                         ///< The earliest refresh of the player list.
  DateTime DTBattle;                             ///< The next poll for results.
  std::array<DateTime, kDuelSlots> SendBTime{};  ///< Until when each slot's line-ups are held.
};

}  // namespace veyloran::social
