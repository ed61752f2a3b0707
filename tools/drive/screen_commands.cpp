/*
 * Supplies the script commands that touch, read and check the screen. The table at the end gives
 * each command its name, its fewest and most arguments, and its function. The functions index
 * their arguments on the strength of those counts, so the two have to change together. Readings go
 * to the driver's output, and an expectation that does not hold throws a Failure.
 */
#include <ostream>

#include "drive/commands.h"
#include "platform/base/text.h"
#include "platform/scene/draw_list.h"
#include "platform/ui/pointer.h"

namespace veyloran::drive {
namespace {

// Reads two arguments from `first` on: "drag" has its points at 0 and 2, and its duration at 4.
Vec2 PointOf(const Arguments& arguments, size_t first) {
  return {NumberOf(arguments[first]), NumberOf(arguments[first + 1])};
}

// A line break in the text is written as a backslash and an n, so that each entry stays on one
// line.
void PrintLine(Driver& driver, const std::string& path, std::string_view text) {
  driver.out() << path << '\t' << ReplaceAll(text, "\n", "\\n") << '\n';
}

// Scripts count from 1 and the driver from 0: a second argument of 2 picks index 1.
void Click(Driver& driver, const Arguments& arguments) {
  const int number = arguments.size() > 1 ? WholeOf(arguments[1]) : 1;
  if (number < 1) throw Failure("controls are counted from 1");
  driver.Click(arguments[0], number - 1);
}

// A drag from a point to itself is a press that lasts the given time.
void Hold(Driver& driver, const Arguments& arguments) {
  const Vec2 point = driver.Locate(arguments[0]);
  driver.Drag(point, point, NumberOf(arguments[1]));
}

void SetClock(Driver& driver, const Arguments& arguments) {
  // A date and a time arrive as two arguments unless the script quotes them, so they are joined
  // again before parsing.
  const auto time = DateTime::Parse(Join(arguments, " "));
  if (!time) throw Failure("that is no date and time");
  driver.clock().Set(*time);
}

void PrintTexts(Driver& driver, const Arguments& /*none*/) {
  for (const auto& [path, text] : driver.Texts()) PrintLine(driver, path, text);
}

void PrintControls(Driver& driver, const Arguments& /*none*/) {
  for (Control* control : driver.Controls()) {
    // A control may hold several texts; the first one serves as its label.
    const std::vector<std::string> texts = TextsOf(*control);
    PrintLine(driver, control->Path(), texts.empty() ? "" : texts.front());
  }
}

void PrintPixel(Driver& driver, const Arguments& arguments) {
  // Locate answers in screen coordinates, which are converted to pixels of a picture of the chosen
  // size, as "shot" would need them.
  const Vec2 pixel = ScreenToWindow(driver.options().size)(driver.Locate(arguments[0]));
  driver.out() << std::lround(pixel.x) << ' ' << std::lround(pixel.y) << '\n';
}

void ExpectTextAt(Driver& driver, const Arguments& arguments) {
  for (const auto& [path, text] : driver.Texts()) {
    // The first path with this ending decides; later matches are not compared.
    if (path.ends_with(arguments[0])) return ExpectEqual(text, arguments[1]);
  }
  throw Failure("no text is visible there");
}

void ExpectDisabled(Driver& driver, const Arguments& arguments) {
  try {
    driver.Locate(arguments[0]);
  } catch (const Failure& failure) {
    // Locate reports a disabled control by a Failure, told apart only by the end of its message,
    // so that wording must stay in step. Other failures are passed on, lest a missing control pass
    // for a disabled one.
    if (std::string_view(failure.what()).ends_with(" is disabled")) return;
    throw;
  }
  throw Failure("it is enabled");
}

bool ShowsNode(Driver& driver, std::string_view pathEnd) {
  bool seen = false;
  driver.stage().root().VisitShown(
      [&](Node& node) { seen = seen || (!node.name().empty() && node.Path().ends_with(pathEnd)); });
  return seen;
}

void Expect(bool holds, const char* otherwise) {
  if (!holds) throw Failure(otherwise);
}

}  // namespace

std::vector<Command> ScreenCommands() {
  using Args = const Arguments&;
  return {
      {"restart", 0, 0, [](Driver& driver, Args) { driver.Restart(); }},
      {"click", 1, 2, Click},
      {"tap", 2, 2, [](Driver& driver, Args args) { driver.Tap(PointOf(args, 0)); }},
      {"hold", 2, 2, Hold},
      {"drag", 5, 5,
       [](Driver& driver, Args args) { driver.Drag(PointOf(args, 0), PointOf(args, 2), NumberOf(args[4])); }},
      {"type", 1, 1, [](Driver& driver, Args args) { driver.Type(args[0]); }},
      {"back", 0, 0,
       [](Driver& driver, Args) {
         // PressBackKey tells whether there was a key to press; if not, the script fails here
         // instead of going on from the wrong screen.
         Expect(driver.stage().pointer().PressBackKey(), "no back key can be reached");
       }},
      {"wait", 1, 1, [](Driver& driver, Args args) { driver.Wait(NumberOf(args[0])); }},
      {"wait-for", 1, 1,
       [](Driver& driver, Args args) {
         driver.WaitUntil([&] { return driver.Shows(args[0]); }, args[0], 600);
       }},
      {"clock", 1, 2, SetClock},
      {"texts", 0, 0, PrintTexts},
      {"controls", 0, 0, PrintControls},
      {"locate", 1, 1, PrintPixel},
      {"tip", 0, 0, [](Driver& driver, Args) { driver.out() << driver.Tip() << '\n'; }},
      {"expect", 1, 1, [](Driver& driver, Args args) { Expect(driver.Shows(args[0]), "it is not visible"); }},
      {"expect-not", 1, 1,
       [](Driver& driver, Args args) { Expect(!driver.Shows(args[0]), "it is visible"); }},
      {"expect-tip", 1, 1, [](Driver& driver, Args args) { ExpectEqual(driver.Tip(), args[0]); }},
      {"expect-text", 2, 2, ExpectTextAt},
      {"expect-disabled", 1, 1, ExpectDisabled},
      {"expect-shown", 1, 1,
       [](Driver& driver, Args args) { Expect(ShowsNode(driver, args[0]), "it is not shown"); }},
      {"expect-hidden", 1, 1,
       [](Driver& driver, Args args) { Expect(!ShowsNode(driver, args[0]), "it is shown"); }},
      {"shot", 1, 1, [](Driver& driver, Args args) { driver.Shot(args[0]); }},
  };
}

}  // namespace veyloran::drive
