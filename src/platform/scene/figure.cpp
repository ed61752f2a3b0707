/*
 * Builds a jointed figure from an XML rig and part pictures, and draws it as clips pose it. Load
 * replaces the old parts with a root and one child node for each element, then links parents and
 * replacements in a second pass, since an element may name a later one. Clips change the poses of
 * those nodes; Posed combines them up the chain of parents, and drawing, DrawnBox and PivotOf all
 * use the result.
 */
#include "platform/scene/figure.h"

#include <optional>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/xml.h"
#include "platform/platform.h"
#include "platform/scene/clip.h"
#include "platform/scene/draw_list.h"
#include "platform/scene/layout_attribute.h"
#include "platform/scene/stage.h"

namespace veyloran {
namespace {

/// A point of the drawing, whose y runs down, with y up.
Vec2 PointOf(const XmlElement& element, std::string_view key) {
  const auto words = Words(element.Attribute(key).value_or(""));
  if (words.size() != 2) return {};
  return {ParseFloat(words[0]).value_or(0), -ParseFloat(words[1]).value_or(0)};
}

}  // namespace

bool Figure::Load(std::string_view id, int skin) {
  // The clip poses the old bones, so it ends before they are destroyed; front_ is an index among
  // them and is reset too.
  clips().Stop();
  front_ = -1;
  for (const Part& part : std::exchange(parts_, {})) part.bone->Destroy();
  const Assets& assets = stage().platform().assets;
  const std::string file = fmt::format("figures/{}.xml", id);
  const auto text = assets.Read(file);
  const auto rig = text ? ParseXml(*text, file) : text.failure();
  if (!rig) {
    LogWarning("{}", rig.error());
    return false;
  }

  style_ = rig->Attribute("style").value_or("blade");
  bulk_ = rig->Number("size", 1);
  const Vec2 feet = PointOf(*rig, "root");
  // The root is part 0, so element i becomes part i + 1, on which the second loop relies.
  parts_.push_back({&Add().SetName("root")});
  for (const XmlElement& element : rig->children) {
    const std::string name(element.Attribute("name").value_or(""));
    const Picture* picture = assets.FindPicture(fmt::format("figures/{}/{}/{}", id, skin, name));
    // The canvas hangs down from its top left corner: a size of 800 by 600 with the feet at (400,
    // -580) puts the centre at (0, 280).
    if (picture != nullptr) canvasCentre_ = picture->size * Vec2{0.5F, -0.5F} - feet;
    parts_.push_back({.bone = &Add().SetName(name),
                      .picture = picture,
                      .pivot = PointOf(element, "pivot") - feet,
                      .swing = element.Number("swing", 1),
                      .rest = element.Number("rest")});
  }
  for (int index = 1; index < std::ssize(parts_); ++index) {
    const XmlElement& element = rig->children[index - 1];
    const int replaced = IndexOf(element.Attribute("replaces").value_or(""));
    parts_[index].replaces = replaced > 0;
    if (replaced > 0) parts_[replaced].replacedBy = index;
    const int parent = replaced > 0 ? replaced : IndexOf(element.Attribute("parent").value_or(""));
    // Links made so far have no loop, so this walk ends. If part 1 hangs from 2 and part 2 then
    // names 1, the walk from 1 meets 2 again, and 2 goes to the root instead.
    int ancestor = parent;
    while (ancestor > 0 && ancestor != index) ancestor = parts_[ancestor].parent;
    parts_[index].parent = ancestor == index ? 0 : std::max(parent, 0);  // a part never hangs from itself
  }
  Idle();
  return true;
}

void Figure::Idle() {
  if (parts_.empty()) return;
  Play("figures#idle");
  clips().Update(stage().random().Range(0, 2));  // a team does not breathe in step
}

int Figure::IndexOf(std::string_view name) const {
  const auto found =
      std::ranges::find_if(parts_, [name](const Part& part) { return part.bone->name() == name; });
  return found == parts_.end() ? -1 : static_cast<int>(found - parts_.begin());
}

Transform Figure::Posed(int index) const {
  if (index < 0) return Transform::Of({}, 0, {bulk_, bulk_});
  const Part& part = parts_[index];
  const Pose& now = part.bone->pose;
  // With turn 90, rest 30 and swing 1, a blend of 0 turns the part by 90 and a blend of 1 by 60.
  const float clockwise = (now.turn - part.rest * now.blend) * part.swing;
  // Read from the right: the pivot goes to the origin, the part is scaled and turned there, then
  // put back at the pivot plus the pose's move.
  return Posed(part.parent) * Transform::Of(part.pivot + now.move, -clockwise, now.scale) *
         Transform{.origin = -part.pivot};
}

Vec2 Figure::PivotOf(std::string_view part) const {
  const int index = IndexOf(part);
  return index < 0 ? Vec2{} : Posed(index)(parts_[index].pivot);
}

bool Figure::Set(const LayoutAttribute& attribute) {
  if (attribute != "model") return Node::Set(attribute);
  const auto words = Words(attribute.text());
  if (words.empty()) attribute.Fail("a figure and an optional skin, as in \"0_8 1\"");
  Load(words[0], words.size() > 1 ? ParseInt(words[1]).value_or(0) : 0);
  return true;
}

bool Figure::Drawn(int index) const {
  // A part and the replacement in its replacedBy are never drawn together, as both test the same
  // blend against one threshold.
  const auto broughtIn = [this](int part) { return part >= 0 && parts_[part].bone->pose.blend > 0.5F; };
  const Part& part = parts_[index];
  return part.picture != nullptr && !broughtIn(part.replacedBy) && (!part.replaces || broughtIn(index));
}

Rect Figure::Unposed(int index) const { return Rect::Around(canvasCentre_, parts_[index].picture->size); }

Rect Figure::DrawnBox() const {
  // Starting with no box keeps an empty one at the origin from stretching the result.
  std::optional<Rect> box;
  for (int index = 0; index < std::ssize(parts_); ++index) {
    if (!Drawn(index) || parts_[index].bone->pose.alpha * parts_.front().bone->pose.alpha <= 0) continue;
    const Picture& picture = *parts_[index].picture;
    const Vec2 centre = Unposed(index).centre();
    const Rect drawn = Posed(index)(Rect{centre + picture.drawn.min, centre + picture.drawn.max});
    box = box ? box->Including(drawn.min).Including(drawn.max) : drawn;
  }
  return box.value_or(Rect{});
}

void Figure::DrawSelf(DrawList& list, const Paint& paint) {
  const auto draw = [&](int index) {
    if (!Drawn(index)) return;
    const Part& part = parts_[index];
    Paint posed = paint;
    posed.transform = paint.transform * Posed(index);
    // Posed already applies bulk_, so the scale at rest must count it for the choice of texture
    // copy.
    posed.restScale *= bulk_;
    // The clamp keeps the cast to a byte in range; 0.5 for both part and root gives 0.25, or 63.
    const float alpha = std::clamp(part.bone->pose.alpha * parts_.front().bone->pose.alpha, 0.F, 1.F);
    list.Draw(posed, *part.picture, Unposed(index), {.a = static_cast<std::uint8_t>(255 * alpha)});
  };
  for (int index = 0; index < std::ssize(parts_); ++index) {
    if (index != front_) draw(index);
  }
  if (front_ >= 0) draw(front_);
}

}  // namespace veyloran
