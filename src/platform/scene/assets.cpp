/*
 * Opens zip packages and finds their files and pictures by name. A Package reads and checks its
 * index while it is being opened, possibly on a job's thread; Enter then adds its names to the
 * shared Index, from which the look-ups are answered. The Index points into the packages and keeps
 * them alive, so the pictures it hands out stay valid as long as the Assets do.
 */
#include "platform/scene/assets.h"

#include <zip.h>

#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <unordered_map>

#include "platform/base/log.h"
#include "platform/base/text.h"
#include "platform/base/xml.h"
#include "platform/media/bitmaps.h"

namespace veyloran {
namespace {

constexpr zip_uint64_t kLargestFile = 64 << 20;
constexpr std::string_view kPictureIndex = "pictures.xml";

Vec2 PairOf(const XmlElement& element, std::string_view x, std::string_view y) {
  return {element.Number(x), element.Number(y)};
}

// Turns pixels on the sheet into texture coordinates, and the trimmed picture's place into a
// rectangle around the centre with y upwards. With size 100 by 60, left 10, top 5, 40 by 20 pixels
// and density 2, the top left is (-40, 25) and the opposite corner (-20, 15). The divisions need a
// density and a sheet size above 0, which ReadPictures checks beforehand.
Picture ReadPicture(const XmlElement& element, const Sheet& sheet, float density) {
  Picture picture{.sheet = &sheet, .size = PairOf(element, "width", "height"), .density = density};
  const Vec2 corner = PairOf(element, "x", "y");
  const Vec2 pixels = PairOf(element, "w", "h");
  picture.uv = {corner / sheet.size, (corner + pixels) / sheet.size};
  const Vec2 topLeft = (PairOf(element, "left", "top") - picture.size / 2.F) * Vec2{1, -1};
  picture.drawn = Rect{topLeft, topLeft}.Including(topLeft + pixels / Vec2{density, -density});
  const auto borders = Words(element.Attribute("slice").value_or(""));
  // Missing borders keep their default, surplus ones are ignored and unreadable ones become 0.
  for (size_t i = 0; i < std::min(borders.size(), picture.slice.size()); ++i) {
    picture.slice[i] = ParseFloat(borders[i]).value_or(0);
  }
  return picture;
}

// Lets the picture map be searched with a string_view without building a string for each look-up.
struct TextHash {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

}  // namespace

/// An open zip file. Its small files are read and checked at once, its pictures and sounds when they are
/// needed.
class Assets::Package {
 public:
  static Result<std::shared_ptr<Package>> Open(const Path& path) {
    auto package = std::make_shared<Package>();
    package->path_ = path;
    package->zip_.reset(zip_open(path.c_str(), ZIP_RDONLY, nullptr));
    if (!package->zip_) return Error{fmt::format("cannot open the package {}", path.string())};
    if (const auto indexed = package->ReadIndex(); !indexed) return indexed.failure();
    return package;
  }

  Result<std::string> Read(const std::string& name) const {
    // Needs no lock, since the kept texts no longer change once Open has returned.
    if (const auto kept = texts_.find(name); kept != texts_.end()) return kept->second;
    const std::scoped_lock lock(zipMutex_);  // the renderer reads several pages at once
    zip_stat_t stat;
    // The declared size is checked before that much memory is set aside.
    if (zip_stat(zip_.get(), name.c_str(), 0, &stat) != 0 || stat.size > kLargestFile) return Damaged(name);
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(zip_.get(), stat.index, 0),
                                                                  zip_fclose);
    std::string bytes(stat.size, '\0');
    char beyond = 0;  // reading past the end makes libzip compare the checksum
    // The last read must give 0: a 1 would mean more data than declared, and a negative value a
    // failure such as a wrong checksum.
    if (!file || zip_fread(file.get(), bytes.data(), bytes.size()) != std::ssize(bytes) ||
        zip_fread(file.get(), &beyond, 1) != 0) {
      return Damaged(name);
    }
    return bytes;
  }

  std::vector<std::string> files;
  std::vector<std::pair<std::string, Picture>> pictures;

 private:
  Error Damaged(std::string_view name) const {
    return {fmt::format("{} is damaged in {}", name, path_.string())};
  }

