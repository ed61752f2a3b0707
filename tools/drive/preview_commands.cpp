/*
 * Supplies the command "preview", which shows a figure, and optionally one of its battle actions,
 * on a stage above everything else. Its arguments are the figure, the action, the acting seat and
 * then the targets.
 */
#include "drive/commands.h"
#include "platform/scene/stage.h"
#include "playback/skill_preview.h"

namespace veyloran::drive {
namespace {

constexpr const char* kStageName = "BattleF2";
constexpr int kAboveEverything = 1000;

battle::Seat SeatOf(const std::string& code) {
  const int number = WholeOf(code);
  if (number < 0 || number >= std::ssize(battle::kSeats)) throw Failure("a seat is 0 to 9, not " + code);
  return battle::kSeats[number];
}

void Preview(Driver& driver, const Arguments& arguments) {
  Node& root = driver.stage().root();
  // The earlier stage is found by its name, so the command keeps no state. Without arguments,
  // clearing it is all that happens.
  if (Node* earlier = root.Find(kStageName)) earlier->Destroy();
  if (arguments.empty()) return;
  const auto model = HeroId::Parse(arguments[0]);
  if (!model) throw Failure("there is no figure " + arguments[0]);
  auto& preview = root.Add<playback::BattleF2>();
  preview.SetName(kStageName).SetOrder(kAboveEverything);
  preview.RoleShow(*model);
  if (arguments.size() == 1) return;

  const int action = WholeOf(arguments[1]);
  if (action < 0 || action > static_cast<int>(battle::Action::Skill)) throw Failure("an action is 0, 1 or 2");
  battle::Targets targets;
  // Targets start at the fourth argument: after a figure, "1 0 5 6" lets seat 0 perform action 1
  // on seats 5 and 6.
  for (size_t i = 3; i < arguments.size(); ++i) targets.push_back(SeatOf(arguments[i]));
  preview.SkillShow(arguments.size() > 2 ? SeatOf(arguments[2]) : battle::Seat{},
                    static_cast<battle::Action>(action), targets);
}

}  // namespace

std::vector<Command> PreviewCommands() { return {{"preview", 0, 3 + battle::AllOELNum, Preview}}; }

}  // namespace veyloran::drive
