#pragma once

#include "pack/workshop.h"

namespace veyloran::pack {

/// Names the blobs that hold `<page>` elements for a package's picture index.
constexpr std::string_view kPictureIndex = "pictures.xml";

/// Lays out on pages those pictures of `rasters` whose ids start with `idPrefix`.
/// Yields the files `pages/<name>-<n>.png` (`.jpg` for a large opaque one) and their piece of the index.
StepRef AtlasStep(const std::string& name, const std::string& idPrefix, Steps rasters);

}  // namespace veyloran::pack
