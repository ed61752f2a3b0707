/*
 * Plays the home scene by pressing random controls and checks the game as it goes. Each round
 * presses, lets time pass, checks the log, enters the slot again if the scene has changed, and
 * notes the open window and overlay; at intervals it audits the bag and the saved files. Choose
 * steers the dice by experience: kinds of control that were pressed rarely, or that led to such
 * kinds, weigh more. The slot is read once, when the Monkey is built, so its record has to be
 * loaded by then.
 */
#include "drive/monkey.h"

#include <deque>
#include <map>
#include <ostream>
#include <set>

#include "drive/commands.h"
#include "hub/general_class.h"
#include "platform/base/text.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widgets.h"

namespace veyloran::drive {
namespace {

constexpr int kPressesBetweenAudits = 25;
/// Longer than any battle or animation that offers no control.
constexpr double kLongestWithoutControls = 900;
/// After this many presses away from the home screen it heads back, to prove that it can.
constexpr int kLongestStay = 40;
constexpr int kLongestEscape = 3000;
constexpr size_t kRememberedPresses = 12;
constexpr std::array<std::string_view, 7> kTyped{
    "",
    "剑客",
    "hello",
    "!3",
    "7",
    "a_b,c",
    "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十一"};

constexpr std::string_view kHome = "/Windows/A0/";
constexpr double kWeightScale = 1e6;
constexpr double kPromiseKept = 0.7;

/// What the monkey knows of one kind of control.
struct Experience {
  int presses = 0;
  double promise = 0;  ///< the appeal of what its last press revealed
};

class Monkey {
 public:
  explicit Monkey(Driver& driver) : driver_(driver), dice_(driver.game().platform().seeds.Bits()) {}

  void Run(int presses) {
    // Declared outside the try block, so that the failure message can name the press.
    int press = 0;
    try {
      for (; press < presses; ++press) {
        Press();
        LetTimePass();
        driver_.CheckLog();
        // A press can lead out of the home scene; entering the slot again brings the run back
        // before Note reads the windows.
        if (driver_.game().platform().scenes.currentId() != SceneId::Main2)
          RunCommand(driver_, {"enter", slot_});
        Note();
        // With 60 presses the audits follow presses 0, 25, 50 and 59.
        if (press % kPressesBetweenAudits == 0 || press == presses - 1) Audit();
      }
    } catch (const std::exception& fault) {
      throw Failure(fmt::format("press {}: {}\n  last pressed: {}", press, fault.what(), Join(recent_, " ")));
    }
    driver_.out() << "windows " << Join(windows_, " ", [](WindowCode code) { return ToString(code); })
                  << "\noverlays " << Join(overlays_, " ", [](OverlayCode code) { return ToString(code); })
                  << '\n';
  }

 private:
  bool OneIn(int chances) { return dice_.Next(chances) == 0; }

  /// A control's path without the numbers inside its panel, so that the entries of a list are one kind.
  static std::string KindOf(const Control& control) {
    std::string path = control.Path();
    // Digits go only from the third slash on: "/Windows/A0/list/12" becomes "/Windows/A0/list/",
    // and the panel's own number stays.
    const auto inPanel = path.begin() + std::min(path.find('/', path.find('/', 1) + 1), path.size());
    path.erase(std::remove_if(inPanel, path.end(), [](char c) { return c >= '0' && c <= '9'; }), path.end());
    return path;
  }

  /// The likeliest controls are those pressed least, and those that have led to such controls.
  Control& Choose(const std::vector<Control*>& controls) {
    // Ordered by path, so that the same screen and seed give the same draw, whatever the addresses
    // of the controls.
    std::map<std::string, std::vector<Control*>> kinds;
    for (Control* control : controls) kinds[KindOf(*control)].push_back(control);
    std::vector<int> weights;
    double revealed = 0;
    for (const auto& [kind, alike] : kinds) {
      const Experience& known = experience_[kind];
      // Three unpressed entries of a kind have an appeal of 3, and of 1 after two presses. A
      // longer list counts as three. Promise can lift a worn-out kind: a single control pressed
      // four times has 0.2, but 0.7 if it last revealed a fresh one.
      const double appeal = std::max(std::min<double>(alike.size(), 3) / (1 + known.presses), known.promise);
      // Home controls do not count as revealed, or closing a window would look like a discovery.
      if (!offered_.contains(kind) && !kind.starts_with(kHome)) revealed = std::max(revealed, appeal);
      // Squaring sharpens the preference: appeals of 3 and 1 weigh about nine to one. The added 1
      // keeps each kind possible.
      weights.push_back(1 + static_cast<int>(kWeightScale * appeal * appeal));
    }
    // chosen_ still names the kind chosen before, whose promise is now settled by what has newly
    // appeared.
    experience_[chosen_].promise = kPromiseKept * revealed;
    // The weights were pushed in the order of the map, so the drawn index leads to its kind.
    const auto& [kind, alike] = *std::next(kinds.begin(), dice_.Weighted(weights));
    ++experience_[chosen_ = kind].presses;
    Control& control = *alike[dice_.Next(static_cast<int>(alike.size()))];
    // Has to follow the last use of `kind` and `alike`, which refer into the map.
    offered_ = std::move(kinds);
    return control;
  }

