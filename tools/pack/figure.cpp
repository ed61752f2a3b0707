/*
 * Each named group of a figure is rendered alone and stored as a trimmed picture, then painted
 * onto a bitmap of the whole figure. The face, the portrait and the still are scaled crops of that
 * bitmap, so they need no further SVG rendering. Separately, the same groups are listed in the rig
 * XML with their joints, which ties pictures and rig together by part name. Positions are kept in
 * the figure's layout units and multiplied by the density wherever pixels are needed.
 */
#include "pack/figure.h"

#include <fmt/format.h>

#include <algorithm>
#include <numbers>
#include <optional>
#include <sstream>

#include "pack/picture.h"

namespace veyloran::pack {
namespace {

constexpr double kPortraitSide = 100;
constexpr double kStillSide = 400;
constexpr double kStillDensity = 1;
/// Centre and radius of a portrait on the usual skull.
constexpr double kHeadX = 208, kHeadY = 160, kHeadRadius = 104;
/// Pixels that a part's outline may reach beyond its shapes.
constexpr int kOutlineReach = 24;

// Only groups directly under the root that have an id count as parts; their document order is the
// drawing order.
std::vector<pugi::xml_node> Parts(const Drawing& figure) {
  std::vector<pugi::xml_node> parts;
  for (const auto group : figure.root().children("g")) {
    if (group.attribute("id")) parts.push_back(group);
  }
  return parts;
}

// Without the attribute and without a fallback, nothing is written.
void CopyData(pugi::xml_node from, pugi::xml_node to, const std::string& name,
              const char* fallback = nullptr) {
  const char* value = from.attribute(("data-" + name).c_str()).as_string(fallback);
  if (value) to.append_attribute(name.c_str()) = value;
}

// Clamps to a limit that starts at 0, 0. The box {10, 5, 20, 20} grown by 24 within 100 by 100
// becomes {0, 0, 54, 49}.
Box Grown(Box box, int margin, Box limit) {
  const int x = std::max(0, box.x - margin);
  const int y = std::max(0, box.y - margin);
  return {x, y, std::min(limit.w, box.x + box.w + margin) - x, std::min(limit.h, box.y + box.h + margin) - y};
}

/// Filters cost by the area rendered, so a quick pass without them first finds the part on the canvas.
std::optional<Picture> RenderPart(const Drawing& figure, const std::string& part,
                                  const std::string& skinStyle) {
  // Both rules are `!important`, and the id makes the second more specific, so it wins for this
  // one part. Only groups are hidden: shared definitions under the root still work.
  const auto style =
      fmt::format("{}\nsvg > g {{ display: none !important }} svg > g#{} {{ display: inline !important }}",
                  skinStyle, part);
  const Box canvas = figure.Canvas(kStandardDensity);
  const Box shapes =
      figure.Render(kStandardDensity, canvas, style + " * { filter: none !important }").VisibleBox();
  if (shapes.empty()) return std::nullopt;

  Box window = Grown(shapes, kOutlineReach, canvas);
  Bitmap bitmap = figure.Render(kStandardDensity, window, style);
  const Box drawn = bitmap.VisibleBox();
  // `drawn` is relative to the window, so it is moved back onto the canvas. The extra pixel makes
  // ink that touches a window edge stick out and force a full render: with the window at x 76 and
  // `drawn.x` 0, `needed.x` is 75. Clamping to the canvas spares windows that already end at its
  // edge.
  const Box needed = Grown({window.x + drawn.x, window.y + drawn.y, drawn.w, drawn.h}, 1, canvas);
  if (needed.x < window.x || needed.y < window.y || needed.x + needed.w > window.x + window.w ||
      needed.y + needed.h > window.y + window.h) {  // A wide glow was cut off.
    window = canvas;
    bitmap = figure.Render(kStandardDensity, window, style);
  }
  // The frame starts at the window's corner in layout units; trimming then moves it on by whatever
  // it cuts off.
  Picture picture{part,
                  {kStandardDensity, figure.width(), figure.height(), window.x / kStandardDensity,
                   window.y / kStandardDensity},
                  std::move(bitmap)};
  picture.Trim();
  return picture;
}

/// A square of the figure, in its own units, and what it becomes.
struct Crop {
  // `left`, `top` and `side` measure the figure; `pictureSide` is the result's size in its own
  // units, with `density` pixels to each.
  double left, top, side;
  double pictureSide, density;
  bool round = false;
};

Picture CropOf(const Bitmap& whole, std::string id, const Crop& crop) {
  const int pixels = static_cast<int>(crop.pictureSide * crop.density);
  Picture picture{std::move(id), {crop.density, crop.pictureSide, crop.pictureSide}, Bitmap(pixels, pixels)};
  picture.bitmap.Draw([&](cairo_t* context) {
    if (crop.round) {
      // The clip is set before the scaling, so the circle is measured in pixels of the result.
      cairo_arc(context, pixels / 2.0, pixels / 2.0, pixels / 2.0, 0, 2 * std::numbers::pi);
      cairo_clip(context);
    }
    // Maps the crop's pixels in `whole` onto the result. A side of 208 shown at 100 units in the
    // standard density scales by 100 / 208, about 0.48. Whatever lies outside the figure stays
    // transparent.
    const double scale = pixels / (crop.side * kStandardDensity);
    cairo_scale(context, scale, scale);
    whole.PaintOn(context, -crop.left * kStandardDensity, -crop.top * kStandardDensity);
  });
  picture.Trim();
  return picture;
}

Bundle RenderSkin(const Drawing& figure, const std::string& id, std::size_t skin, const std::string& style) {
  Bundle pictures;
  const Box canvas = figure.Canvas(kStandardDensity);
  Bitmap whole(canvas.w, canvas.h);
  for (const auto part : Parts(figure)) {
    auto picture = RenderPart(figure, part.attribute("id").value(), style);
    if (!picture) continue;
    // The id must be complete before `Stored`, which writes it as the blob's name.
    picture->id = fmt::format("figures/{}/{}/{}", id, skin, picture->id);
    pictures.push_back(picture->Stored());
    if (part.attribute("data-replaces")) continue;
    whole.Draw([&](cairo_t* context) {
      picture->bitmap.PaintOn(context, picture->frame.left * kStandardDensity,
                              picture->frame.top * kStandardDensity);
    });
  }

  const auto add = [&](std::string_view folder, const Crop& crop) {
    pictures.push_back(CropOf(whole, fmt::format("{}/{}_{}", folder, id, skin), crop).Stored());
  };
  const auto circle = Numbers(figure.root().attribute("data-portrait"), 3, {kHeadX, kHeadY, kHeadRadius});
  // The circle becomes the square around it. The default one starts at 104, 56 and has a side of
  // 208.
  Crop head{circle[0] - circle[2], circle[1] - circle[2], 2 * circle[2], kPortraitSide, kStandardDensity};
  add("faces", head);
  head.round = true;
  add("portraits", head);
  // The square spans the figure's longer side from its top left corner; the transparent rest is
  // trimmed off again.
  add("stills", {0, 0, std::max(figure.width(), figure.height()), kStillSide, kStillDensity});
  return pictures;
}

}  // namespace

std::string RigXml(const Drawing& figure, std::size_t skins) {
  pugi::xml_document document;
  auto rig = document.append_child("figure");
  CopyData(figure.root(), rig, "root", "200 380");
  CopyData(figure.root(), rig, "style", "blade");
  CopyData(figure.root(), rig, "size", "1");
  rig.append_attribute("skins") = skins;
  for (const auto group : Parts(figure)) {
    auto part = rig.append_child("part");
    part.append_attribute("name") = group.attribute("id").value();
    // A stand-in, such as the hurt face, hangs on the joint of the part it replaces.
    const auto replaced =
        figure.root().find_child_by_attribute("g", "id", group.attribute("data-replaces").value());
    const auto joint = replaced && !group.attribute("data-parent") ? replaced : group;
    for (const char* name : {"parent", "pivot", "swing", "rest"}) CopyData(joint, part, name);
    CopyData(group, part, "replaces");
  }
  std::ostringstream text;
  document.print(text, " ");
  return text.str();
}

// The closure copies the shared pointer, so the figure lives as long as the closure does. The
// definitions it points to must also last until then.
StepRef SkinStep(const std::string& label, const std::string& id, std::shared_ptr<const Drawing> figure,
                 std::size_t skin, const std::string& styleSheet) {
  return MakeStep(label, {figure->fingerprint(), std::to_string(skin), styleSheet}, {},
                  [=](const Bundle&) { return RenderSkin(*figure, id, skin, styleSheet); });
}

}  // namespace veyloran::pack
