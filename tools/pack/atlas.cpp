/*
 * Packs pictures onto page images and writes the XML index that tells where each one lies.
 * AtlasStep selects pictures by the prefix of their ids, and LayOut sorts them by height and
 * offers each to the pages in turn. A Page only records positions in rows, called shelves, until
 * Finish draws and encodes it. It keeps pointers into LayOut's vector, which therefore must not
 * change once the first page is begun.
 */
#include "pack/atlas.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

#include "pack/picture.h"

namespace veyloran::pack {
namespace {

// The game halves pages twice, so pictures lie on a grid of four and keep two of its cells apart.
constexpr int kGrid = 4;
// After two halvings this gap of 8 pixels is still 2 wide, and a cell of 4 is 1.
constexpr int kGap = 2 * kGrid;

// Rounds up to the grid: 13 becomes 16, and 12 stays 12.
int OnGrid(int length) { return (length + kGrid - 1) / kGrid * kGrid; }

/// Fills one page with shelves of pictures; they must come tallest first.
class Page {
 public:
  // The first picture is placed without a check, so one that is larger than a page still gets a
  // page of its own.
  Page(const Picture& first, int tallest) : tallest_(tallest) { OpenShelf(first); }

  bool TryAdd(const Picture& picture) {
    // Turns away pictures that are too wide, and closes a page that an oversized first picture has
    // already overfilled.
    if (std::max(width_, picture.bitmap.w) > kPageSide || height_ > tallest_) return false;
    // Only the width needs a check, because the sorting makes each shelf at least as tall as the
    // pictures still to come.
    for (Shelf& shelf : shelves_) {
      if (shelf.nextX + picture.bitmap.w > kPageSide) continue;
      Put(picture, shelf);
      return true;
    }
    // With 600 of 1024 rows used, a picture of 416 still fits below the gap, and one of 417 does
    // not.
    if (height_ + kGap + picture.bitmap.h > tallest_) return false;
    OpenShelf(picture);
    return true;
  }

  /// Encodes the page and describes it under `index`.
  NamedBytes Finish(const std::string& stem, pugi::xml_node index) const {
    Bitmap page(width_, height_);
    for (const auto& placed : placed_) Copy(placed, page);
    // The page is described by the density of its first picture, so pictures laid out together are
    // expected to share one.
    const double density = placed_.front().picture->frame.density;
    // JPEG has no alpha channel, so only an opaque page may use it.
    const bool lossy = density < kStandardDensity && page.Opaque();
    NamedBytes file{stem + (lossy ? ".jpg" : ".png"), lossy ? page.Jpeg() : page.Png()};

    auto element = index.append_child("page");
    element.append_attribute("file") = file.name.c_str();
    SetNumbers(element, {{"width", width_}, {"height", height_}, {"density", density}});
    for (const auto& [picture, x, y] : placed_) {
      const auto& frame = picture->frame;
      auto entry = element.append_child("picture");
      entry.append_attribute("id") = picture->id.c_str();
      SetNumbers(entry, {{"x", x}, {"y", y}, {"w", picture->bitmap.w}, {"h", picture->bitmap.h}});
      SetNumbers(
          entry,
          {{"left", frame.left}, {"top", frame.top}, {"width", frame.width}, {"height", frame.height}});
      if (!picture->slice.empty()) entry.append_attribute("slice") = picture->slice.c_str();
    }
    return file;
  }

 private:
  struct Shelf {
    int y, nextX;
  };
  struct Placed {
    const Picture* picture;
    int x, y;
  };

  static void SetNumbers(pugi::xml_node element,
                         std::initializer_list<std::pair<const char*, double>> numbers) {
    for (const auto& [name, value] : numbers)
      element.append_attribute(name) = fmt::format("{:g}", value).c_str();
  }

