#pragma once

#include "pack/workshop.h"

namespace veyloran::pack {

/// Turns `source` into the Ogg Vorbis file `name`, as loud as every other one and never clipping.
///
/// A `.abc` source is a score. With a line `% loop 32 bars` it is cut to that length, and what rings on is
/// mixed into its start so that it repeats without a seam; that needs `M:4/4` and a tempo `Q:1/4=N`.
/// Any other source is a recipe: each line not starting with `#` is a chain of sox effects making one layer.
StepRef AudioStep(const NamedBytes& source, const std::string& name);

}  // namespace veyloran::pack
