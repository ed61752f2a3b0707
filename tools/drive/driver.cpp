/*
 * Plays the game by script or by direct calls, one simulated frame at a time. `Run` hands each
 * line to `RunLine`, which splits it into words, carries out the command, runs one more frame and
 * then checks the error log. Targets are looked up among the shown nodes of the stage, and presses
 * go through its pointer. `Restart` replaces the game but keeps the data folder, clock and device,
 * so references into the old game must not be held across it.
 */
#include "drive/driver.h"

#include "drive/commands.h"
#include "platform/base/text.h"
#include "platform/media/window.h"
#include "platform/ui/notices.h"
#include "platform/ui/pointer.h"
#include "platform/ui/widgets.h"

namespace veyloran::drive {
namespace {

/// The words of a line up to its comment; double quotes hold blanks together.
Arguments Tokenise(std::string_view line) {
  Arguments words;
  // A `#` starts a comment only where a word could start, so `a#b` is one word.
  for (line = Trim(line); !line.empty() && line.front() != '#'; line = Trim(line)) {
    const bool quoted = line.front() == '"';
    if (quoted) line.remove_prefix(1);
    // Only a quoted word can end at `npos`, since the other case is capped at the end of the line.
    // A pair of quotes with nothing between them gives an empty word.
    const size_t end = quoted ? line.find('"') : std::min(line.find_first_of(" \t"), line.size());
    if (end == std::string_view::npos) throw Failure("a quote is not closed");
    words.emplace_back(line.substr(0, end));
    line.remove_prefix(end + (quoted ? 1 : 0));
  }
  return words;
}

void CollectTexts(Node& node, std::vector<std::string>& texts) {
  for (Node* child : node.children()) {
    // Skipping a control skips its whole subtree, so a row does not answer to the text of a button
    // inside it.
    if (!child->active() || dynamic_cast<Control*>(child) != nullptr) continue;
    const auto* label = dynamic_cast<Label*>(child);
    if (label != nullptr && !label->text().empty()) texts.push_back(label->PlainText());
    CollectTexts(*child, texts);
  }
}

bool Matches(Control& control, std::string_view target) {
  if (target.starts_with('/')) return !control.name().empty() && control.Path().ends_with(target);
  // Labels directly in a list are its content, not its caption, so a list matches only by path.
  if (dynamic_cast<ScrollView*>(&control) != nullptr) return false;
  const std::vector<std::string> texts = TextsOf(control);
  return std::ranges::find(texts, target) != texts.end();
}

/// A point on the control, scrolling to it if need be. Without `keep`, and when it stays covered, the lists
/// go back.
std::optional<Vec2> ScrollToReach(Control& control, bool keep) {
  const Pointer& pointer = control.stage().pointer();
  if (const auto point = pointer.Reach(control)) return point;
  // Remembers each list's position before it moves, so that a match that is merely counted or
  // stays covered leaves the screen as it was.
  std::vector<std::pair<ScrollView*, Vec2>> before;
  for (Node* above = control.parent(); above != nullptr; above = above->parent()) {
    if (auto* list = dynamic_cast<ScrollView*>(above)) {
      before.emplace_back(list, list->scrolled());
      list->ScrollTo(control);
    }
  }
  const auto point = pointer.Reach(control);
  if (!point || !keep) {
    for (const auto& [list, distance] : before) list->ScrollTo(distance);
  }
  return point;
}

}  // namespace

std::vector<std::string> TextsOf(Node& control) {
  std::vector<std::string> texts;
  CollectTexts(control, texts);
  return texts;
}

Driver::Driver(Options options, std::ostream& out)
    : options_(std::move(options)), out_(out), clock_(options_.clock) {
  // The temporary path is stored in the options, so that a restart finds the same saves.
  if (options_.dataFolder.empty()) options_.dataFolder = temporary_.emplace().path();
  Restart();
}

// Defined here, where `Window` is a complete type, as its `unique_ptr` needs.
Driver::~Driver() = default;

Result<> Driver::Run(std::string_view script, const Path& folder) {
  int number = 0;
  for (const std::string_view line : Split(script, "\n")) {
    ++number;
    try {
      RunLine(line, folder);
    } catch (const std::exception& fault) {
      std::string report = fmt::format("line {}: {}\n  {}", number, Trim(line), fault.what());
      // For an included script the inner report already lists the visible texts. The game can be
      // missing if a restart failed.
      if (game_ && !Trim(line).starts_with("include")) {
        report += "\n  visible: " + Join(Texts(), " | ", [](const Line& seen) { return seen.text; });
      }
      return Error{report};
    }
  }
  return {};
}

void Driver::RunLine(std::string_view line, const Path& folder) {
  const Arguments words = Tokenise(line);
  if (words.empty()) return;
  if (words.size() == 2 && words[0] == "include") {
    const Path file = folder / words[1];
    // Nested includes are relative to the included file's folder. An inner failure is thrown
    // again, so the report gives the line at each level.
    Require(Run(Require(ReadFile(file)), file.parent_path()));
    return;
  }
  RunCommand(*this, words);
  Frame();
  CheckLog();
}

void Driver::CheckLog() {
  const std::vector<std::string> logged = errors_.Take();
  if (!logged.empty()) throw Failure("the game logged an error: " + logged.front());
}

void Driver::Restart() {
  // Without the login scene nothing would issue a player id again, so the account stays logged in.
  std::string playerId = game_ && options_.skipLogin ? game_->record().TempId : std::string();
  window_.reset();
  // The old game must be gone before the new one opens the same data folder; the assignment alone
  // would destroy it only afterwards.
  game_.reset();
  // Each start takes the next seed, 1 and then 2 by default, so restarts differ while the whole
  // script stays repeatable.
  game_ = Require(Game::Start({options_.settings, options_.dataFolder, options_.seed + starts_++,
                               options_.skipLogin ? InstallFolder() / "download/ABCs" : Path()},
                              clock_, device_));
  if (!playerId.empty()) game_->record().TempId = std::move(playerId);
}

void Driver::JumpTo(SceneId scene) {
  Scenes& scenes = game_->platform().scenes;
  scenes.Load(scene);
  scenes.Activate();
  WaitUntil([&scenes] { return !scenes.loading(); }, "the scene");
}

void Driver::Frame() {
  // Jobs are awaited on both sides of the frame: first those that a command started, then those
  // from the frame itself.
  game_->platform().jobs.Finish();
  clock_.Advance(std::chrono::duration<double>(kFrame));
  game_->Frame(kFrame);
  game_->platform().jobs.Finish();
}

void Driver::Wait(double seconds) {
  for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) Frame();
}

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, double seconds) {
  // The condition is tested before the first frame, so a state that already holds takes no time.
  // The limit is in simulated seconds.
  for (; !done(); seconds -= kFrame) {
    if (seconds <= 0) throw Failure(fmt::format("never saw {}", what));
    Frame();
  }
}

