#pragma once

#include <pugixml.hpp>

#include <map>

#include "pack/bitmap.h"
#include "pack/bundle.h"

namespace veyloran::pack {

/// The files of `assets/defs`, by name without extension.
using SharedDefs = std::map<std::string, NamedBytes, std::less<>>;

/// An SVG source together with the shared definitions that its `data-defs` asks for.
class Drawing {
 public:
  /// Throws, naming the file, when the source is malformed. `defs` must outlive the drawing.
  Drawing(const NamedBytes& source, const SharedDefs& defs);

  pugi::xml_node root() const { return document_.document_element(); }
  /// In layout units.
  double width() const { return root().attribute("width").as_double(); }
  double height() const { return root().attribute("height").as_double(); }
  /// Changes whenever the source or its definitions do.
  const std::string& fingerprint() const { return fingerprint_; }

  /// All of the drawing's pixels at `density`.
  Box Canvas(double density) const;
  /// Renders the part `window` of the canvas, with the rules of `styleSheet` laid over the drawing's own.
  Bitmap Render(double density, Box window, const std::string& styleSheet = {}) const;

 private:
  pugi::xml_document document_;
  std::vector<const NamedBytes*> defs_;
  std::string fingerprint_;
};

/// The blank-separated numbers of an attribute, which must be `count`; `fallback` when it is absent.
std::vector<double> Numbers(pugi::xml_attribute attribute, std::size_t count, std::vector<double> fallback);

}  // namespace veyloran::pack
