#pragma once

namespace veyloran::economy {

/// How far a daily or chapter task has come, in the order in which a sorted board lists them.
enum class TaskStanding { Claimable, InProgress, Claimed };

}  // namespace veyloran::economy
