/*
 * SVG sources are parsed once, checked for size and fingerprinted together with the shared
 * definitions they name. Each render then builds a fresh copy of the document, puts the
 * definitions into it, narrows its view to the wanted window and passes the text to librsvg, which
 * draws into a bitmap through Cairo. The parsed document itself is left unchanged, so one drawing
 * can be rendered with many windows and style sheets.
 */
#include "pack/drawing.h"

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <sstream>

namespace veyloran::pack {
namespace {

constexpr double kLargestSide = 5000;

void Parse(const NamedBytes& source, pugi::xml_document& document) {
  const auto parsed = document.load_buffer(source.bytes.data(), source.bytes.size());
  if (parsed) return;
  const auto before = std::string_view(source.bytes).substr(0, static_cast<std::size_t>(parsed.offset));
  throw PackError(
      fmt::format("{}:{}: {}", source.name, std::ranges::count(before, '\n') + 1, parsed.description()));
}

// Takes over the error: its message is copied before it is freed.
void ThrowOn(GError* error) {
  if (!error) return;
  const std::string message = error->message;
  g_error_free(error);
  throw PackError(message);
}

Bitmap Rasterise(const std::string& svg, const std::string& styleSheet, int w, int h) {
  const auto bytes = [](const std::string& text) { return reinterpret_cast<const guint8*>(text.data()); };
  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(bytes(svg), svg.size(), &error), g_object_unref);
  // GLib calls expect the error pointer to be null on entry, so each one is checked before the
  // next uses it.
  ThrowOn(error);
  if (!styleSheet.empty())
    rsvg_handle_set_stylesheet(handle.get(), bytes(styleSheet), styleSheet.size(), &error);
  ThrowOn(error);
  Bitmap bitmap(w, h);
  const RsvgRectangle viewport{0, 0, static_cast<double>(w), static_cast<double>(h)};
  bitmap.Draw(
      [&](cairo_t* context) { rsvg_handle_render_document(handle.get(), context, &viewport, &error); });
  ThrowOn(error);
  return bitmap;
}

void Set(pugi::xml_node element, const char* name, const std::string& value) {
  element.remove_attribute(name);
  element.append_attribute(name) = value.c_str();
}

}  // namespace

Drawing::Drawing(const NamedBytes& source, const SharedDefs& defs) {
  Parse(source, document_);
  // A missing width or height reads as 0 and is refused here too.
  if (std::min(width(), height()) < 1 || std::max(width(), height()) > kLargestSide) {
    throw PackError(
        fmt::format("{}: the root needs a width and a height of 1 to {}", source.name, kLargestSide));
  }
  std::vector<std::string_view> content{source.bytes};
  std::istringstream names(root().attribute("data-defs").value());
  for (std::string name; names >> name;) {
    const auto found = defs.find(name);
    if (found == defs.end()) throw PackError(fmt::format("{}: there is no defs/{}.svg", source.name, name));
    // Points into the caller's map, whose entries stay in place when others are added.
    defs_.push_back(&found->second);
    content.push_back(found->second.bytes);
  }
  // Covers the source first, then the definitions in the order of `data-defs`.
  fingerprint_ = Digest(content);
}

Box Drawing::Canvas(double density) const {
  return {0, 0, static_cast<int>(std::lround(width() * density)),
          static_cast<int>(std::lround(height() * density))};
}

Bitmap Drawing::Render(double density, Box window, const std::string& styleSheet) const {
  pugi::xml_document whole;
  auto svg = whole.append_copy(root());
  // The empty comment marks where the drawing's own content starts. Inserting before it keeps the
  // definitions in order and ahead of that content.
  const auto ownFirst = svg.prepend_child(pugi::node_comment);
  for (const NamedBytes* source : defs_) {
    pugi::xml_document shared;
    Parse(*source, shared);
    for (const auto child : shared.document_element()) svg.insert_copy_before(child, ownFirst);
  }

  const Box canvas = Canvas(density);
  const auto view = Numbers(svg.attribute("viewBox"), 4, {0, 0, width(), height()});
  // View units per pixel. A width of 100 at density 2 gives 200 pixels and a step of 0.5, so a
  // window at x 40 that is 60 wide shows the view from 20 to 50.
  const double stepX = view[2] / canvas.w;
  const double stepY = view[3] / canvas.h;
  Set(svg, "viewBox",
      fmt::format("{} {} {} {}", view[0] + window.x * stepX, view[1] + window.y * stepY, window.w * stepX,
                  window.h * stepY));
  Set(svg, "width", std::to_string(window.w));
  Set(svg, "height", std::to_string(window.h));
  // Rounding to whole pixels must not leave a clear line along one edge.
  if (std::abs(stepX - stepY) * std::max(canvas.w, canvas.h) < 2 * stepX)
    Set(svg, "preserveAspectRatio", "none");

  std::ostringstream text;
  // Raw output adds no indentation, which could show up as blanks inside text.
  whole.print(text, "", pugi::format_raw);
  return Rasterise(text.str(), styleSheet, window.w, window.h);
}

std::vector<double> Numbers(pugi::xml_attribute attribute, std::size_t count, std::vector<double> fallback) {
  if (!attribute) return fallback;
  std::istringstream text(attribute.value());
  std::vector<double> numbers{std::istream_iterator<double>(text), {}};
  // The end-of-text test refuses trailing characters after enough numbers. Commas stop the
  // reading, so "0,0,10,10" is refused too.
  if (numbers.size() != count || !text.eof()) {
    throw PackError(fmt::format("{} must be {} numbers", attribute.name(), count));
  }
  return numbers;
}

}  // namespace veyloran::pack
