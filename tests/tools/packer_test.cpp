/*
 * Checks the packer from end to end. Each test writes drawings, sounds or layouts into a temporary
 * source folder, runs the build over it and reads the resulting packages back from disk as zip,
 * XML and pixels. The fixture starts from the project's own packages.toml, so the package names
 * that the tests expect depend on that file. Builds within one test share the output and cache
 * folders unless they name others, which is how the tests observe what a second build reuses.
 */
#include "pack/packer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>
#include <pugixml.hpp>
#include <zip.h>

#include <future>

#include "support/folders.h"

namespace veyloran::pack {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;
using Files = std::map<std::string, std::string>;

// Alpha is in the top byte, as in the values that `Opened::Pixel` gives.
constexpr std::uint32_t kRed = 0xffff0000, kBlue = 0xff0000ff;

// Reads each entry into memory. A file that does not open gives an empty map, so the lookup of an
// expected name with `at` then throws.
Files Unzip(const Path& file) {
  Files files;
  // Discarding closes the archive without writing anything back. The deleter does not run on the
  // null pointer of a failed open.
  const std::unique_ptr<zip_t, decltype(&zip_discard)> archive(zip_open(file.c_str(), ZIP_RDONLY, nullptr),
                                                               zip_discard);
  zip_stat_t entry;
  // The loop needs no entry count: the stat call fails at the first index past the end.
  for (zip_uint64_t i = 0; archive && zip_stat_index(archive.get(), i, 0, &entry) == 0; ++i) {
    std::string& bytes = files[entry.name] = std::string(entry.size, '\0');
    zip_file_t* stream = zip_fopen_index(archive.get(), i, 0);
    zip_fread(stream, bytes.data(), bytes.size());
    zip_fclose(stream);
  }
  return files;
}

/// A package as the game sees it.
struct Opened {
  // A package without pictures.xml throws here, before any picture is looked up.
  explicit Opened(const Path& file) : files(Unzip(file)) {
    index.load_string(files.at("pictures.xml").c_str());
  }

  // An unknown id gives an empty node, which counts as false and whose attributes read as empty
  // text or 0.
  pugi::xml_node Picture(const std::string& id) const {
    return index.select_node(("//picture[@id='" + id + "']").c_str()).node();
  }

  /// "w h left top width height"
  std::string Shape(const std::string& id) const {
    std::vector<std::string> values;
    for (const char* name : {"w", "h", "left", "top", "width", "height"}) {
      values.emplace_back(Picture(id).attribute(name).value());
    }
    return fmt::format("{}", fmt::join(values, " "));
  }

  /// The page's ARGB pixel at an offset from the picture's corner.
  std::uint32_t Pixel(const std::string& id, int dx, int dy) const {
    // The picture's parent element is its page, and the page's `file` attribute names the image
    // inside the same package.
    const auto picture = Picture(id);
    const std::string& page = files.at(picture.parent().attribute("file").value());
    png_image image{.version = PNG_IMAGE_VERSION};
    png_image_begin_read_from_memory(&image, page.data(), page.size());
    // Bytes in the order B, G, R, A form 0xAARRGGBB in a little-endian word, which matches the
    // colour constants.
    image.format = PNG_FORMAT_BGRA;
    std::vector<std::uint32_t> pixels(image.width * image.height);
    png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
    // Offsets may leave the picture to look at the pixels around it, such as -1 for the column to
    // its left; `at` throws only outside the page's pixel array.
    return pixels.at((picture.attribute("y").as_int() + dy) * image.width + picture.attribute("x").as_int() +
                     dx);
  }

  Files files;
  pugi::xml_document index;
};

// The attributes go on the root element, where the tests put marks such as `data-slice`, and the
// content is inserted unescaped.
std::string Svg(int width, int height, std::string_view content, std::string_view attributes = "") {
  return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}' {}>{}</svg>", width,
                     height, attributes, content);
}

std::string Filled(int width, int height, std::string_view attributes = "") {
  return Svg(width, height, "<rect width='100%' height='100%' fill='red'/>", attributes);
}

class PackerTest : public ::testing::Test {
 protected:
  PackerTest() { Source("packages.toml", ReadFile(SourceFolder() / "assets/packages.toml")); }

