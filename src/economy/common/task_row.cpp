/*
 * Fills a claim row with a task's progress and the key state for its standing.
 */
#include "economy/common/task_row.h"

#include <fmt/format.h>

namespace veyloran::economy {

void ShowTaskProgress(ClaimRow& row, int progress, int target, TaskStanding standing) {
  // Indexed by `TaskStanding`, so the order must match: `InProgress` is 1 and gives `Marked`.
  constexpr std::array kKeyStates{KeyState::Ready, KeyState::Marked, KeyState::Claimed};
  row.SetProgress(progress, target, TaskProgressText(progress, target));
  row.key().K5State(kKeyStates[static_cast<int>(standing)]);
}

std::string TaskProgressText(int progress, int target) {
  // 7 of 5 reads "5 / 5".
  return fmt::format("{} / {}", std::min(progress, target), target);
}

}  // namespace veyloran::economy
