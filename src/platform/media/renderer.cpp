/*
 * Draws a list of textured batches through SDL and manages the textures they need. Each Draw
 * clears the output, paints the margins, brings changed pages up to date, submits the batches in
 * order and finally trims the cache. Worker threads only decode bitmaps; the SDL calls stay on the
 * thread that calls Draw. The cache is shared by all these steps: a sheet's revision tells whether
 * a texture is stale, and the frame number tells how lately it was used.
 */
#include "platform/media/renderer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <utility>
#include <vector>

#include "platform/media/bitmaps.h"

namespace veyloran {
namespace {

// In bytes, and a soft limit: textures used in the current frame stay even beyond it. A page of
// 1024 by 1024 takes 4 MiB, so 28 of them fit.
constexpr size_t kTextureBudget = 112 << 20;
constexpr unsigned kMostDecoders = 4;
constexpr Color kLacquerNear = Color::Rgb(0x222c5c);
constexpr Color kLacquerFar = Color::Rgb(0x0c0e24);
constexpr Color kRim = Color::Rgb(0xb87828);

// Runs on several threads at once, so the load function of a sheet must not change anything that
// another sheet's shares. Grey comes last, when halving has left fewer pixels to convert.
Bitmap Load(TextureKey key) {
  Bitmap bitmap = key.sheet->load();
  for (int i = 0; i < key.halvings; ++i) bitmap = Halved(bitmap);
  if (key.grey) std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), &Color::Grey);
  return bitmap;
}

// Draw passes vertices to SDL by casting the pointer, which works only while both structs are laid
// out alike.
static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
              offsetof(Vertex, uv) == offsetof(SDL_Vertex, tex_coord));

}  // namespace

// The blend mode adds the source as it is and dims what lies beneath by the source's alpha, as
// premultiplied colours need. Half-covered white, 128 in every channel, gives 128 over black;
// multiplying by alpha again would give about 64. Setting the mode once shows whether the driver
// supports it.
Renderer::Renderer(SDL_Renderer* renderer)
    : renderer_(renderer),
      blend_(SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                        SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD)),
      usable_(renderer != nullptr && SDL_SetRenderDrawBlendMode(renderer, blend_) == 0) {}

void Renderer::Draw(const DrawList& list) {
  // Raised first, so that every texture touched below carries this frame's number.
  ++frame_;
  // The same colour as kLacquerFar, in which the margins end.
  SDL_SetRenderDrawColor(get(), 0x0C, 0x0E, 0x24, 0xFF);
  SDL_RenderClear(get());
  DrawMargins(list.screen());
  LoadNewPages(list);
  for (const DrawList::Batch& batch : list.batches()) {
    SDL_Texture* texture = batch.texture.sheet != nullptr ? TextureFor(batch.texture) : nullptr;
    // Without its texture the batch would come out as plain coloured shapes, so it is left out.
    if (batch.texture.sheet != nullptr && texture == nullptr) continue;
    SDL_RenderGeometry(get(), texture, reinterpret_cast<const SDL_Vertex*>(batch.vertices.data()),
                       static_cast<int>(batch.vertices.size()), batch.indices.data(),
                       static_cast<int>(batch.indices.size()));
  }
  DropOldTextures();
}

void Renderer::DrawMargins(const Rect& screen) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(get(), &width, &height);
  // The corners of the screen may come in either order; the result is clamped to the output.
  const float left = std::max(0.F, std::min(screen.min.x, screen.max.x));
  const float right = std::min(static_cast<float>(width), std::max(screen.min.x, screen.max.x));
  const float top = std::max(0.F, std::min(screen.min.y, screen.max.y));
  const float bottom = std::min(static_cast<float>(height), std::max(screen.min.y, screen.max.y));
  // At least one pixel, and in proportion to the screen: a width of 1778 gives 2.78, rounded to 3.
  const float rim = std::max(1.F, std::round((right - left) / 640));
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  // A quad whose corners a, b (along the screen's edge) take `near` and c, d (away from it) take `far`.
  const auto quad = [&](SDL_FPoint a, SDL_FPoint b, SDL_FPoint c, SDL_FPoint d, Color near, Color far) {
    const int first = static_cast<int>(vertices.size());
    for (const auto& [point, color] : {std::pair{a, near}, {b, near}, {c, far}, {d, far}}) {
      vertices.push_back({point, {color.r, color.g, color.b, color.a}, {0, 0}});
    }
    // Two triangles that share the edge from b to c.
    for (const int corner : {0, 1, 2, 1, 3, 2}) indices.push_back(first + corner);
  };
  const auto w = static_cast<float>(width);
  const auto h = static_cast<float>(height);
  // Bars thinner than a pixel are skipped. In each bar the rim comes second, to lie over the
  // lacquer, and on the outer side of the edge, so that it covers nothing of the screen.
  if (top >= 1) {
    quad({0, top}, {w, top}, {0, 0}, {w, 0}, kLacquerNear, kLacquerFar);
    quad({0, top - rim}, {w, top - rim}, {0, top}, {w, top}, kRim, kRim);
  }
  if (h - bottom >= 1) {
    quad({0, bottom}, {w, bottom}, {0, h}, {w, h}, kLacquerNear, kLacquerFar);
    quad({0, bottom}, {w, bottom}, {0, bottom + rim}, {w, bottom + rim}, kRim, kRim);
  }
  if (left >= 1) {
    quad({left, 0}, {left, h}, {0, 0}, {0, h}, kLacquerNear, kLacquerFar);
    quad({left - rim, 0}, {left - rim, h}, {left, 0}, {left, h}, kRim, kRim);
  }
  if (w - right >= 1) {
    quad({right, 0}, {right, h}, {w, 0}, {w, h}, kLacquerNear, kLacquerFar);
    quad({right, 0}, {right, h}, {right + rim, 0}, {right + rim, h}, kRim, kRim);
  }
  if (vertices.empty()) return;
  SDL_RenderGeometry(get(), nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                     static_cast<int>(indices.size()));
}

