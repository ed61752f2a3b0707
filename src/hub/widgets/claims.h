#pragma once

#include <span>

#include "hub/widgets/prop_widgets.h"

namespace veyloran {

enum class KeyState {
  Ready,    ///< gold
  Marked,   ///< jade: it does something other than claim, such as "前往"
  Waiting,  ///< grey and off
  Claimed,  ///< grey, ticked and off
};

/// `Claimed`, else `Ready` once it is reached, else `Waiting`.
constexpr KeyState ClaimState(bool reached, bool claimed) {
  return claimed ? KeyState::Claimed : reached ? KeyState::Ready : KeyState::Waiting;
}

/// `<claim-key>`: a key with the four states of a reward.
class ClaimKey : public Button {
 public:
  using Button::Button;

  /// Without a caption: "领取", "前往", "待领" or "已领".
  ClaimKey& K5State(KeyState state, std::string_view caption = {});
  /// The caption alone: "已领", else the adverts owed, as in "&3", else "领取".
  ClaimKey& K3State(int adverts, bool claimed);
};

/// `<claim-row>`: a line of a list of rewards, with a title, optional progress, icons and a key.
class ClaimRow : public Image {
 public:
  using Image::Image;

  ClaimRow& Show(std::string_view title, const ShownProps& rewards);
  /// Adds a bar under the title; its text is "have/need" unless one is given.
  ClaimRow& SetProgress(double have, double need, std::string_view text = {});
  /// Adds a small line under the title instead.
  ClaimRow& SetNote(std::string_view note);
  ClaimKey& key() const { return Get<ClaimKey>("claim"); }
};

/// `<milestones>`: a bar with evenly spaced chests along it.
class MilestoneStrip : public Node {
 public:
  struct Milestone {
    double need = 0;
    bool claimed = false;
    std::string caption;  ///< the need itself when empty
  };

  using Node::Node;

  /// A chest is open when claimed, and glows when `progress` has reached it.
  MilestoneStrip& Show(double progress, std::span<const Milestone> milestones);
  /// Called for a press of any chest, whatever its state; it replaces an earlier listener.
  MilestoneStrip& OnPress(std::function<void(int index)> listener);

 private:
  std::function<void(int)> pressed_ = [](int) {};
};

}  // namespace veyloran
