#pragma once

// What the panels of the timed events share.
#include "economy/activities/event_reward.h"
#include "economy/common/granting_panel.h"

namespace veyloran::economy {

/// The overlay of a timed event, laid out on "economy/event-sheet".
class EventOverlay : public GrantingPanel {
 public:
  EventOverlay(Site site, OverlayCode own, TimedEvent event);
  void StartState() override;
  void RestMP() override;

 protected:
  /// Draws all that follows from the record.
  virtual void Redraw() = 0;
  /// Shows the refusal, or the prizes and the new state.
  void Claimed(const Outcome<PropList>& granted);
  /// Makes the key "advert" offer the adverts owed.
  void AdBState(int owed) const;
  /// Draws the strip "chests", where a chest shows its prizes and offers to `claim` them.
  void TreasureState(const EventRewards& chests, Outcome<PropList> (*claim)(Player&, int chest));

 private:
  TimedEvent event_;
};

/// The show that follows a draw whose prize is already paid. It stands still while its node is hidden.
class ChanceShow {
 public:
  explicit ChanceShow(Node& node);
  ChanceShow(const ChanceShow&) = delete;
  ChanceShow& operator=(const ChanceShow&) = delete;

  /// Calls `step` every frame with the seconds gone by, the last time with `seconds`, and then `ended`.
  void Start(float seconds, std::function<void(float elapsed)> step, Action ended);
  /// Skips to the end, if it is running.
  void Finish() { Advance(length_); }
  bool running() const { return ended_ != nullptr; }

 private:
  void Advance(float seconds);

  float length_ = 0;
  float elapsed_ = 0;
  std::function<void(float)> step_;
  Action ended_;
};

/// How far something that brakes evenly has come, from 0 to 1, after that share of its time.
float BrakingShare(float time);

/// Writes "have/need", red until the need is reached and green from then on.
void ShowNeedReached(Label& text, std::int64_t have, std::int64_t need, std::string_view separator = "/");
/// Draws the prizes "rewards" and the key "claim" of a row or a card.
void ShowEventReward(const Node& entry, const EventReward& reward, Action claim);
/// The same for a `<claim-row>`, with its title and a bar that reads `shown` over the need.
void ShowEventRow(ClaimRow& row, std::string_view title, const EventReward& reward, std::int64_t shown,
                  Action claim);
/// Puts the hero whose fragments are among `prizes` on the model "hero", with its name on the band
/// "hero-name".
void ShowFeaturedHero(const Node& view, const PropList& prizes);

}  // namespace veyloran::economy
