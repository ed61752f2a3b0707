#pragma once

#include "pack/bitmap.h"
#include "pack/bundle.h"

namespace veyloran::pack {

/// Pixels a layout unit of an ordinary picture.
constexpr double kStandardDensity = 2;

/// A rasterised picture on its way to an atlas page.
struct Picture {
  /// Where the bitmap lies in the untrimmed picture. Lengths are in layout units.
  struct Frame {
    double density = kStandardDensity;
    double width = 0, height = 0;
    double left = 0, top = 0;
  };

  /// Drops the transparent margin.
  void Trim();
  /// Whether it is drawn up to its edges, which must then neither be trimmed nor fade when filtered.
  bool Solid() const { return !slice.empty() || bitmap.Opaque(); }

  /// The form kept in the cache, named by the picture's id.
  NamedBytes Stored() const;
  static Picture FromStored(const NamedBytes& stored);

  std::string id;
  Frame frame;
  Bitmap bitmap;
  std::string slice = {};  ///< "left top right bottom" of a nine-slice picture.
};

}  // namespace veyloran::pack
