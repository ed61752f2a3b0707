/*
 * Draws and drives what the screens of timed events have in common. An overlay starts its
 * countdown and leaves the rest to the subclass's `Redraw`, which runs again after a successful
 * claim so that the display follows the record. Rows and chests turn a reward's reached and
 * claimed flags into key states, while the claim itself is handed in by the caller. The show after
 * a draw is stepped by its node's frames until its time is up.
 */
#include "economy/activities/event_screens.h"

namespace veyloran::economy {

EventOverlay::EventOverlay(Site site, OverlayCode own, TimedEvent event)
    : GrantingPanel(site), event_(event) {
  view.Bind("close", Closes(own));
}

void EventOverlay::StartState() {
  view.Get<Countdown>("time-left").Run(data.Window(event_).end);
  Redraw();
}

void EventOverlay::RestMP() {
  if (view.active()) StartState();
}

void EventOverlay::Claimed(const Outcome<PropList>& granted) {
  if (Received(granted)) Redraw();
}

void EventOverlay::AdBState(int owed) const {
  view.Get<Button>("advert").SetText(AdvertAmount(owed));
  view.Bind("advert", [this] { GenClass.AdInterShow(); });
}

void EventOverlay::TreasureState(const EventRewards& chests, Outcome<PropList> (*claim)(Player&, int)) {
  std::vector<MilestoneStrip::Milestone> milestones;
  for (const EventReward& chest : chests)
    milestones.push_back({static_cast<double>(chest.need), chest.claimed});
  auto& strip = view.Get<MilestoneStrip>("chests");
  // The chests go by one count, so the first one's progress serves the whole strip, and the list
  // must not be empty. The handlers hold their own copy of it, since they run after this call has
  // returned.
  strip.Show(static_cast<double>(chests.front().progress), milestones).OnPress([=, this](int chest) {
    GenClass.RewardIShow(chests[chest].prizes,
                         {.title = kPreviewTitle,
                          .iconsPerRow = 4,
                          .keyState = ClaimState(chests[chest].reached(), chests[chest].claimed),
                          .onOk = [=, this] { Claimed(claim(GenClass, chest)); }});
  });
  for (int index = 0; const EventReward& chest : chests) {
    auto& key = strip.Get("chests").Child<Button>(index++);
    key.SetEnabled(!chest.claimed);
    // Capped for the label: 130 of a needed 100 reads 100/100.
    ShowNeedReached(key.Get<Label>("label"), std::min(chest.progress, chest.need), chest.need);
  }
}

ChanceShow::ChanceShow(Node& node) {
  // The handler keeps `this`, which is why the class can't be copied.
  node.OnFrame([this](float seconds) { Advance(seconds); });
}

void ChanceShow::Start(float seconds, std::function<void(float)> step, Action ended) {
  length_ = seconds;
  elapsed_ = 0;
  step_ = std::move(step);
  // `ended` must not be empty, because `running` goes by it.
  ended_ = std::move(ended);
}

void ChanceShow::Advance(float seconds) {
  if (!running()) return;
  // The cap makes the last step land on the full length: at 1.9 of 2 seconds, a frame of 0.3 gives
  // 2, not 2.2.
  elapsed_ = std::min(elapsed_ + seconds, length_);
  step_(elapsed_);
  // `ended_` is emptied before it is called, so the show no longer counts as running and the
  // action may start another.
  if (elapsed_ >= length_) std::exchange(ended_, {})();
}

float BrakingShare(float time) {
  const float left = 1 - std::clamp(time, 0.F, 1.F);
  // Halfway through the time, 0.5 is left and the result is 1 - 0.25 = 0.75.
  return 1 - left * left;
}

void ShowNeedReached(Label& text, std::int64_t have, std::int64_t need, std::string_view separator) {
  ColorChange(text.SetText(fmt::format("{}{}{}", have, separator, need)), have, need);
}

void ShowEventReward(const Node& entry, const EventReward& reward, Action claim) {
  entry.Get<PropIcons>("rewards").Show(reward.prizes);
  entry.Get<ClaimKey>("claim").K5State(ClaimState(reward.reached(), reward.claimed));
  entry.Bind("claim", std::move(claim));
}

void ShowEventRow(ClaimRow& row, std::string_view title, const EventReward& reward, std::int64_t shown,
                  Action claim) {
  ShowEventReward(row, reward, std::move(claim));
  row.Write("title", title);
  // A negative `shown` leaves the bar at 0, while the label below still gets the number as it is.
  row.SetProgress(static_cast<double>(std::max<std::int64_t>(shown, 0)), static_cast<double>(reward.need));
  ShowNeedReached(row.Get<Label>("progress/label").SetFontSize(17), shown, reward.need);
}

void ShowFeaturedHero(const Node& view, const PropList& prizes) {
  const auto fragments = std::ranges::find_if(prizes, &PropId::IsFragment, &Prop::id);
  // Without fragments among the prizes, the model and the name stay as they were.
  if (fragments == prizes.end()) return;
  view.Get<Model>("hero").RolePShow2({fragments->id.AsHero()});
  view.Write("hero-name/label", LocalData::HeroName(fragments->id.AsHero()));
}

}  // namespace veyloran::economy
