#pragma once

#include <string>
#include <string_view>

#include "battle/battle_record.h"
#include "platform/base/result.h"
#include "record/formation.h"

namespace veyloran::battle {

/// The record as the text that travels to and from the backend.
std::string AllInformation(const BattleRecord& record);

/// Reads and checks a record's text, which may be anything. What it returns is safe to show and to `Replay`.
/// Bosses are allowed only under the line-up numbers of the two boss fights.
Result<BattleRecord> NeedInfor(std::string_view text, LineUp lineUp);

}  // namespace veyloran::battle
