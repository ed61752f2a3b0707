/*
 * Gives the source folder that the build fixed in VEYLORAN_SOURCE_DIR.
 */
#include "support/folders.h"

namespace veyloran {

Path SourceFolder() { return VEYLORAN_SOURCE_DIR; }

}  // namespace veyloran
