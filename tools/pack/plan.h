#pragma once

#include <map>

#include "pack/drawing.h"
#include "pack/workshop.h"

namespace veyloran::pack {

/// The package installed with the game; all others are downloaded.
constexpr std::string_view kBasePackage = "base";

struct Package {
  /// Changes whenever the package's content does.
  std::string Fingerprint() const;

  Bundle files;  ///< Packed as they are.
  Steps steps;   ///< Make the rest.
};

/// Reads the sources and `packages.toml`, and works out what goes into which package. Renders nothing.
class Plan {
 public:
  explicit Plan(Path assets);
  Plan(const Plan&) = delete;
  Plan& operator=(const Plan&) = delete;

  const std::map<std::string, Package>& packages() const { return packages_; }
  int edition() const { return edition_; }
  const std::string& updateAddress() const { return updateAddress_; }

 private:
  struct Rule {
    std::string pattern, package;
  };

  void ReadTable();
  NamedBytes Read(const std::string& path) const;
  const std::string& PackageOf(const std::string& path) const;
  void Add(const std::string& path);
  void AddArt(const std::string& path);
  void AddFigure(const std::string& path);
  void AddAtlases();

  Path assets_;
  int edition_ = 0;
  std::string updateAddress_;
  std::vector<Rule> rules_;
  SharedDefs defs_;
  std::map<std::string, Package> packages_;
  /// Small pictures waiting to share pages, by package and folder.
  std::map<std::pair<std::string, std::string>, Steps> folders_;
  Steps skins_;  ///< Of all figures.
};

}  // namespace veyloran::pack
