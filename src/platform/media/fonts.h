#pragma once

#include <memory>

#include "platform/base/result.h"
#include "platform/scene/picture.h"

namespace veyloran {

class Settings;

enum class Face { Body, Serif, Sans };

/// A white character on a sheet.
struct Glyph {
  const Sheet* sheet = nullptr;  ///< null for a blank
  Rect uv;
  Rect box;  ///< in pixels from the pen on the baseline, y up
};

/// Measures characters and rasterises them at the size they are shown at. A face that lacks one borrows it
/// from another.
class Fonts {
 public:
  explicit Fonts(const Settings& settings);
  ~Fonts();

  /// Whether every font file can be opened.
  Result<> Check();
  /// How far a character moves the pen, in ems.
  float Advance(Face face, char32_t code);
  /// The character at `pixels` an em, fattened all round by `outline` pixels.
  const Glyph& Rasterise(Face face, char32_t code, int pixels, float outline);
  /// Forgets all glyphs when they take too much room.
  void BeginFrame();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace veyloran
