/*
 * Turns the asset tree into packages of plain files and of steps that are run later. The
 * constructor drives it all: the table gives packages and rules, shared definitions are loaded,
 * then each source goes by its top folder to a handler. Small pictures and figure skins wait in
 * folders_ and skins_, since their atlases can only be formed once all sources have been seen.
 * Drawings are rendered inside the steps' work, not while planning.
 */
#include "pack/plan.h"

#include <fmt/format.h>
#include <fnmatch.h>
#include <toml++/toml.h>

#include <algorithm>
#include <set>

#include "pack/atlas.h"
#include "pack/audio.h"
#include "pack/figure.h"
#include "pack/picture.h"

namespace veyloran::pack {
namespace {

/// Effects lie over one another in any order, so the folder and those inside it share one tall page.
constexpr std::string_view kEffects = "effects";

constexpr const char* kTable = "packages.toml";
/// Backdrops and pictures with a side longer than this get fewer pixels, and a page each.
constexpr double kLargeSide = 600;
// Effects get this too, whatever their size. A side of 800 units becomes 1200 pixels instead of
// 1600.
constexpr double kLargeDensity = 1.5;

std::set<std::string> SourcesIn(const Path& assets) {
  // Sorted, because directory iteration has no fixed order and the order of files and steps enters
  // a package's fingerprint.
  std::set<std::string> paths;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) {
    if (!entry.is_regular_file() || entry.path().filename().string().starts_with('.')) continue;
    paths.insert(entry.path().lexically_relative(assets).string());
  }
  return paths;
}

/// "art/ui/panel.svg" is "ui/panel".
std::string IdOf(const std::string& path) {
  // Without a slash, npos + 1 wraps to 0 and the whole path is kept. Only the last extension goes.
  return Path(path.substr(path.find('/') + 1)).replace_extension().string();
}

// The density is in the key because it changes the bitmap, and the path is there as the label
// because it names the picture. The work runs after this returns, so it captures copies and shares
// the drawing.
StepRef RasterStep(const std::string& path, std::shared_ptr<const Drawing> drawing, double density) {
  return MakeStep(path, {drawing->fingerprint(), std::to_string(density)}, {}, [=](const Bundle&) {
    const auto slice = Numbers(drawing->root().attribute("data-slice"), 4, {});
    Picture picture{IdOf(path),
                    {density, drawing->width(), drawing->height()},
                    drawing->Render(density, drawing->Canvas(density)),
                    fmt::format("{:g}", fmt::join(slice, " "))};
    if (!picture.Solid()) picture.Trim();
    return Bundle{picture.Stored()};
  });
}

}  // namespace

std::string Package::Fingerprint() const {
  std::vector<std::string_view> content;
  for (const auto& [name, bytes] : files) content.insert(content.end(), {name, bytes});
  for (const auto& step : steps) content.push_back(step->key);
  return Digest(content);
}

Plan::Plan(Path assets) : assets_(std::move(assets)) {
  ReadTable();
  const auto paths = SourcesIn(assets_);
  // Drawings are built with defs_, so all definitions must be in place before the first Add.
  for (const auto& path : paths) {
    if (path.starts_with("defs/")) defs_[IdOf(path)] = Read(path);
  }
  for (const auto& path : paths) Add(path);
  AddAtlases();
}

void Plan::ReadTable() {
  toml::table table;
  try {
    table = toml::parse(Read(kTable).bytes);
  } catch (const toml::parse_error& error) {
    throw PackError(fmt::format("{}:{}: {}", kTable, error.source().begin.line, error.description()));
  }
  const auto list = [](auto node, std::string_view name) -> const toml::array& {
    if (!node.is_array()) throw PackError(fmt::format("{}: {} must be a list", kTable, name));
    return *node.as_array();
  };
  edition_ = table["edition"].value_or(1);
  updateAddress_ = table["update_address"].value_or("");
  int group = 0;
  for (const auto& count : list(table["figures"], "figures")) {
    // Counts of [3, 2] create ro0_0, ro0_1, ro0_2, ro1_0 and ro1_1, still empty. AddFigure refuses
    // a figure whose package does not exist.
    for (int index = 0; index < count.value_or(0); ++index) packages_[fmt::format("ro{}_{}", group, index)];
    ++group;
  }
  for (const auto& entry : list(table["package"], "package")) {
    const toml::node_view package(entry);
    const std::string name = package["name"].value_or("");
    packages_[name];
    for (const auto& pattern : list(package["sources"], "sources"))
      rules_.push_back({pattern.value_or(""), name});
  }
}

NamedBytes Plan::Read(const std::string& path) const { return {path, ReadFile(assets_ / path)}; }

