/*
 * Turns characters into glyphs on shared texture sheets, using SDL_ttf. Rasterise looks a glyph up
 * in a cache; on a miss, FontFor picks a face, Render crops the ink, Fattened widens it if an
 * outline is wanted, and Store packs it into a Page. Advance takes a separate path and measures at
 * one fixed size. Pages are emptied only together, by BeginFrame, which must run before the frame
 * asks for its first glyph, because it invalidates the glyphs handed out earlier.
 */
#include "platform/media/fonts.h"

#include <SDL_ttf.h>

#include <deque>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/base/settings.h"
#include "platform/media/sdl.h"

namespace veyloran {
namespace {

constexpr int kMeasuringSize = 200;
constexpr int kPageSize = 1024;
// Compared with an index that counts from zero, so the wipe comes once a seventh page has been
// started.
constexpr size_t kMostPages = 6;
constexpr int kOutlineSteps = 4;  ///< outlines are kept in quarters of a pixel

using Font = SdlPointer<TTF_Font, TTF_CloseFont>;

/// Of a collection, opens the face for simplified Chinese.
Font OpenFont(const std::string& path) {
  Font font(TTF_OpenFontIndex(path.c_str(), kMeasuringSize, 0));
  // Face 0 is open already and serves as the fallback when no family name in the collection ends
  // in " SC".
  for (long index = 1; font && index < TTF_FontFaces(font.get()); ++index) {
    Font other(TTF_OpenFontIndex(path.c_str(), kMeasuringSize, index));
    const char* family = other ? TTF_FontFaceFamilyName(other.get()) : nullptr;
    if (family != nullptr && std::string_view(family).ends_with(" SC")) return other;
  }
  return font;
}

/// How much of each pixel a glyph covers.
struct Coverage {
  int width = 0;
  int height = 0;
  Vec2 topLeft{};  ///< from the pen, y up
  // Row by row from the top, width * height of them; empty for a blank.
  std::vector<std::uint8_t> values;
};

Coverage Render(TTF_Font* font, char32_t code) {
  const Surface surface(TTF_RenderGlyph32_Blended(font, code, {255, 255, 255, 255}));
  if (!surface) return {};
  const auto alphaAt = [&](int x, int y) {
    // The pitch is in bytes and the pixels are 32 bits wide, hence the division by 4; alpha is the
    // top byte.
    return static_cast<const Uint32*>(surface->pixels)[y * surface->pitch / 4 + x] >> 24;
  };
  // Starts as an inside-out box that each inked pixel widens. The right and bottom edges are
  // exclusive, so right stays 0 only when there is no ink, as for a space.
  int left = surface->w, right = 0, top = surface->h, bottom = 0;
  for (int y = 0; y < surface->h; ++y) {
    for (int x = 0; x < surface->w; ++x) {
      if (alphaAt(x, y) == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x + 1);
      top = std::min(top, y);
      bottom = y + 1;
    }
  }
  if (right == 0) return {};
  int minX = 0;
  TTF_GlyphMetrics32(font, code, &minX, nullptr, nullptr, nullptr, nullptr);
  // The surface begins at the pen, or left of it when the glyph reaches back. With minX -3 and ink
  // from column 0, the left edge is -3; with minX 2 the ink itself starts at column 2. An ascent
  // of 40 and a first inked row of 12 put the top 28 above the baseline.
  Coverage coverage{right - left, bottom - top, {left + std::min(minX, 0), TTF_FontAscent(font) - top}};
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) coverage.values.push_back(alphaAt(x, y));
  }
  return coverage;
}

