#pragma once

#include "record/saved_record.h"

namespace veyloran::save {

/// Makes the files of a slot agree again after the game was stopped between two saves of one action: every
/// owned hero can fight, only owned heroes are placed or wear anything, and gear and its wearer name each
/// other. No item is lost. Tells whether anything had to change.
bool Reconcile(SavedRecord& record);

}  // namespace veyloran::save