  // Calling this again with the same path replaces the text, which is how a test edits a source
  // between two builds.
  void Source(const std::string& path, const std::string& text) {
    ReplaceFile(folder_.path() / "assets" / path, text);
  }
  // Output and cache are named apart, so that a test can build into a second folder from a shared
  // cache or from an empty one.
  PackSummary Build(const std::string& output = "out", const std::string& cache = "cache") {
    return Pack({folder_.path() / "assets", folder_.path() / output, folder_.path() / cache, 2});
  }
  Path Base() const { return folder_.path() / "out/share/base.pak"; }
  // An empty name gives the folder itself, for listing it.
  Path Served(const std::string& name, const std::string& output = "out") const {
    return folder_.path() / output / "download/ABCs" / name;
  }

  TemporaryFolder folder_;
};

TEST_F(PackerTest, TrimsPicturesButKeepsAndExtrudesSlicedOnes) {
  Source("defs/kit.svg", Svg(1, 1, "<style>rect { fill: blue }</style>"));
  Source("art/ui/dot.svg",
         Svg(40, 30, "<rect x='10' y='5' width='7' height='3' opacity='.5'/>", "data-defs='kit'"));
  Source("art/ui/panel.svg",
         Svg(21, 20, "<rect x='2' width='19' height='20' fill='red'/>", "data-slice='4 5 6 7'"));
  Source("art/backdrops/login.svg", Filled(101, 40));
  Build();

  const Opened base(Base());
  // This drawing gets two pixels a unit: the 7 by 3 rectangle becomes 14 by 6, while its corner 10
  // 5 and the full size 40 30 stay in units.
  EXPECT_EQ(base.Shape("ui/dot"), "14 6 10 5 40 30");
  // Half opacity shows in the alpha byte alone, and blue stays at ff; premultiplied it would be
  // 80. The blue itself comes from the shared style in defs/kit.svg.
  EXPECT_EQ(base.Pixel("ui/dot", 0, 0), 0x800000ffU) << "straight alpha";
  EXPECT_EQ(base.Pixel("ui/dot", -1, 0), 0U);
  // The empty strip of 2 units on the left is kept, because trimming it would shift the slice
  // borders.
  EXPECT_EQ(base.Shape("ui/panel"), "42 40 0 0 21 20");
  EXPECT_STREQ(base.Picture("ui/panel").attribute("slice").value(), "4 5 6 7");
  // The panel is 42 pixels wide, so column 45 lies beyond its right edge and is red only because
  // the edge was extruded.
  EXPECT_EQ(base.Pixel("ui/panel", 45, 10), kRed);
  // Backdrops get 1.5 pixels a unit: 101 gives 151.5, rounded to 152, and 40 gives 60.
  EXPECT_EQ(base.Shape("backdrops/login"), "152 60 0 0 101 40");
  EXPECT_THAT(base.Picture("backdrops/login").parent().attribute("file").value(),
              ::testing::EndsWith(".jpg"));
}

TEST_F(PackerTest, KeepsPicturesApartOnTheGridAndInsideTheirPages) {
  constexpr std::size_t kCount = 40;
  // The remainders spread the sizes over 11 to 200 by 9 to 178. For `i` = 4 they are 212 % 190 =
  // 22 and 284 % 170 = 114, so the picture is 33 by 123.
  for (int i = 0; i < int{kCount}; ++i)
    Source(fmt::format("art/new/{}.svg", i), Filled(11 + i * 53 % 190, 9 + i * 71 % 170));
  Source("art/new/wide.svg", Filled(590, 10));
  Build();

  const Opened package(Served("cj0"));
  EXPECT_EQ(package.index.select_nodes("//picture").size(), kCount + 1);
  for (const auto page : package.index.first_child()) {
    const auto number = [](pugi::xml_node node, const char* name) { return node.attribute(name).as_int(); };
    // Holds when `b` starts at least 8 pixels past the right or lower edge of `a`. With `a` at x 0
    // and 20 wide, `b` must start at 28 or later, unless they are apart vertically.
    const auto before = [&](pugi::xml_node a, pugi::xml_node b) {
      return number(a, "x") + number(a, "w") + 8 <= number(b, "x") ||
             number(a, "y") + number(a, "h") + 8 <= number(b, "y");
    };
    for (const auto a : page) {
      // The bitwise or is a multiple of 4 only if all four numbers are: 8 | 6 is 14, which leaves
      // 2.
      EXPECT_EQ((number(a, "x") | number(a, "y") | number(page, "width") | number(page, "height")) % 4, 0);
      EXPECT_LE(number(a, "x") + number(a, "w"), number(page, "width"));
      EXPECT_LE(number(a, "y") + number(a, "h"), number(page, "height"));
      for (auto b = a.next_sibling(); b; b = b.next_sibling()) {
        EXPECT_TRUE(before(a, b) || before(b, a));
        // Being inside the loop over pairs, this limit binds only pages with two or more pictures;
        // one that is alone may have a larger page.
        EXPECT_LE(std::max(number(page, "width"), number(page, "height")), 1024);
      }
    }
  }
}