  /// A solid picture repeats its edge over its half of the gap.
  static void Copy(const Placed& placed, Bitmap& page) {
    const Bitmap& source = placed.picture->bitmap;
    const bool solid = placed.picture->Solid();
    const int before = solid ? kGap / 2 : 0;
    // A solid picture 13 wide at x 24 fills columns 20 to 43: its cell ends at 40, and 4 more
    // belong to its half of the gap. A neighbour at 48 starts its own border at 44, so the two
    // meet without overlapping.
    const int right = std::min(page.w, placed.x + (solid ? OnGrid(source.w) + before : source.w));
    const int bottom = std::min(page.h, placed.y + (solid ? OnGrid(source.h) + before : source.h));
    for (int y = std::max(0, placed.y - before); y < bottom; ++y) {
      for (int x = std::max(0, placed.x - before); x < right; ++x) {
        // Clamping repeats the nearest edge pixel outside the picture and changes nothing inside
        // it.
        page.At(x, y) =
            source.At(std::clamp(x - placed.x, 0, source.w - 1), std::clamp(y - placed.y, 0, source.h - 1));
      }
    }
  }

  void OpenShelf(const Picture& picture) {
    // The first picture sets the height of the shelf, and the next shelf starts a gap below it.
    shelves_.push_back({shelves_.empty() ? 0 : height_ + kGap, 0});
    height_ = shelves_.back().y + OnGrid(picture.bitmap.h);
    Put(picture, shelves_.back());
  }

  // Checks no space; that is up to the callers. A picture 13 wide at x 0 makes the page at least
  // 16 wide and moves nextX to 24, so the gap adds no width after the last picture.
  void Put(const Picture& picture, Shelf& shelf) {
    placed_.push_back({&picture, shelf.nextX, shelf.y});
    const int right = shelf.nextX + OnGrid(picture.bitmap.w);
    width_ = std::max(width_, right);
    shelf.nextX = right + kGap;
  }

  int tallest_;
  std::vector<Shelf> shelves_;
  std::vector<Placed> placed_;
  int width_ = 0, height_ = 0;
};

Bundle LayOut(std::string name, std::vector<Picture> pictures, int pageHeight) {
  // A stable sort keeps pictures of equal height in their given order, so the same input gives the
  // same pages.
  std::ranges::stable_sort(pictures, std::greater{}, [](const Picture& picture) { return picture.bitmap.h; });
  std::vector<Page> pages;
  for (const Picture& picture : pictures) {
    // Starts from the first page each time, so that small pictures fill the room left on earlier
    // pages.
    auto page = pages.begin();
    while (page != pages.end() && !page->TryAdd(picture)) ++page;
    if (page == pages.end()) pages.emplace_back(picture, pageHeight);
  }
  Bundle files;
  pugi::xml_document index;
  for (const Page& page : pages)
    files.push_back(page.Finish(fmt::format("pages/{}-{}", name, files.size()), index));
  std::ostringstream text;
  index.print(text, " ");
  // Added last, because files.size() numbers the pages above, from 0 on.
  files.push_back({std::string(kPictureIndex), text.str()});
  return files;
}

}  // namespace

StepRef AtlasStep(const std::string& name, const std::string& idPrefix, Steps rasters, Colours colours,
                  int pageHeight) {
  const bool coarse = colours == Colours::Coarse;
  // The strings repeat the captured values that shape the result; the name is already part of the
  // step's own name.
  return MakeStep("pages/" + name, {idPrefix, coarse ? "coarse" : "exact", std::to_string(pageHeight)},
                  std::move(rasters), [=](const Bundle& stored) {
                    std::vector<Picture> pictures;
                    for (const auto& blob : stored) {
                      if (!blob.name.starts_with(idPrefix)) continue;
                      pictures.push_back(Picture::FromStored(blob));
                      if (coarse) pictures.back().bitmap.Coarsen();
                    }
                    return LayOut(name, std::move(pictures), pageHeight);
                  });
}

}  // namespace veyloran::pack
