#pragma once

#include <string_view>

#include "platform/scene/picture.h"

namespace veyloran {

/// From the bytes of a PNG or JPEG file; empty when they are neither.
Bitmap DecodeBitmap(std::string_view bytes);
/// Half as wide and half as high.
Bitmap Halved(const Bitmap& bitmap);

}  // namespace veyloran
