#pragma once

#include <optional>

#include "platform/base/date_time.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"
#include "record/attribute.h"

namespace veyloran {

/// Shows or hides the red dot at a control's top right corner. A child named "dot" in its layout places it
/// elsewhere.
void ShowDot(Node& control, bool shown);

/// Shows the node "selection" of the list's entry at `index`, and hides that of every other entry.
void MarkSelected(const Node& list, int index);

/// Writes "left/all" into a `<counter>`, red once none is left.
void ShowCounter(const Node& counter, std::int64_t left, std::int64_t all);

/// Locks a key behind a level: it is off and shows a lock with "LV." and that level until the player has
/// reached it.
void GradeLimit(Button& key, int playerLevel, int neededLevel);

/// Dims what is locked or not owned yet, with `Node::SetTint`.
inline constexpr Color kLockedTint = Color::Rgb(0x7c74a8);

// These colours are for outlined text.
inline constexpr Color kShortColor = Color::Rgb(0xff0000);
inline constexpr Color kEnoughColor = Color::Rgb(0x32ff00);
inline constexpr std::array<Color, 5> kQualityColors{Color::Rgb(0x32ff00), Color::Rgb(0x00c8ff),
                                                     Color::Rgb(0xdc00ff), Color::Rgb(0xffc82d),
                                                     Color::Rgb(0xff0000)};

/// Red when less is owned than needed, else green. A sibling named "ink" is the backing it stands on.
void ColorChange(Label& text, std::int64_t owned, std::int64_t needed);
/// The colour of a quality.
void ColorChange2(Label& text, int quality);

/// The value, with "%" after it for the attributes that are shown so.
std::string AttriPercentage(Attribute type, std::string_view value);

/// `<countdown>`: a text that counts down to an instant, as in "2天3:5:9", and stops at "0:0:0".
class Countdown : public Label {
 public:
  explicit Countdown(Stage& stage);

  /// `ended` is called once, in the first frame in which the text is shown and the instant has come.
  void Run(DateTime end, std::string prefix = {}, Action ended = {});
  /// Shows a fixed text instead.
  void Stop(std::string_view text = {});

 private:
  void Redraw();

  std::optional<DateTime> end_;
  std::string prefix_;
  Action ended_;
};

}  // namespace veyloran
