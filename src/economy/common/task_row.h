#pragma once

#include "economy/common/task_standing.h"
#include "hub/widgets/claims.h"

namespace veyloran::economy {

/// Draws a task's progress, as in "3 / 5", and its key: "领取", "前往" or "已领".
void ShowTaskProgress(ClaimRow& row, int progress, int target, TaskStanding standing);
/// "3 / 5", never above the target.
std::string TaskProgressText(int progress, int target);

}  // namespace veyloran::economy