// Stamps the glyph at every offset within reach and keeps the largest value per pixel. For a
// radius of 1.5, a solid pixel stays at 255 one pixel away and falls to 255 - 127 = 128 two pixels
// away, which gives a soft rim.
Coverage Fattened(const Coverage& thin, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Coverage fat{thin.width + 2 * reach, thin.height + 2 * reach, thin.topLeft + Vec2{-reach, reach}};
  fat.values.resize(static_cast<size_t>(fat.width) * fat.height);
  for (int dy = -reach; dy <= reach; ++dy) {
    for (int dx = -reach; dx <= reach; ++dx) {
      const int spare = static_cast<int>(255 * (radius - Length({dx, dy})));
      // At a spare of -255 or less even a solid pixel would add nothing, so the offset is skipped.
      for (int y = 0; spare > -255 && y < thin.height; ++y) {
        const std::uint8_t* from = thin.values.data() + y * thin.width;
        std::uint8_t* to = fat.values.data() + (y + reach + dy) * fat.width + reach + dx;
        for (int x = 0; x < thin.width; ++x) {
          // Empty pixels must stay empty: adding a positive spare to them would fill the whole
          // box.
          const int value = from[x] == 0 ? 0 : from[x] + spare;
          if (value > to[x]) to[x] = value > 255 ? 255 : value;
        }
      }
    }
  }
  return fat;
}

/// A sheet that is filled with glyphs row by row.
struct Page {
  Page() {
    sheet.size = {kPageSize, kPageSize};
    // Captures this, so a Page must never move once built. The coverage goes into all four
    // channels, which is white with premultiplied alpha.
    sheet.load = [this] {
      Bitmap bitmap{kPageSize, kPageSize, std::vector<Color>(values.size())};
      Color* to = bitmap.pixels.data();
      for (const std::uint8_t value : values) *to++ = {value, value, value, value};
      return bitmap;
    };
  }

  void Wipe() {
    std::ranges::fill(values, 0);
    x = y = 1;
    rowHeight = 0;
  }

  // Places the glyph at the cursor, or at the start of a new row if it is too wide for this one:
  // at x = 1000 a width of 30 would end at 1030, so it wraps. Gives nothing when the rows have run
  // out.
  std::optional<Glyph> Take(const Coverage& coverage) {
    if (x + coverage.width >= kPageSize) {
      x = 1;
      y += std::exchange(rowHeight, 0);
    }
    if (y + coverage.height >= kPageSize) return std::nullopt;
    for (int row = 0; row < coverage.height; ++row) {
      std::copy_n(&coverage.values[row * coverage.width], coverage.width, &values[(y + row) * kPageSize + x]);
    }
    // One clear pixel all round keeps the edges soft when a glyph is drawn between pixels.
    const Vec2 size{coverage.width, coverage.height};
    // The margins of neighbours touch but do not overlap: a glyph 10 wide at x = 1 takes columns 0
    // to 11, and the next starts at 13 with its margin in column 12.
    const Rect place = Rect{{x, y}, Vec2{x, y} + size}.Grown(1);
    const Rect box =
        Rect{coverage.topLeft, coverage.topLeft}.Including(coverage.topLeft + size * Vec2{1, -1}).Grown(1);
    x += coverage.width + 2;
    rowHeight = std::max(rowHeight, coverage.height + 2);
    // Tells the renderer that its texture of this sheet is out of date.
    ++sheet.revision;
    return Glyph{&sheet, {place.min / sheet.size, place.max / sheet.size}, box};
  }

  Sheet sheet;
  std::vector<std::uint8_t> values = std::vector<std::uint8_t>(kPageSize * kPageSize);
  int x = 1;
  int y = 1;
  int rowHeight = 0;
};

}  // namespace

struct Fonts::State {
  struct Typeface {
    std::string path;
    Font font;
    // Matches the size OpenFont opens at, so that FontFor can tell when a resize is needed.
    int size = kMeasuringSize;
    std::unordered_map<char32_t, float> advances;
  };

  TTF_Font* Open(Face face) {
    Typeface& typeface = faces[static_cast<size_t>(face)];
    if (!typeface.font) {
      typeface.font = OpenFont(typeface.path);
      // Without hinting, shapes scale evenly, so advances measured at one size hold for the
      // others.
      if (typeface.font) TTF_SetFontHinting(typeface.font.get(), TTF_HINTING_NONE);
    }
    return typeface.font.get();
  }

