#pragma once

#include "hub/panel.h"
#include "playback/playback.h"
#include "playback/statistics_panel.h"

namespace veyloran::playback {

/// The battle window: a playback with its players, round counter and keys, and then the result.
class BattleFunction : public Panel, public BattleViewer {
 public:
  explicit BattleFunction(Site site);

  void ReceiveIm(const battle::BattleResult& result, const PropList& shown, Action ended) override;
  void ReceiveBattleInfor(std::string_view record, LineUp lineUp) override;
  void ShowOff(Figure& figure, HeroId model) override;
  void StartState() override;
  void CloseState() override;

 private:
  /// Opens the window and starts the playback. False when the window does not open.
  bool StartFunction(const battle::BattleRecord& record, LineUp lineUp, const PropList& shown);
  void HeadPShow(const battle::BattleSetup& setup);
  void RoundShow(int round);
  void SpeedShow();
  void SpeedUpKey();
  void SkipShow();
  void EndShow();
  void IsVictoryShow();

  Node& pauseOverlay_;
  StatisticsPanel statistics_;
  Handle<Playback> playback_;
  Action EndPM;  ///< The mode's call for when the window closes.
  LineUp LineUpNum = LineUp::Unused;
  PropList SaveRward;  ///< What the mode has granted.
  bool victory_ = false;
  int NowSpeed = 1;
  std::optional<int> MaxSpeed;  ///< Read at the first opening only.
  bool IsEnd = false;           ///< The player gave up in the pause overlay.
  bool IsOverInter = false;     ///< The result has been shown.
};

}  // namespace veyloran::playback