// The first matching rule wins, so narrow patterns must precede broad ones. A star stops at a
// slash, but matching a leading folder is enough: art/ui takes art/ui/icons/key.svg.
const std::string& Plan::PackageOf(const std::string& path) const {
  for (const auto& [pattern, package] : rules_) {
    if (fnmatch(pattern.c_str(), path.c_str(), FNM_PATHNAME | FNM_LEADING_DIR) == 0) return package;
  }
  throw PackError(fmt::format("{}: no package of {} takes it", path, kTable));
}

void Plan::Add(const std::string& path) {
  if (path == kTable || path.starts_with("defs/") || path.ends_with(".md")) return;
  if (path.starts_with("art/")) {
    AddArt(path);
  } else if (path.starts_with("figures/")) {
    if (path.ends_with(".svg")) AddFigure(path);
  } else if (path.starts_with("scores/") || path.starts_with("sounds/")) {
    const auto name = fmt::format("{}/{}.ogg", path.starts_with("scores/") ? "music" : "sounds", IdOf(path));
    packages_[PackageOf(path)].steps.push_back(AudioStep(Read(path), name));
  } else {
    packages_[PackageOf(path)].files.push_back(Read(path));
  }
}

void Plan::AddArt(const std::string& path) {
  const auto drawing = std::make_shared<const Drawing>(Read(path), defs_);
  const std::string id = IdOf(path);
  // The comparison is strict: 600 by 600 stays with its folder, 601 by 10 gets its own page.
  // Tested before effects, so a large effect is packed alone too.
  if (id.starts_with("backdrops/") || std::max(drawing->width(), drawing->height()) > kLargeSide) {
    packages_[PackageOf(path)].steps.push_back(
        AtlasStep(id + ".large", id, {RasterStep(path, drawing, kLargeDensity)}, Colours::Exact));
  } else if (id.starts_with(std::string(kEffects) + "/")) {
    folders_[{PackageOf(path), std::string(kEffects)}].push_back(RasterStep(path, drawing, kLargeDensity));
  } else {
    folders_[{PackageOf(path), Path(id).parent_path()}].push_back(
        RasterStep(path, drawing, kStandardDensity));
  }
}

void Plan::AddFigure(const std::string& path) {
  const std::string name = IdOf(path);
  // For 0_3-fox the id is 0_3 and the package ro0_3. Without a dash, the whole name is the id.
  const std::string id = name.substr(0, name.find('-'));
  const auto found = packages_.find("ro" + id);
  if (found == packages_.end()) throw PackError(fmt::format("{}: the game has no figure {}", path, id));
  Package& package = found->second;
  if (!package.files.empty()) throw PackError(fmt::format("{}: figure {} is drawn twice", path, id));

  std::vector<std::string> styleSheets{""};
  // The list starts with an entry for skin 0, so its size is the next sheet's number: 1, then 2.
  // The first gap in the numbers ends the search.
  const auto nextSkin = [&] { return assets_ / fmt::format("figures/{}.{}.css", name, styleSheets.size()); };
  while (std::filesystem::exists(nextSkin())) styleSheets.push_back(ReadFile(nextSkin()));

  const auto figure = std::make_shared<const Drawing>(Read(path), defs_);
  package.files.push_back({fmt::format("figures/{}.xml", id), RigXml(*figure, styleSheets.size())});
  for (std::size_t skin = 0; skin < styleSheets.size(); ++skin) {
    // The figure's atlas, the stills and later the heads share this one step, so a skin is not
    // rastered again for each.
    const auto rasters = SkinStep(path, id, figure, skin, styleSheets[skin]);
    package.steps.push_back(AtlasStep(fmt::format("figures/{}_{}", id, skin), "figures/", {rasters},
                                      Colours::Coarse, 2 * kPageSide));
    packages_[PackageOf("stills")].steps.push_back(
        AtlasStep(fmt::format("stills/{}_{}", id, skin), "stills/", {rasters}, Colours::Coarse));
    skins_.push_back(rasters);
  }
}

void Plan::AddAtlases() {
  for (const auto& [place, rasters] : folders_) {
    const auto& [package, folder] = place;
    packages_[package].steps.push_back(
        AtlasStep(folder, folder, rasters, Colours::Exact, folder == kEffects ? 4 * kPageSide : kPageSide));
  }
  // Both atlases take the skins of all figures, and a rule must match each bare folder name, or
  // PackageOf throws.
  for (const std::string folder : {"portraits", "faces"}) {
    packages_[PackageOf(folder)].steps.push_back(
        AtlasStep(folder + ".heads", folder, skins_, Colours::Coarse));
  }
}

}  // namespace veyloran::pack