  void Press() {
    Pointer& pointer = driver_.stage().pointer();
    if (stay_ > kLongestEscape) throw Failure("found no way back to the home screen");
    // Past the longest stay two tries in three go to the back key; where it does nothing, an
    // ordinary press follows.
    if (stay_ > kLongestStay && !OneIn(3) && pointer.PressBackKey()) return Remember("(back)");

    std::vector<Control*> controls;
    for (double waited = 0; (controls = driver_.Controls()).empty(); waited += 0.5) {
      if (waited > kLongestWithoutControls) throw Failure("the screen offers no control");
      driver_.Wait(0.5);
    }
    Control& control = Choose(controls);
    const Vec2 point = driver_.stage().pointer().Reach(control).value();
    Remember(control.Path());
    // A control that can be dragged either way gets a random drag and no tap.
    if (control.TakesDrag({1, 0}) || control.TakesDrag({0, 1})) {
      return driver_.Drag(point, point + Vec2{dice_.Range(-400, 400), dice_.Range(-400, 400)}, 0.1);
    }
    driver_.Tap(point);
    // Focus after the tap means that an input field is waiting for text.
    if (driver_.stage().pointer().focus() != nullptr) driver_.Type(kTyped[dice_.Next(kTyped.size())]);
  }

  void Remember(std::string what) {
    recent_.push_back(std::move(what));
    if (recent_.size() > kRememberedPresses) recent_.pop_front();
  }

  void LetTimePass() {
    driver_.Frame();
    if (OneIn(8)) driver_.Wait(dice_.Range(0, 2));
    // Jumps from half an hour back to about 18 hours on, so that day changes and a clock running
    // backwards are played too.
    if (OneIn(80)) driver_.clock().Set(driver_.clock().Now() + Minutes(dice_.Next(-30, 18 * 60)));
  }

  void Note() {
    const AllInterGain& registry = driver_.hub().AllGain;
    windows_.insert(registry.JionName);
    // A home screen covered by an open overlay still counts as being away.
    stay_ = registry.JionName == WindowCode::Home && !registry.IsOpen(registry.TogeName) ? 0 : stay_ + 1;
    if (registry.IsOpen(registry.TogeName)) overlays_.insert(registry.TogeName);
  }

  void Audit() {
    for (int propClass = 0; propClass <= static_cast<int>(PropClass::Box); ++propClass) {
      for (int row = 0; row < std::ssize(PropTypeN[propClass]); ++row) {
        for (int index = 0; index < PropTypeN[propClass][row]; ++index) {
          const PropId id(propClass, row, index);
          if (driver_.hub().ReadPropNum(id) < 0)
            throw Failure("the count of " + id.ToString() + " is negative");
        }
      }
    }
    ExpectSaved(driver_);
  }

  Driver& driver_;
  Random dice_;
  // Has to stay below driver_, because members are initialised in the order of their declaration.
  const std::string slot_ = driver_.hub().data.ServerNum;
  std::map<std::string, Experience> experience_;
  std::map<std::string, std::vector<Control*>> offered_;  ///< before the last press; only the keys still hold
  std::string chosen_;
  std::deque<std::string> recent_;
  std::set<WindowCode> windows_;
  std::set<OverlayCode> overlays_;
  int stay_ = 0;  ///< presses since it last saw the bare home screen
};

}  // namespace

void RunMonkey(Driver& driver, int presses) { Monkey(driver).Run(presses); }

}  // namespace veyloran::drive