  Result<> ReadIndex() {
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip_.get(), 0); ++i) {
      const char* name = zip_get_name(zip_.get(), i, 0);
      if (name == nullptr) return Damaged("a name");
      // The reference is good only until the next emplace_back, so it must not be kept beyond this
      // round.
      const std::string& file = files.emplace_back(name);
      if (!file.ends_with(".xml") && !file.ends_with(".txt")) continue;
      // Reading at once makes damage show while the package is being opened, so that it is refused
      // as a whole and not found out in the middle of a scene.
      auto text = Read(file);
      if (!text) return text.failure();
      if (file == kPictureIndex) {
        if (const auto read = ReadPictures(*text); !read) return read;
        continue;
      }
      // The parsed tree is thrown away; this only proves that the text is well formed before it is
      // kept.
      if (file.ends_with(".xml") && !ParseXml(*text, file)) return Damaged(file);
      texts_[file] = std::move(*text);
    }
    return {};
  }

  Result<> ReadPictures(std::string_view text) {
    const auto index = ParseXml(text, kPictureIndex);
    if (!index) return Damaged(kPictureIndex);
    for (const XmlElement& page : index->children) {
      const float density = page.Number("density");
      const std::string file(page.Attribute("file").value_or(""));
      // Pictures keep the address of their sheet, which a deque leaves in place as it grows and a
      // vector would not. The decoder holds `this`, so the package must not move either, and a
      // copy of the file name, as the parsed index is gone by then.
      const Sheet& sheet =
          sheets_.emplace_back(Sheet{PairOf(page, "width", "height"), [this, file] { return Decode(file); }});
      if (density <= 0 || sheet.size.x < 1 || sheet.size.y < 1) return Damaged(kPictureIndex);
      for (const XmlElement& element : page.children) {
        const Picture picture = ReadPicture(element, sheet, density);
        if (picture.size.x <= 0 || picture.size.y <= 0) return Damaged(kPictureIndex);
        pictures.emplace_back(element.Attribute("id").value_or(""), picture);
      }
    }
    return {};
  }

  // Gives an empty bitmap and a warning on failure. Only the reading takes the mutex, so several
  // pages can be decoded side by side.
  Bitmap Decode(const std::string& file) const {
    const auto bytes = Read(file);
    Bitmap bitmap = bytes ? DecodeBitmap(*bytes) : Bitmap{};
    if (bitmap.pixels.empty()) LogWarning("{}", Damaged(file).message);
    return bitmap;
  }

  Path path_;
  std::unique_ptr<zip_t, decltype(&zip_discard)> zip_{nullptr, zip_discard};
  mutable std::mutex zipMutex_;
  std::map<std::string, std::string> texts_;
  std::deque<Sheet> sheets_;
};

// The two maps hold bare pointers into `packages`, so a package must not be removed while its
// entries remain. The ordered file map is also what gives List its sorting.
struct Assets::Index {
  std::set<Path> asked;  ///< the packages that are open or being opened in the background
  std::vector<std::shared_ptr<Package>> packages;
  std::map<std::string, const Package*, std::less<>> files;
  std::unordered_map<std::string, const Picture*, TextHash, std::equal_to<>> pictures;
};

Assets::Assets() : index_(std::make_unique<Index>()) {}
Assets::~Assets() = default;

Result<> Assets::Mount(const Path& package) {
  const auto opened = Package::Open(package);
  if (!opened) return opened.failure();
  Enter(*opened);
  return {};
}

void Assets::MountInBackground(Jobs& jobs, const std::vector<Path>& packages) {
  for (const Path& path : packages) {
    // A path already open or on its way is skipped and not counted.
    if (!index_->asked.insert(path).second) continue;
    ++requested_;
    // The package is opened while the inner function is being built, which is the job's slow part.
    // The inner function runs later, on the main thread, and it alone touches the index and the
    // counters, so these need no lock.
    jobs.Start(lifetime_, [this, path]() -> Jobs::Completion {
      return [this, path, opened = Package::Open(path)] {
        // Damaged packages count as answered too; otherwise the progress would never reach 1.
        ++answered_;
        if (opened) return Enter(*opened);
        LogWarning("{}", opened.error());
        // Forgetting the path lets a later call try it again.
        index_->asked.erase(path);
      };
    });
  }
}

float Assets::progress() const {
  // The comparison also covers the case of no requests, which would otherwise divide 0 by 0. One
  // answer out of four gives 0.25.
  return answered_ == requested_ ? 1 : static_cast<float>(answered_) / requested_;
}

// Where names clash, emplace keeps the entry that is there, so the package entered first wins. The
// addresses taken here hold because a package's picture list no longer grows after Open.
void Assets::Enter(std::shared_ptr<Package> package) {
  for (const std::string& file : package->files) index_->files.emplace(file, package.get());
  for (const auto& [id, picture] : package->pictures) index_->pictures.emplace(id, &picture);
  index_->packages.push_back(std::move(package));
}

bool Assets::Has(std::string_view file) const { return index_->files.contains(file); }

Result<std::string> Assets::Read(std::string_view file) const {
  const auto found = index_->files.find(file);
  if (found == index_->files.end()) return Error{fmt::format("no package holds {}", file)};
  return found->second->Read(found->first);
}

std::vector<std::string> Assets::List(std::string_view prefix) const {
  std::vector<std::string> names;
  for (const auto& [name, package] : index_->files) {
    if (name.starts_with(prefix)) names.push_back(name);
  }
  return names;
}

std::string Assets::Text(std::string_view id) const {
  const auto text = Read(fmt::format("texts/{}.txt", id));
  if (text) return std::string(Trim(*text));
  LogError("{}", text.error());
  return {};
}

const Picture* Assets::FindPicture(std::string_view id) const {
  const auto found = index_->pictures.find(id);
  return found == index_->pictures.end() ? nullptr : found->second;
}

const Picture* Assets::GetPicture(std::string_view id) const {
  const Picture* picture = FindPicture(id);
  if (picture == nullptr) LogError("no package holds the picture {}", id);
  return picture;
}

}  // namespace veyloran