Vec2 Driver::Locate(std::string_view target, int index) {
  std::vector<Control*> matches;
  stage().root().VisitShown([&](Node& node) {
    if (auto* control = dynamic_cast<Control*>(&node); control != nullptr && Matches(*control, target))
      matches.push_back(control);
  });
  if (std::ssize(matches) <= index)
    throw Failure(fmt::format("{} visible controls match {}", matches.size(), target));
  for (Control* control : matches) {
    const auto point = ScrollToReach(*control, index == 0);
    // Covered matches do not use up the index. With index 1 and matches covered, free, free, the
    // second lowers it to 0 and the third is returned.
    if (!point || index-- > 0) continue;
    if (!control->enabled()) throw Failure(control->Path() + " is disabled");
    return *point;
  }
  throw Failure(matches.back()->Path() + " is covered");
}

void Driver::Tap(Vec2 point) {
  stage().pointer().Press(point);
  stage().pointer().Release(point);
  Frame();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  stage().pointer().Press(from);
  // At least one move is made even for 0 seconds, and the last one lands exactly on `to`; half a
  // second gives 30.
  const long frames = std::max(1L, std::lround(seconds / kFrame));
  for (long frame = 1; frame <= frames; ++frame) {
    stage().pointer().Move(Lerp(from, to, static_cast<float>(frame) / frames));
    Frame();
  }
  stage().pointer().Release(to);
}

void Driver::Type(std::string_view text) {
  InputField* field = stage().pointer().focus();
  if (field == nullptr) throw Failure("no input has the focus");
  // Typing replaces what the field held instead of adding to it.
  field->SetText("");
  field->Insert(text);
}

std::vector<Driver::Line> Driver::Texts() const {
  std::vector<Line> lines;
  stage().root().VisitShown([&lines](Node& node) {
    const auto* label = dynamic_cast<Label*>(&node);
    if (label != nullptr && !label->text().empty()) lines.push_back({label->Path(), label->PlainText()});
  });
  return lines;
}

bool Driver::Shows(std::string_view text) const {
  bool seen = false;
  stage().root().VisitShown([&](Node& node) {
    // The visit runs on after a hit, so later nodes skip the test and cannot reset the result.
    const auto* label = seen ? nullptr : dynamic_cast<Label*>(&node);
    if (label != nullptr) seen = label->PlainText().find(text) != std::string::npos;
  });
  return seen;
}

std::vector<Control*> Driver::Controls() const {
  std::vector<Control*> controls;
  stage().root().VisitShown([&](Node& node) {
    auto* control = dynamic_cast<Control*>(&node);
    if (control != nullptr && control->enabled() && stage().pointer().Reach(*control))
      controls.push_back(control);
  });
  return controls;
}

std::string Driver::Tip() const {
  const auto* line = dynamic_cast<ActiveFalse*>(stage().root().Find("TipsInfor"));
  return line != nullptr ? line->tip() : "";
}

void Driver::Shot(const Path& file) {
  // The window opens with the first picture and is kept for later ones until a restart drops it.
  if (!window_) window_ = Require(Window::Open({.size = options_.size, .offscreen = true}));
  Require(window_->SavePicture(stage(), file));
}

}  // namespace veyloran::drive
