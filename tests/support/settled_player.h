#pragma once

#include "record/main_data_save.h"

namespace veyloran {

/// Leaves a new player nothing to do or to claim, so that no red dot shows.
void SettleEverything(MainDataSave& data);

}  // namespace veyloran
