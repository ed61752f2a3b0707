#pragma once

#include <map>

#include "platform/media/sdl.h"
#include "platform/scene/draw_list.h"

namespace veyloran {

/// Draws draw lists with SDL, and keeps the textures that were drawn most lately. Private to the window.
class Renderer {
 public:
  explicit Renderer(SDL_Renderer* renderer);

  SDL_Renderer* get() const { return renderer_.get(); }
  /// False when SDL's renderer cannot blend premultiplied colours.
  bool usable() const { return usable_; }
  void Draw(const DrawList& list);

 private:
  struct Texture {
    SdlPointer<SDL_Texture, SDL_DestroyTexture> texture;
    size_t bytes = 0;
    int revision = -1;
    std::uint64_t lastFrame = 0;
  };

  /// Decodes, on several threads, the pages of `list` that have no texture yet or have changed.
  void LoadNewPages(const DrawList& list);
  SDL_Texture* TextureFor(TextureKey key);
  /// Makes or refreshes the texture of `key` from `bitmap`; null when that holds no pixels.
  SDL_Texture* Upload(TextureKey key, Bitmap bitmap);
  /// Fills the bars round a letterboxed screen with lacquer that darkens away from it, edged with gold.
  void DrawMargins(const Rect& screen);
  void DropOldTextures();

  SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  SDL_BlendMode blend_;
  bool usable_;
  std::map<TextureKey, Texture> textures_;
  std::uint64_t frame_ = 0;
};

}  // namespace veyloran
