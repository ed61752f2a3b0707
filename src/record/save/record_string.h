#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "record/main_data_save.h"

namespace veyloran {

// The record string is the whole state of a slot as one text: sections joined by "￥", groups by "$" and
// fields by "&". Sections 0 to 7 are the main files; then bag, equipment, runes, heroes, pools and mailbox.

inline constexpr int kRecordSectionCount = 14;
inline constexpr std::string_view kRecordSectionSeparator = "￥";

std::array<std::string, kRecordSectionCount> RecordSections(const SavedRecord& record);
std::string RecordString(const SavedRecord& record);

/// A new player's record string, which leaves the event pools to be drawn when it is read.
std::string InforContAll(int slot, DateTime now, Random& random);

/// `random` draws the event pools when the string has "-1" in their place.
Result<MainDataSave> ParseRecordString(std::string_view text, Random& random);

}  // namespace veyloran
