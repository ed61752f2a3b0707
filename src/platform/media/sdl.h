#pragma once

#include <SDL.h>

#include <memory>

namespace veyloran {

/// Owns something that SDL frees with `Free`. For this folder's sources only.
template <auto Free>
struct SdlDeleter {
  void operator()(auto* object) const { Free(object); }
};
template <typename T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

}  // namespace veyloran