  /// The wanted face or another that has the character, set to `size`; null when none has it.
  TTF_Font* FontFor(Face wanted, char32_t code, int size) {
    // Sans and then Body stand in for a missing character; Serif is used only when it is the
    // wanted face.
    for (const Face face : {wanted, Face::Sans, Face::Body}) {
      TTF_Font* font = Open(face);
      if (font == nullptr || TTF_GlyphIsProvided32(font, code) == 0) continue;
      if (std::exchange(faces[static_cast<size_t>(face)].size, size) != size) TTF_SetFontSize(font, size);
      return font;
    }
    return nullptr;
  }

  Glyph Store(const Coverage& coverage) {
    // Blank and oversized glyphs get no sheet. The limit of half a page also guarantees that a
    // fresh page has room, so the loop below ends.
    if (coverage.values.empty() || std::max(coverage.width, coverage.height) > kPageSize / 2) return {};
    for (;; ++filling) {
      if (filling == pages.size()) pages.emplace_back();
      if (const auto glyph = pages[filling].Take(coverage)) return *glyph;
    }
  }

  std::array<Typeface, 3> faces;
  // A deque, because growing it leaves the existing pages in place; glyphs point to their sheets.
  std::deque<Page> pages;
  size_t filling = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
};

Fonts::Fonts(const Settings& settings) : state_(std::make_unique<State>()) {
  TTF_Init();
  // In the order of the Face enumerators, which serve as indices. The files are opened on first
  // use.
  state_->faces = {
      {{settings.Text("fonts.body")}, {settings.Text("fonts.serif")}, {settings.Text("fonts.sans")}}};
}

Fonts::~Fonts() {
  // The fonts must be closed while SDL_ttf is still running.
  state_.reset();
  TTF_Quit();
}

Result<> Fonts::Check() {
  for (const Face face : {Face::Body, Face::Serif, Face::Sans}) {
    if (state_->Open(face) == nullptr)
      return Error{"cannot open the font " + state_->faces[static_cast<size_t>(face)].path};
  }
  return {};
}

float Fonts::Advance(Face face, char32_t code) {
  // These ideographs count as one em wide without asking a font.
  if (code >= U'一' && code <= U'鿿') return 1;
  // Entered as 1 em first, which stays the answer when no face has the character.
  const auto [entry, isNew] = state_->faces[static_cast<size_t>(face)].advances.try_emplace(code, 1);
  if (TTF_Font* font = isNew ? state_->FontFor(face, code, kMeasuringSize) : nullptr) {
    int advance = 0;
    TTF_GlyphMetrics32(font, code, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = static_cast<float>(advance) / kMeasuringSize;
  }
  return entry->second;
}

const Glyph& Fonts::Rasterise(Face face, char32_t code, int pixels, float outline) {
  // Rounded so that close widths share a glyph: 1.3 * 4 rounds to 5 steps, drawn as 1.25 pixels.
  const auto steps = static_cast<std::uint64_t>(std::lround(outline * kOutlineSteps));
  // Code points fit below bit 24, the face takes bits 24 to 27, the size 28 to 43 and the outline
  // the rest. A size of 65536 or more would run into the outline's bits.
  const std::uint64_t key =
      code | static_cast<std::uint64_t>(face) << 24 | static_cast<std::uint64_t>(pixels) << 28 | steps << 44;
  // The entry is kept even if no font is found, so the warning is not repeated for each use.
  const auto [entry, isNew] = state_->glyphs.try_emplace(key);
  if (isNew) {
    TTF_Font* font = state_->FontFor(face, code, pixels);
    if (font == nullptr) {
      LogWarning("no font has the character U+{:04X}", static_cast<unsigned>(code));
      return entry->second;
    }
    const Coverage coverage = Render(font, code);
    entry->second = state_->Store(steps == 0 || coverage.values.empty()
                                      ? coverage
                                      : Fattened(coverage, static_cast<float>(steps) / kOutlineSteps));
  }
  return entry->second;
}

void Fonts::BeginFrame() {
  if (state_->filling < kMostPages) return;
  for (Page& page : state_->pages) page.Wipe();
  state_->filling = 0;
  state_->glyphs.clear();
}

}  // namespace veyloran
