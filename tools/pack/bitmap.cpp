/*
 * Cairo draws straight into a bitmap's own pixel vector, and the same memory is then measured,
 * cropped, coarsened or encoded as PNG or JPEG. Pixels are native 32-bit words with alpha in the
 * top byte and colours premultiplied, as Cairo's ARGB32 wants them. Only the PNG path converts
 * them to straight alpha, in a copy; the JPEG path ignores alpha. The BGRA and BGRX layouts given
 * to the encoders match these words on a little-endian machine.
 */
#include "pack/bitmap.h"

// clang-format off
#include <cstdio>  // The JPEG header uses FILE without declaring it.
#include <jpeglib.h>
// clang-format on
#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "pack/bundle.h"

namespace veyloran::pack {
namespace {

constexpr int kJpegQuality = 90;
constexpr std::uint32_t kOpaque = 255;

std::uint32_t Alpha(std::uint32_t pixel) { return pixel >> 24; }

// Divides each colour by alpha, rounding to nearest: red 64 under alpha 128 becomes (64 * 255 +
// 64) / 128 = 128. Alpha 0 returns early, which also avoids dividing by zero.
std::uint32_t Unpremultiplied(std::uint32_t pixel) {
  const auto alpha = Alpha(pixel);
  if (alpha == 0 || alpha == kOpaque) return pixel;
  std::uint32_t straight = alpha << 24;
  for (const int shift : {0, 8, 16}) {
    straight |= std::min(kOpaque, ((pixel >> shift & 0xff) * kOpaque + alpha / 2) / alpha) << shift;
  }
  return straight;
}

/// The C libraries take mutable pointers even where they only read.
unsigned char* Row(const Bitmap& bitmap, int y) {
  // The row offset is added before the cast, so it counts pixels and not bytes.
  return reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(bitmap.pixels.data()) + y * bitmap.w);
}

// The surface borrows the pixels without copying them, so the vector must neither move nor be
// resized while the surface is in use.
auto SurfaceOver(const Bitmap& bitmap) {
  return std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>(
      cairo_image_surface_create_for_data(Row(bitmap, 0), CAIRO_FORMAT_ARGB32, bitmap.w, bitmap.h,
                                          bitmap.w * 4),
      cairo_surface_destroy);
}

}  // namespace

bool Bitmap::Opaque() const {
  return std::ranges::all_of(pixels, [](auto pixel) { return Alpha(pixel) == kOpaque; });
}

Box Bitmap::VisibleBox() const {
  // The edges start inside out, so the first visible pixel sets them all, and `right` is still -1
  // if there is none. Visible pixels at (2, 1) and (5, 3) give the box {2, 1, 4, 3}.
  int left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      if (Alpha(At(x, y)) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = y;
    }
  }
  return right < 0 ? Box{} : Box{left, top, right - left + 1, bottom - top + 1};
}

// `box` must lie within the bitmap, because `At` does not check its arguments.
Bitmap Bitmap::Cropped(Box box) const {
  Bitmap crop(box.w, box.h);
  for (int y = 0; y < box.h; ++y) {
    for (int x = 0; x < box.w; ++x) crop.At(x, y) = At(box.x + x, box.y + y);
  }
  return crop;
}

void Bitmap::Coarsen() {
  // Shifting by six moves the top two bits of a colour into its own lowest two: 0x81 keeps 0x80
  // and gains 2, giving 0x82.
  constexpr std::uint32_t kKeptBits = 0xfffcfcfc;
  constexpr std::uint32_t kDroppedBits = ~kKeptBits;
  for (auto& pixel : pixels) {
    // The top bits refill the dropped ones, so that white stays white.
    if (Alpha(pixel) == kOpaque) pixel = (pixel & kKeptBits) | (pixel >> 6 & kDroppedBits);
  }
}

void Bitmap::Draw(const std::function<void(cairo_t*)>& draw) {
  const auto surface = SurfaceOver(*this);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context(cairo_create(surface.get()),
                                                                   cairo_destroy);
  draw(context.get());
  // Cairo may hold drawing back; the flush puts it into the pixels before the caller reads them.
  cairo_surface_flush(surface.get());
}

// Restoring the context also drops its reference to the temporary surface, so that it no longer
// points at these pixels.
void Bitmap::PaintOn(cairo_t* target, double x, double y) const {
  cairo_save(target);
  cairo_set_source_surface(target, SurfaceOver(*this).get(), x, y);
  cairo_paint(target);
  cairo_restore(target);
}

std::string Bitmap::Png() const {
  std::vector<std::uint32_t> straight(pixels.size());
  std::ranges::transform(pixels, straight.begin(), Unpremultiplied);
  const auto encode = [&](png_uint_32 flags) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(w);
    image.height = static_cast<png_uint_32>(h);
    image.format = PNG_FORMAT_BGRA;
    image.flags = flags;
    // This is an upper bound for the buffer; the write call replaces `size` with the true length.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string file(size, '\0');
    if (!png_image_write_to_memory(&image, file.data(), &size, 0, straight.data(), 0, nullptr)) {
      throw PackError(image.message);
    }
    file.resize(size);
    return file;
  };
  // The fast form does not filter its rows, which often suits flat colours better.
  return std::ranges::min(encode(0), encode(PNG_IMAGE_FLAG_FAST), {}, &std::string::size);
}

std::string Bitmap::Jpeg() const {
  jpeg_compress_struct jpeg{};
  jpeg_error_mgr errors{};
  jpeg.err = jpeg_std_error(&errors);
  jpeg_create_compress(&jpeg);
  // Given a null buffer, the library allocates the output itself and leaves it to the caller to
  // free.
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&jpeg, &buffer, &size);
  jpeg.image_width = static_cast<JDIMENSION>(w);
  jpeg.image_height = static_cast<JDIMENSION>(h);
  jpeg.input_components = 4;
  jpeg.in_color_space = JCS_EXT_BGRX;
  // The defaults depend on the input colour space, so it is set before, and the adjustments come
  // after.
  jpeg_set_defaults(&jpeg);
  jpeg_set_quality(&jpeg, kJpegQuality, TRUE);
  jpeg.optimize_coding = TRUE;
  jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;  // Keeps red edges sharp.
  jpeg_start_compress(&jpeg, TRUE);
  for (int y = 0; y < h; ++y) {
    JSAMPROW row = Row(*this, y);
    jpeg_write_scanlines(&jpeg, &row, 1);
  }
  jpeg_finish_compress(&jpeg);
  std::string file(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&jpeg);
  std::free(buffer);
  return file;
}

}  // namespace veyloran::pack
