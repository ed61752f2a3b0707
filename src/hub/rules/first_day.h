#pragma once

#include "record/saved_record.h"

namespace veyloran {

/// The allowances and counters that a new player starts with, which are also those of every new day.
inline const SavedRecord& FirstDay() {
  static const SavedRecord kRecord;
  return kRecord;
}

/// Puts fields of the record back to their first day's values.
template <typename... Field>
void Renew(SavedRecord& data, Field SavedRecord::*... fields) {
  ((data.*fields = FirstDay().*fields), ...);
}

}  // namespace veyloran
