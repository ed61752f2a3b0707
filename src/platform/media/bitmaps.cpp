/*
 * Decodes PNG or JPEG bytes into tightly packed RGBA pixels with the colours multiplied by alpha,
 * and shrinks such bitmaps to half size. Input that cannot be decoded gives an empty bitmap.
 */
#include "platform/media/bitmaps.h"

#include <SDL_image.h>

#include "platform/media/sdl.h"

namespace veyloran {

Bitmap DecodeBitmap(std::string_view bytes) {
  // Once, before pages are decoded on several threads at a time.
  [[maybe_unused]] static const int kFormats = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  const std::unique_ptr<SDL_RWops, SdlDeleter<SDL_RWclose>> source(
      SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  if (!source) return {};
  // Whatever is not recognized as PNG is tried as JPEG. Neither loader closes the source, which
  // its deleter does on return.
  Surface surface(IMG_isPNG(source.get()) != 0 ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) return {};
  Bitmap bitmap{surface->w, surface->h, std::vector<Color>(static_cast<size_t>(surface->w) * surface->h)};
  const int pitch = bitmap.width * static_cast<int>(sizeof(Color));
  for (int y = 0; y < bitmap.height; ++y) {
    // SDL may pad its rows, so the source advances by the surface's own pitch and the target by
    // its packed one.
    const auto* from = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    auto* to = reinterpret_cast<std::uint8_t*>(bitmap.pixels.data()) + y * pitch;
    for (int x = 0; x < pitch; x += 4) {
      const int alpha = to[x + 3] = from[x + 3];
      // A channel of 200 at alpha 128 becomes 100.
      for (int channel = x; channel < x + 3; ++channel) to[channel] = from[channel] * alpha / 255;
    }
  }
  return bitmap;
}

Bitmap Halved(const Bitmap& bitmap) {
  Bitmap half{bitmap.width / 2, bitmap.height / 2};
  half.pixels.resize(static_cast<size_t>(half.width) * half.height);
  Color* to = half.pixels.data();
  for (int y = 0; y < half.height; ++y) {
    // Rows step by the full source width, so with an odd size the last column or row is left out:
    // 5 pixels become 2.
    const Color* upper = bitmap.pixels.data() + 2 * y * bitmap.width;
    const Color* lower = upper + bitmap.width;
    for (int x = 0; x < half.width; ++x, ++to, upper += 2, lower += 2) {
      // Adding 2 rounds to nearest: 10, 11, 11, 11 give 11 instead of 10.
      to->r = (upper[0].r + upper[1].r + lower[0].r + lower[1].r + 2) / 4;
      to->g = (upper[0].g + upper[1].g + lower[0].g + lower[1].g + 2) / 4;
      to->b = (upper[0].b + upper[1].b + lower[0].b + lower[1].b + 2) / 4;
      to->a = (upper[0].a + upper[1].a + lower[0].a + lower[1].a + 2) / 4;
    }
  }
  return half;
}

}  // namespace veyloran