void Renderer::LoadNewPages(const DrawList& list) {
  std::vector<TextureKey> keys;
  for (const DrawList::Batch& batch : list.batches()) {
    const TextureKey key = batch.texture;
    // Many batches can share a page; listing it once keeps two threads from decoding the same one.
    if (key.sheet == nullptr || std::ranges::find(keys, key) != keys.end()) continue;
    const auto kept = textures_.find(key);
    if (kept == textures_.end() || kept->second.revision != key.sheet->revision) keys.push_back(key);
  }
  // A screen that opens needs a dozen pages or more, and decoding them one after another would hold up its
  // first frame. They are decoded a few at a time, and each is handed over at once, so that few are held.
  const unsigned decoders = std::min(
      {static_cast<unsigned>(keys.size()), kMostDecoders, std::max(1U, std::thread::hardware_concurrency())});
  // With a single page or a single core, threads gain nothing; TextureFor then decodes each page
  // when its batch is drawn.
  if (decoders < 2) return;
  std::vector<Bitmap> bitmaps(decoders);
  // Ten pages and four decoders make groups of 4, 4 and 2.
  for (size_t first = 0; first < keys.size(); first += decoders) {
    const size_t count = std::min<size_t>(decoders, keys.size() - first);
    {
      // The threads join when this block closes, so every bitmap is complete before the uploads
      // read it. The calling thread decodes the first of the group itself.
      std::vector<std::jthread> threads;
      for (size_t i = 1; i < count; ++i) threads.emplace_back([&, i] { bitmaps[i] = Load(keys[first + i]); });
      bitmaps[0] = Load(keys[first]);
    }
    for (size_t i = 0; i < count; ++i) Upload(keys[first + i], std::move(bitmaps[i]));
  }
}

SDL_Texture* Renderer::TextureFor(TextureKey key) {
  const auto kept = textures_.find(key);
  if (kept != textures_.end() && kept->second.revision == key.sheet->revision) {
    kept->second.lastFrame = frame_;
    return kept->second.texture.get();
  }
  return Upload(key, Load(key));
}

SDL_Texture* Renderer::Upload(TextureKey key, Bitmap bitmap) {
  Texture& entry = textures_[key];
  entry.lastFrame = frame_;
  // Noted even for an empty bitmap, so that a sheet that fails to decode is not tried again each
  // frame.
  entry.revision = key.sheet->revision;
  if (bitmap.pixels.empty()) return nullptr;
  // An existing texture is refilled in place, so a sheet must keep its dimensions from one
  // revision to the next.
  if (!entry.texture) {
    entry.texture.reset(SDL_CreateTexture(get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                          bitmap.width, bitmap.height));
    entry.bytes = bitmap.pixels.size() * sizeof(Color);
    SDL_SetTextureBlendMode(entry.texture.get(), blend_);
    SDL_SetTextureScaleMode(entry.texture.get(), SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(entry.texture.get(), nullptr, bitmap.pixels.data(),
                    bitmap.width * static_cast<int>(sizeof(Color)));
  return entry.texture.get();
}

// Drops the least recently drawn textures until the rest fit the budget.
void Renderer::DropOldTextures() {
  size_t bytes = 0;
  for (const auto& [key, entry] : textures_) bytes += entry.bytes;
  while (bytes > kTextureBudget) {
    const auto oldest =
        std::ranges::min_element(textures_, {}, [](const auto& entry) { return entry.second.lastFrame; });
    // If the oldest was used in this frame, all were. Dropping them would only mean decoding them
    // again for the next one.
    if (oldest->second.lastFrame == frame_) break;
    bytes -= oldest->second.bytes;
    textures_.erase(oldest);
  }
}

}  // namespace veyloran
