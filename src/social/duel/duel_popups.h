#pragma once

#include "hub/light_popup.h"
#include "social/duel/duel_bracket.h"

namespace veyloran::social {

/// One match: both players' line-ups, each battle's result and replay, and the wager on a featured match.
class DuelMatchPopup : public Popup {
 public:
  explicit DuelMatchPopup(Site site);
  void BattleInterShow(const DuelBracket& bracket, DuelMatch match, DuelPair players);

 private:
  Node& Battle(int battle) const { return view.Get("battles").Child(battle); }
  void GuessKeyShow() const;
  void SendWeeklyPKWager(int side);
  void ReviewShow(int battle);
  void ReceiveWeeklyPKBattle(const ReplyFields& reply);

  DuelMatch match_;
};

/// The player's three line-ups, each with the key that leads to the formation window.
class DuelLineUpPopup : public LightPopup {
 public:
  explicit DuelLineUpPopup(Site site);
  void LineUpInterShow();

 private:
  void Draw() const;
  void ClickLineUp(int battle);
  void SendWeeklyPKLP(int battle, const Formation& formation);

  Node& lineUps_ = view.Get("line-ups");
};

}  // namespace veyloran::social