TEST_F(PackerTest, CutsAFigureIntoPartsForEachSkinAndComposesItsPortraits) {
  Source("figures/1_2-box.svg", Svg(400, 400, R"(
    <filter id='aura' x='-1' y='-1' width='3' height='3'><feFlood/></filter>
    <g id='cape' data-parent='torso' data-pivot='1 2'/>
    <g id='gem' filter='url(#aura)'><rect x='300' y='300' width='20' height='20'/></g>
    <g id='face' data-parent='head' data-pivot='3 4'><rect x='100' y='50' width='80' height='80' fill='red'/></g>
    <g id='face-hurt' data-replaces='face' display='none'><rect x='100' y='50' width='80' height='60'/></g>)",
                                    "data-style='bow' data-portrait='140 90 40'"));
  // The number before `.css` is the skin, so the face is red in skin 0 and blue in skin 1.
  Source("figures/1_2-box.1.css", "#face rect { fill: blue !important }");
  Build();

  const Opened figure(Served("ro1_2"));
  EXPECT_THAT(figure.files.at("figures/1_2.xml"),
              AllOf(HasSubstr(R"(style="bow" size="1" skins="2")"), HasSubstr(R"(name="cape")"),
                    HasSubstr(R"(name="face-hurt" parent="head" pivot="3 4" replaces="face")")));
  // The cape is an empty group: it is listed as a part, but there is nothing to draw and so no
  // picture.
  EXPECT_FALSE(figure.Picture("figures/1_2/0/cape"));
  // The part is cut although the drawing hides it with `display='none'`; 80 by 60 units give 160
  // by 120 pixels.
  EXPECT_EQ(figure.Shape("figures/1_2/0/face-hurt"), "160 120 100 50 400 400");
  // The filter region reaches one box size beyond each side, so the 20 units from 300 grow to 60
  // from 280, or 120 pixels.
  EXPECT_EQ(figure.Shape("figures/1_2/0/gem"), "120 120 280 280 400 400") << "a wide glow is whole";
  EXPECT_EQ(figure.Pixel("figures/1_2/1/face", 5, 5), kBlue);

  const Opened derived(Served("cj1"));
  // The portrait mark 140 90 40 is the centre of the face's square and half its side. At 5, 5 the
  // face crop is filled while the portrait is still clear.
  EXPECT_EQ(derived.Pixel("faces/1_2_0", 5, 5), kRed);
  EXPECT_EQ(derived.Pixel("portraits/1_2_1", 5, 5), 0U);
  EXPECT_EQ(derived.Pixel("portraits/1_2_1", 100, 100), kBlue);
  EXPECT_EQ(derived.Pixel("stills/1_2_0", 20, 20), kRed);
}

