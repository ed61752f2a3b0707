/*
 * Turns layout files into blueprints and blueprints into nodes. Load parses a file through
 * Document and hands its root to Compile, which walks the elements, works in includes, parameters
 * and styles, and leaves a tree that needs no further reading. Build then makes nodes from that
 * tree as often as wanted. Parsed files, blueprints and clips are kept in containers whose
 * elements do not move, because blueprints and nodes point into them. Faults in a layout surface
 * as LayoutError.
 */
#include "platform/ui/layouts.h"

#include "platform/base/text.h"
#include "platform/scene/assets.h"
#include "platform/scene/figure.h"
#include "platform/scene/particles.h"
#include "platform/ui/button.h"
#include "platform/ui/input_field.h"
#include "platform/ui/label.h"
#include "platform/ui/notices.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"

namespace veyloran {
namespace {

constexpr int kDeepestInclude = 16;
constexpr const char* kStyles = "layouts/styles.xml";

std::string FileOf(std::string_view layout) { return fmt::format("layouts/{}.xml", layout); }

/// The `<param>` children of an element, with their defaults.
std::map<std::string, std::string> ParametersOf(const XmlElement& element) {
  std::map<std::string, std::string> parameters;
  for (const XmlElement& child : element.children) {
    // The attribute names of a param are the parameter names, so <param width="100"/> declares
    // "width" with the default 100. Of two defaults for one name the first stays.
    if (child.name == "param") parameters.insert(child.attributes.begin(), child.attributes.end());
  }
  return parameters;
}

// Fills in the arguments, so that with width=100 the text "{width}" becomes "100". A placeholder
// without an argument stays as written. `where` is kept in each attribute for error messages.
std::vector<LayoutAttribute> AttributesOf(const XmlElement& element, const std::string& where,
                                          const std::map<std::string, std::string>& arguments) {
  std::vector<LayoutAttribute> attributes;
  for (auto [key, text] : element.attributes) {
    for (const auto& [parameter, value] : arguments) {
      if (text.find('{') != std::string::npos) text = ReplaceAll(text, "{" + parameter + "}", value);
    }
    attributes.emplace_back(key, text, where);
  }
  // Styles go first, so that an element's own attributes win.
  std::ranges::stable_partition(attributes,
                                [](const LayoutAttribute& attribute) { return attribute == "style"; });
  return attributes;
}

Vec2 AnchorOf(const LayoutAttribute& attribute) {
  const int index = attribute.Choice(
      {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
  // Columns and rows of the list become -0.5, 0 or 0.5. "left" has index 3, which gives column 0
  // and row 1, so (-0.5, 0).
  return Vec2{index % 3 - 1, index / 3 - 1} / 2.F;
}

}  // namespace

const Blueprint* Blueprint::Template(std::string_view name) const {
  // The first match wins. Compile relies on this when it puts a layout's own templates in front of
  // included ones.
  const auto found = std::ranges::find(templates, name, &Blueprint::templateName);
  return found == templates.end() ? nullptr : &*found;
}

// These are the tags with a class behind them. Compile looks up other names as layouts in common/,
// so <tip-line/> comes from layouts/common/tip-line.xml.
Layouts::Layouts(const Assets& assets) : assets_(assets) {
  Register<Node>("node");
  Register<Image>("image");
  Register<Label>("text");
  Register<Button>("button");
  Register<Toggle>("toggle");
  Register<KeyParent>("tabs");
  Register<ScrollView>("scroll");
  Register<DragArea>("drag-area");
  Register<Figure>("figure");
  Register<Particles>("particles");
  Register<Slider>("bare-slider");
  Register<Bar>("bare-bar");
  Register<InputField>("bare-input");
  Register<ActiveFalse>("bare-tip-line");
  Register<WaitPanel>("bare-wait-panel");
}

bool Layouts::Has(std::string_view layout) const { return assets_.Has(FileOf(layout)); }

// `neededAt` is used just for the message when the file cannot be read. A file that fails to load
// or parse is not remembered.
const XmlElement& Layouts::Document(const std::string& file, std::string_view neededAt) {
  if (const auto known = documents_.find(file); known != documents_.end()) return known->second;
  const auto text = assets_.Read(file);
  if (!text) throw LayoutError(fmt::format("{}: {}", neededAt, text.error()));
  auto document = ParseXml(*text, file);
  if (!document) throw LayoutError(document.error());
  return documents_[file] = std::move(*document);
}

const Blueprint& Layouts::Load(std::string_view id) {
  if (const auto known = blueprints_.find(id); known != blueprints_.end()) return known->second;
  // For "pve/pagoda#floor" the whole of "pve/pagoda" is loaded, and the result is a reference into
  // its blueprint, not a copy.
  if (const size_t mark = id.find('#'); mark != std::string_view::npos) {
    const Blueprint& holder = Load(id.substr(0, mark));
    if (const Blueprint* found = holder.Template(id.substr(mark + 1))) return *found;
    throw LayoutError(fmt::format("{}: there is no template {}", holder.where, id));
  }
  const std::string file = FileOf(id);
  const XmlElement& root = Document(file, id);
  includeDepth_ = 0;  // an earlier layout may have failed inside an include
  // A layout loaded directly runs on its parameters' defaults. The right side is evaluated first,
  // so a layout that throws leaves no entry behind.
  return blueprints_[std::string(id)] = Compile(root, file, ParametersOf(root));
}

const Clip& Layouts::LoadClip(std::string_view id) {
  if (const auto known = clips_.find(id); known != clips_.end()) return known->second;
  const auto names = Split(id, "#");
  const std::string file = fmt::format("clips/{}.xml", names.front());
  for (const XmlElement& element : Document(file, id).children) {
    if (element.Attribute("name") == names.back())
      return clips_[std::string(id)] = Clip::Parse(element, file);
  }
  throw LayoutError(fmt::format("{}: there is no clip {}", file, id));
}

// Attributes are applied in order of precedence: what an included layout sets comes first, then
// the element's styles, then its own attributes. Each may replace an earlier one. The element's
// children follow those of the included root.
Blueprint Layouts::Compile(const XmlElement& element, const std::string& file, const Arguments& arguments) {
  const std::string where = fmt::format("{}:{}", file, element.line);
  std::vector<LayoutAttribute> given = AttributesOf(element, where, arguments);
  Blueprint blueprint;
  if (const auto widget = widgets_.find(element.name); widget != widgets_.end()) {
    blueprint.make = &widget->second;
  } else if (element.name == "include") {
    // The name of the layout is spent here. Left in, it would reach the node as an attribute.
    std::erase_if(given, [](const LayoutAttribute& attribute) { return attribute == "layout"; });
    blueprint = Include(std::string(element.Attribute("layout").value_or("")), given, where);
  } else {
    blueprint = Include("common/" + element.name, given, where);
  }
  // Replaces the place inside the included file by that of the element that uses it.
  blueprint.where = where;
  for (const LayoutAttribute& attribute : given) Apply(attribute, blueprint);

  for (const XmlElement& child : element.children) {
    if (child.name == "clip") {
      // A deque keeps its elements in place as it grows, so this pointer stays good. A clip
      // written inside the element replaces one named by attribute, which Apply has already set.
      blueprint.clip = &inlineClips_.emplace_back(Clip::Parse(child, file));
    } else if (child.name == "template") {
      if (child.children.size() != 1)
        throw LayoutError(fmt::format("{}:{}: a template holds one element", file, child.line));
      // The template is compiled with the arguments of the layout around it, so its placeholders
      // are filled in now and not when it is built.
      Blueprint item = Compile(child.children[0], file, arguments);
      item.templateName = child.Attribute("name").value_or("");
      blueprint.templates.insert(blueprint.templates.begin(),
                                 std::move(item));  // the user's own before an included one
    } else if (child.name != "param") {
      blueprint.children.push_back(Compile(child, file, arguments));
    }
  }
  return blueprint;
}

Blueprint Layouts::Include(const std::string& layout, std::vector<LayoutAttribute>& given,
                           const std::string& where) {
  const std::string file = FileOf(layout);
  const XmlElement& root = Document(file, where);
  Arguments arguments = ParametersOf(root);
  // Attributes named like a parameter become arguments and leave `given`; the caller applies the
  // rest to the included root. Their placeholders were filled in by the caller, so a value can be
  // handed down through several includes.
  std::erase_if(given, [&arguments](const LayoutAttribute& attribute) {
    const auto parameter = arguments.find(attribute.key());
    if (parameter != arguments.end()) parameter->second = attribute.text();
    return parameter != arguments.end();
  });
  // Counts nested includes, not their total. A layout that includes itself gets through 16 times
  // and fails at the 17th.
  if (++includeDepth_ > kDeepestInclude)
    throw LayoutError(fmt::format("{}: {} includes itself", where, layout));
  Blueprint blueprint = Compile(root, file, arguments);
  --includeDepth_;
  return blueprint;
}

void Layouts::Apply(const LayoutAttribute& attribute, Blueprint& blueprint) {
  if (attribute == "style") {
    // Styles are applied in the order they are named, so in "a b" a key set by both ends up with
    // the value from b.
    for (const std::string_view name : Words(attribute.text())) ApplyStyle(name, attribute, blueprint);
  } else if (attribute == "anchor") {
    blueprint.anchor = AnchorOf(attribute);
  } else if (attribute == "clip") {
    // An empty clip takes away one that came from a style or an included layout.
    blueprint.clip = attribute.text().empty() ? nullptr : &LoadClip(attribute.text());
  } else {
    // Keeps one entry to a key, with the latest value at the end of the list.
    std::erase_if(blueprint.attributes,
                  [&](const LayoutAttribute& earlier) { return earlier == attribute.key(); });
    blueprint.attributes.push_back(attribute);
  }
}

void Layouts::ApplyStyle(std::string_view name, const LayoutAttribute& use, Blueprint& blueprint) {
  const XmlElement* style = Document(kStyles, use.where()).Child(name);
  if (style == nullptr) use.Fail(fmt::format("styles of {}", kStyles));
  // A style goes through Apply like an element's attributes, so it can name further styles.
  // Messages point at the element that uses it.
  for (const LayoutAttribute& attribute : AttributesOf(*style, use.where(), {})) Apply(attribute, blueprint);
}

// The node keeps a pointer to its blueprint, so the blueprint must outlive it. Adoption comes
// before the attributes, as some of them are measured against the parent. Templates are not built
// here.
Node& Layouts::Build(const Blueprint& blueprint, Node& parent) {
  Node& node = parent.Adopt((*blueprint.make)(parent.stage()));
  node.blueprint_ = &blueprint;
  for (const LayoutAttribute& attribute : blueprint.attributes) {
    if (!node.Set(attribute))
      throw LayoutError(
          fmt::format("{}: this element has no attribute {}", attribute.where(), attribute.key()));
  }
  if (blueprint.anchor) {
    // Needs the size and scale that the attributes have just set. In a parent 400 wide, a node 100
    // wide anchored "right" moves by (400 - 100) * 0.5 = 150. At a scale of 2 or -2 it takes up
    // 200 and moves by 100.
    const Vec2 own = node.size() * Vec2{std::abs(node.scale().x), std::abs(node.scale().y)};
    node.SetPosition(node.position_ + (parent.size() - own) * *blueprint.anchor);
  }
  for (const Blueprint& child : blueprint.children) Build(child, node);
  // The children are complete by now, so Built can look them up, as InputField does to show its
  // text.
  node.Built();
  if (blueprint.clip != nullptr) node.clips().Play(*blueprint.clip);
  return node;
}

}  // namespace veyloran
