/*
 * Pictures are trimmed to their visible pixels and converted to and from the blobs that steps
 * yield. A blob holds three fields in fixed order: a raw header, the slice text and the
 * zlib-compressed pixels. Writer and reader must change together.
 */
#include "pack/picture.h"

#include <zlib.h>

#include <cstring>

namespace veyloran::pack {
namespace {

// Copied byte for byte into the blob, so it must stay trivially copyable, and any change of its
// layout changes the stored format.
struct StoredHeader {
  Picture::Frame frame;
  int w = 0, h = 0;
};

uLong ByteSize(const Bitmap& bitmap) { return bitmap.pixels.size() * sizeof bitmap.pixels[0]; }

}  // namespace

void Picture::Trim() {
  const Box visible = bitmap.VisibleBox();
  if (visible.empty()) return;
  bitmap = bitmap.Cropped(visible);
  // Pixels become layout units: cutting 30 pixels at density 2 moves the frame by 15. A wholly
  // transparent picture is left as it is.
  frame.left += visible.x / frame.density;
  frame.top += visible.y / frame.density;
}

NamedBytes Picture::Stored() const {
  const StoredHeader header{frame, bitmap.w, bitmap.h};
  // The worst case for the buffer; `compress2` replaces it with the true length.
  uLongf size = compressBound(ByteSize(bitmap));
  std::string pixels(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(pixels.data()), &size,
                reinterpret_cast<const Bytef*>(bitmap.pixels.data()), ByteSize(bitmap),
                Z_BEST_SPEED) != Z_OK) {
    throw PackError("cannot compress " + id);
  }
  pixels.resize(size);
  return {id, Flatten({{"header", {reinterpret_cast<const char*>(&header), sizeof header}},
                       {"slice", slice},
                       {"pixels", pixels}})};
}

Picture Picture::FromStored(const NamedBytes& stored) {
  const Bundle fields = Unflatten(stored.bytes);
  StoredHeader header;
  if (fields.size() != 3 || fields[0].bytes.size() != sizeof header) throw PackError("damaged cache entry");
  std::memcpy(&header, fields[0].bytes.data(), sizeof header);
  Picture picture{stored.name, header.frame, Bitmap(header.w, header.h), fields[1].bytes};
  const std::string& pixels = fields[2].bytes;
  // The room that the header's width and height allow; `uncompress` fails if the data needs more.
  uLongf size = ByteSize(picture.bitmap);
  if (uncompress(reinterpret_cast<Bytef*>(picture.bitmap.pixels.data()), &size,
                 reinterpret_cast<const Bytef*>(pixels.data()), pixels.size()) != Z_OK) {
    throw PackError("damaged cache entry");
  }
  return picture;
}

}  // namespace veyloran::pack
