#pragma once

#include <string>
#include <string_view>

#include "platform/base/result.h"
#include "record/saved_record.h"

namespace veyloran {

// One value of a main file, in its stored plain form, by the tags that lead to it:
// "MainCont0/MainIn/MainGrade", "MainCont0/AllLineup/NO7", "MainCont1/CeleStial/Secret/NO0",
// "MainCont4/ShopType".

Result<std::string> GetMainValue(const SavedRecord& record, std::string_view path);

/// The save group in which a value lies.
struct MainGroup {
  int file = 0;
  int group = 0;
};

/// Changes the record only; `XMLFun::SetValue` saves as well. The entry just past the end of a list that can
/// grow adds one.
Result<MainGroup> SetMainValue(SavedRecord& record, std::string_view path, std::string_view value);

}  // namespace veyloran
