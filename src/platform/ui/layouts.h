#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/xml.h"
#include "platform/scene/clip.h"
#include "platform/scene/layout_attribute.h"

namespace veyloran {

class Assets;

using WidgetMaker = std::function<std::unique_ptr<Node>(Stage&)>;

/// An element of a layout with its styles and includes worked in, ready to be built any number of times.
struct Blueprint {
  std::string where;  ///< file and line
  std::string templateName;
  const WidgetMaker* make = nullptr;
  std::vector<LayoutAttribute> attributes;
  std::optional<Vec2> anchor;  ///< from -0.5 to 0.5 across the parent
  const Clip* clip = nullptr;  ///< plays whenever the node is made or activated
  std::vector<Blueprint> children;
  std::vector<Blueprint> templates;

  const Blueprint* Template(std::string_view name) const;
};

/// Reads the layouts and clips of the packages, once each; docs/layouts.md describes them. A fault is a
/// `LayoutError`.
class Layouts {
 public:
  explicit Layouts(const Assets& assets);

  /// Lets layouts use a widget class as `<tag>`.
  void Register(const std::string& tag, WidgetMaker make) { widgets_[tag] = std::move(make); }
  template <typename Widget>
  void Register(const std::string& tag) {
    Register(tag, [](Stage& stage) { return std::make_unique<Widget>(stage); });
  }

  /// Whether the package that holds a layout has been opened.
  bool Has(std::string_view layout) const;
  /// "pve/pagoda", or a template of its root, "pve/pagoda#floor".
  const Blueprint& Load(std::string_view id);
  /// "common#pop" is the clip "pop" of clips/common.xml.
  const Clip& LoadClip(std::string_view id);
  static Node& Build(const Blueprint& blueprint, Node& parent);

 private:
  using Arguments = std::map<std::string, std::string>;

  const XmlElement& Document(const std::string& file, std::string_view neededAt);
  Blueprint Compile(const XmlElement& element, const std::string& file, const Arguments& arguments);
  /// Starts a blueprint from the layout that an element includes, and takes its parameters out of `given`.
  Blueprint Include(const std::string& layout, std::vector<LayoutAttribute>& given, const std::string& where);
  void Apply(const LayoutAttribute& attribute, Blueprint& blueprint);
  void ApplyStyle(std::string_view name, const LayoutAttribute& use, Blueprint& blueprint);

  const Assets& assets_;
  std::map<std::string, WidgetMaker> widgets_;
  std::map<std::string, XmlElement> documents_;
  std::map<std::string, Blueprint, std::less<>> blueprints_;
  std::map<std::string, Clip, std::less<>> clips_;
  std::deque<Clip> inlineClips_;
  int includeDepth_ = 0;
};

}  // namespace veyloran