TEST_F(PackerTest, ServesEveryFileAndRedoesOnlyWhatChanged) {
  Source("art/icons/a.svg", Filled(10, 10, "data-defs='kit'"));
  Source("art/icons/b.svg", Filled(12, 12));
  Source("defs/kit.svg", Svg(1, 1, ""));
  Source("layouts/shop/shop.xml", "<a/>");
  Build();
  std::uintmax_t bytes = 0, files = 0;
  for (const auto& file : std::filesystem::directory_iterator(Served(""))) bytes += file.file_size(), ++files;
  EXPECT_EQ(files, 46U);
  // The total counts BB1.text itself, and the division drops the remainder: 10000 bytes read as 9.
  EXPECT_THAT(ReadFile(Served("BB1.text")), ::testing::StartsWith(fmt::format("{}\nhttps://", bytes / 1024)));
  const auto version = ReadFile(Served("BB0.text"));
  EXPECT_THAT(version, ::testing::MatchesRegex("1\\.[1-9][0-9]*"));
  EXPECT_EQ(Build().packagesWritten, 0);

  Source("layouts/shop/shop.xml", "<b/>");
  const auto relaid = Build();
  // A layout needs no cached step, yet its package must be written again and the version must
  // change with it.
  EXPECT_EQ(relaid.stepsRun, 0);
  EXPECT_EQ(relaid.packagesWritten, 1);
  EXPECT_EQ(Unzip(Served("cj0")).at("layouts/shop/shop.xml"), "<b/>");
  EXPECT_NE(ReadFile(Served("BB0.text")), version);

  Source("defs/kit.svg", Svg(1, 1, "<style>rect { fill: blue }</style>"));
  EXPECT_EQ(Build().stepsRun, 2) << "the picture that uses the definitions, and its page";
  // The shared style overrides the rectangle's own `fill='red'`, so blue proves that the picture
  // was drawn again.
  EXPECT_EQ(Opened(Served("cj0")).Pixel("icons/a", 0, 0), kBlue);
}

TEST_F(PackerTest, BuildsShareOneCacheAndGiveTheSameBytesWithoutIt) {
  for (int i = 1; i <= 8; ++i) Source(fmt::format("art/icons/{}.svg", i), Filled(20 * i, 100));
  Source("sounds/hit.sox", "# Noise, to show that it is repeatable.\nsynth 0.05 whitenoise\n");
  // A build with a cache of its own gives the full number of steps to compare with.
  const int alone = Build("alone", "own-cache").stepsRun;
  auto rival = std::async(std::launch::async, [&] { return Build("rival").stepsRun; });
  const int own = Build().stepsRun;
  // Two builds run at once on one cache. If their steps add up to the full number, they shared the
  // work without doing a step twice.
  EXPECT_EQ(own + rival.get(), alone);
  EXPECT_THAT(Unzip(Served("cj4")).at("sounds/hit.ogg"), ::testing::StartsWith("OggS"));
  for (const char* name : {"cj0", "cj4", "BB0.text"}) {
    // Comparing inside `EXPECT_TRUE` keeps the package bytes out of the failure message, which
    // shows the name instead.
    EXPECT_TRUE(ReadFile(Served(name)) == ReadFile(Served(name, "alone"))) << name;
  }
}

TEST_F(PackerTest, NamesTheSourceAtFault) {
  // Each row holds a path, its faulty text and a part of the expected message. In the score, the
  // second bar has three quarter notes where 4/4 needs four.
  const std::array<std::array<std::string, 3>, 7> cases{{
      {"art/ui/open.svg", "<svg>\n<g>\n</svg>", ":3:"},
      {"art/ui/sizeless.svg", "<svg/>", "width"},
      {"art/ui/defs.svg", Filled(5, 5, "data-defs='lost'"), "defs/lost.svg"},
      {"art/ui/slice.svg", Filled(5, 5, "data-slice='1 2'"), "data-slice"},
      {"figures/2_7-extra.svg", Filled(5, 5), "no figure 2_7"},
      {"sounds/typo.sox", "snyth 1 sine 440", "sox failed"},
      {"scores/short.abc", "X:1\nT:Short\nM:4/4\nL:1/4\nK:C\nCDEG|CDE|CDEG|\n", "time units"},
  }};
  for (const auto& [path, text, cause] : cases) {
    Source(path, text);
    EXPECT_THAT([&] { Build(); }, ThrowsMessage<PackError>(AllOf(HasSubstr(path), HasSubstr(cause))));
    // Without the removal, the next build could fail on this source instead of its own.
    std::filesystem::remove(folder_.path() / "assets" / path);
  }
}

}  // namespace
}  // namespace veyloran::pack
