#pragma once

#include "pack/bundle.h"

namespace veyloran::pack {

struct PackOptions {
  Path assets;
  Path output;  ///< Gets `share/base.pak` and the served files in `download/ABCs/`.
  Path cache;
  int jobs = 1;
};

struct PackSummary {
  int stepsRun = 0;  ///< Renderings, page layouts and recordings that were not in the cache.
  int packagesWritten = 0;
};

/// Brings the packages up to date with the sources. Equal sources give equal bytes.
PackSummary Pack(const PackOptions& options);

}  // namespace veyloran::pack
