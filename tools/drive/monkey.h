#pragma once

#include "drive/driver.h"

namespace veyloran::drive {

/// Presses `presses` random controls, with waits, typing and clock jumps between them, and prints the windows
/// and overlays it reached. Fails on a logged error, a negative bag count, a screen with no way out, or a
/// slot whose files no longer load to the record in memory.
void RunMonkey(Driver& driver, int presses);

}  // namespace veyloran::drive
