#pragma once

#include "pack/workshop.h"

namespace veyloran::pack {

/// Names the blobs that hold `<page>` elements for a package's picture index.
constexpr std::string_view kPictureIndex = "pictures.xml";

/// Coarse colours do not show on figures, which make up most of the download, and save a quarter of their
/// size.
enum class Colours { Exact, Coarse };

/// In pixels. Small pages are quick to decode; a page is taller only where its pictures are drawn
/// interleaved.
constexpr int kPageSide = 1024;

/// Lays out on pages those pictures of `rasters` whose ids start with `idPrefix`.
/// Yields the files `pages/<name>-<n>.png` (`.jpg` for a large opaque one) and their piece of the index.
StepRef AtlasStep(const std::string& name, const std::string& idPrefix, Steps rasters, Colours colours,
                  int pageHeight = kPageSide);

}  // namespace veyloran::pack
