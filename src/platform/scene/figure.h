#pragma once

#include <string>
#include <vector>

#include "platform/scene/node.h"
#include "platform/scene/picture.h"

namespace veyloran {

/// A cut-out hero or boss, facing right, with its feet at the node's position; about 360 units tall at
/// scale 1.
///
/// Every part is a child of its name, and so is "root", for clips to pose. On a part, `turn` is clockwise and
/// is scaled by the part's swing. `blend` 1 makes a weapon's turn absolute rather than added to how it is
/// held, and brings a replacing part such as "face-hurt" in.
class Figure : public Node {
 public:
  using Node::Node;

  /// Shows the figure `id`, as in "0_8", idling. False, with nothing shown, when its package is missing.
  bool Load(std::string_view id, int skin = 0);
  /// Which clips suit it: "blade", "polearm", "fist", "bow" or "spell".
  const std::string& style() const { return style_; }
  /// How much larger than a hero it is drawn.
  float bulk() const { return bulk_; }
  void Idle();
  /// Where a part's pivot is now, in the figure's own space.
  Vec2 PivotOf(std::string_view part) const;
  /// Draws that part over all the others; an empty name puts it back.
  void BringToFront(std::string_view part) { front_ = part.empty() ? -1 : IndexOf(part); }
  /// What its parts cover as they are posed now, in its own space; empty when none is drawn.
  Rect DrawnBox() const;

  bool Set(const LayoutAttribute& attribute) override;

 protected:
  void DrawSelf(DrawList& list, const Paint& paint) override;

 private:
  struct Part {
    Node* bone;
    const Picture* picture = nullptr;
    int parent = -1;
    int replacedBy = -1;
    bool replaces = false;
    Vec2 pivot{};  ///< from the feet
    float swing = 1;
    float rest = 0;
  };

  int IndexOf(std::string_view name) const;
  Transform Posed(int index) const;
  /// Whether the part is drawn: it has a picture and neither it nor its replacement is out of the pose.
  bool Drawn(int index) const;
  /// The part's picture, where it lies before it is posed.
  Rect Unposed(int index) const;

  std::vector<Part> parts_;
  Vec2 canvasCentre_{};
  std::string style_;
  float bulk_ = 1;
  int front_ = -1;
};

}  // namespace veyloran
