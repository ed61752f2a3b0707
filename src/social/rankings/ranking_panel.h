#pragma once

#include <map>

#include "hub/panel.h"
#include "social/rankings/ranking_rules.h"

namespace veyloran::social {

/// Another player's summary and heroes, in place of the boards.
class PlayerCardView : public Popup {
 public:
  using Popup::Popup;
  void RoleInformationShow(const PlayerCard& card);
};

/// The leaderboard window: the chosen board as a list, and its first three on a podium.
class RankingFunction : public Panel {
 public:
  explicit RankingFunction(Site site);
  void StartState() override;
  void CloseState() override;

 private:
  Leaderboard PageNum() const { return static_cast<Leaderboard>(tabs_.UseNum()); }
  void RankingSwitchShow();
  /// Draws a row of the list, or a step of the podium.
  void FrameHandle(const Node& entry, int position) const;
  void DrawPodium(const std::vector<int>& rows) const;
  void SendRanPlayer(int summary);
  void ReceiveRanPlayer(const ReplyFields& reply);
  void HaveCardInterfaceShow(const PlayerCard& card);
  void HaveCardInterfaceClose();

  KeyParent& tabs_ = view.Get<KeyParent>("tabs");
  ScrollView& rows_ = view.Get<ScrollView>("rows");
  PlayerCardView HaveCardInterface{Part("card")};
  std::optional<Leaderboards> boards_;
  std::map<int, PlayerCard> RankingPInfor;  ///< The cards fetched so far, by position in `PlayerAllInfor`.
};

}  // namespace veyloran::social
