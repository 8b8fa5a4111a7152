// The asset builder: its expressions, what it makes for the engine, and how it names a faulty source.
#include "tools/assets/Builder.h"

#include <gmock/gmock.h>

#include "engine/animation/SkeletonData.h"
#include "engine/core/Shared.h"
#include "engine/graphics/TextureCache.h"
#include "engine/scene/View.h"
#include "engine/services/FileSystem.h"
#include "engine/services/PropertyList.h"
#include "engine/sprites/SpriteFrameCache.h"
#include "engine/text/BitmapFont.h"
#include "tests/support/EngineTest.h"
#include "tools/assets/reading/Catalogue.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
namespace fs = std::filesystem;

namespace {

// The builder, the texture cache and pixelsOf share this key, so what a test builds can be read
// back.
constexpr TextureKey kKey{1, 2, 3, 4};

class AssetBuilder : public EngineTest {
protected:
    AssetBuilder() {
        // Each test's sources can use {red} and the body style from here, though build() writes
        // only Test.xml.
        writeSource("shared/Styles", R"(<let red="#FF0000"/><style id="body" size="40" fill="{red}"/>)");
        shared<TextureCache>().setKey(kKey);
    }

    void writeSource(const std::string& name, const std::string& elements) const {
        writeAsset("sources/art/" + name + ".xml", "<art>" + elements + "</art>");
    }

    // Returns the complaints, so an empty set means success. Each call overwrites Test.xml, and
    // what the last call declared is gone unless it is repeated; other sources stay. The output
    // lands in the asset root, where the engine looks for it.
    std::set<std::string> build(const std::string& elements, const std::string& cache = "cache") const {
        writeSource("Test", elements);
        return art::Builder({.sources = m_root / "sources", .out = m_root, .cache = m_root / cache, .key = kKey}).run();
    }

    Image pixelsOf(const std::string& file) const {
        return decodeTextureFile(art::contentsOf(m_root / file), kKey).value();
    }

    const fs::path m_root = shared<FileSystem>().getAssetRoot();
};

TEST(ArtExpressions, FollowPrecedenceAndNest) {
    art::Scope scope;
    scope.set("n", "2");
    scope.set("dot2", "#102030");
    // With n as 2, 1+n*3 is 7 and -(n-5)/2 is 1.5. The inner braces go first, so {dot{n}} becomes
    // {dot2}. Halfway between 10 and 30 in hexadecimal is 20, between 20 and 50 is 38. Angles are
    // in degrees, and a result of nothing prints as a plain 0.
    const std::pair<const char*, const char*> cases[] = {
        {"M{1+n*3} {-(n-5)/2}", "M7 1.5"}, {"{dot{n}}", "#102030"},   {"{mix(dot2,#305070,0.5)}", "#203850"},
        {"{if(n>1,'a','')}", "a"},         {"{!(n=2)} {7%n}", "0 1"}, {"{cos(90)} {sin(-180)}", "0 0"}};
    for (const auto& [source, value] : cases) EXPECT_EQ(scope.substitute(source), value);
}

TEST_F(AssetBuilder, MakesWhatTheEngineReads) {
    // A second source adds to the same Words, so entry b must end up in one list with entry a.
    writeSource("More", R"(<texts name="Words"><entry key="b" en="two" cn="二"/></texts>)");
    ASSERT_THAT(build(R"(
        <sheet name="Alert/Box" factor="0.8">
          <each n="1..2"><frame name="f{n}" w="{n*100}" h="40"/></each><caption name="hi" en="Hi" cn="你好"/>
        </sheet>
        <numbers name="Digits"/><font name="Letters"/><texts name="Words"><entry key="a" en="one" cn="一"/></texts>
        <skeleton name="Hop"><frame name="p" w="20" h="20"/>
          <movement name="up" frames="10"><bone picture="p"><key at="0" y="-160"/></bone></movement>
        </skeleton>)"),
                IsEmpty());
    shared<FileSystem>().setSearchPaths({"480x800"});
    auto& frames = shared<SpriteFrameCache>();
    const auto box = frames.load("Alert/Box.plist");
    const auto digits = frames.load("Font/Digits.plist");

    // The caption gives one picture for each language, and the slash among the digits keeps its
    // own character as its name.
    for (const char* name :
         {"Box/f2.png", "Box/hi_en.png", "Box/hi_cn.png", "Digits/0.png", "Digits/8.png", "Digits//.png"})
        ASSERT_TRUE(frames.find(name)) << name;
    // For f2 the n is 2, so it is declared 200 by 40; in the small layout it reads as half that.
    EXPECT_EQ(frames.find("Box/f2.png")->getSize(), (Size{100, 20}));
    EXPECT_EQ(frames.find("Digits/0.png")->getSize(), frames.find("Digits/8.png")->getSize());
    EXPECT_EQ(plist::readDictionary("Words.plist")->get<Dictionary>("b")->getString("Zht"), "二");
    // The font holds the characters that the texts use: 一 is in entry a, while 三 is in none.
    EXPECT_TRUE(BitmapFont::load("Letters.fnt")->findGlyph(U'一'));
    EXPECT_FALSE(BitmapFont::load("Letters.fnt")->findGlyph(U'三'));
    // Sources count y downward and the engine upward, so a key at -160 comes out positive, and
    // scaled.
    EXPECT_NEAR(SkeletonData::load("Hop.ExportJson")->findMovement("up")->bones[0].poseAt(0).position.y, 65, 0.01);
}

TEST_F(AssetBuilder, PagesFillEachWindowFromTheBottomAtTheSmallLayoutsLogicalSize) {
    ASSERT_THAT(
        build(R"(<pages name="bg" w="768" h="2000"><rect y="1900" width="768" height="100" fill="{red}"/></pages>)"),
        IsEmpty());
    // The first page takes the lowest 1366 of the 2000 rows, from 634 on. The red band at 1900 to
    // 1999 so fills its rows 1266 to 1365, and the second page gets the 634 rows left above.
    EXPECT_EQ(pixelsOf("768x1366/bg1.pvr.ccz").at(0, 1365), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelsOf("768x1366/bg2.pvr.ccz").height, 2000 - 1366);
    EXPECT_EQ(shared<TextureCache>().get("768x1280/bg1.pvr.ccz")->getContentSize(), (Size{480, 800}));
}

TEST_F(AssetBuilder, RepaintsOnlyWhatChangedAndAlwaysAlike) {
    const std::string kept = R"(<texture name="kept" w="40" h="40"><label text="A"/></texture>)";
    const fs::path keptFile = m_root / "480x800/kept.pvr.ccz";
    build(kept + R"(<texture name="gone" w="8" h="8"/><texture name="changed" w="8" h="8"/>)");
    const auto paintedAt = fs::last_write_time(keptFile);
    const std::string bytes = art::contentsOf(keptFile);

    build(kept + R"(<texture name="changed" w="8" h="8"><circle r="9" fill="{red}"/></texture>)");
    // An unchanged time shows that the file was not even written again.
    EXPECT_EQ(fs::last_write_time(keptFile), paintedAt);
    // The circle of radius 9 reaches past the corners of the 8 by 8 texture, 5.7 from its middle,
    // so an opaque picture can only be the new one.
    EXPECT_TRUE(pixelsOf("480x800/changed.pvr.ccz").isOpaque());
    EXPECT_FALSE(fs::exists(m_root / "480x800/gone.pvr.ccz"));

    // A new cache has nothing to reuse, so the picture is painted afresh and must match byte for
    // byte.
    build(kept, "another-cache");
    EXPECT_EQ(art::contentsOf(keptFile), bytes);
}

TEST_F(AssetBuilder, ALongLineIsDrawnToItsEnd) {
    // The line begins 1000 to the left of a texture only 40 wide, so only letters far along it can
    // leave red there. The label names no fill; red is the body style's.
    build(R"(<texture name="end" w="40" h="40"><label align="left" x="-1000" text=")" + std::string(60, 'M') +
          R"("/></texture>)");
    EXPECT_THAT(pixelsOf("768x1280/end.pvr.ccz").pixels, testing::Contains(Pixel{255, 0, 0, 255}));
}

TEST_F(AssetBuilder, NamesThePictureAtFault) {
    // Each fault must give exactly one complaint, with both the picture's name and the reason. The
    // last case repeats a frame whose name does not use n, so both rounds make "bad".
    const std::pair<const char*, const char*> cases[] = {
        {R"(<caption name="bad" text="Far too long for this" width="60"/>)", "does not fit"},
        {R"(<caption name="bad" text="&#x10FFFD;"/>)", "no glyph"},
        {R"(<frame name="bad" w="9" h="9"><strr/></frame>)", "is not a symbol"},
        {R"(<frame name="bad" w="{wide}" h="9"/>)", "unknown name: wide"},
        {R"(<each n="1 2"><frame name="bad" w="9" h="9"/></each>)", "twice"}};
    for (const auto& [frame, complaint] : cases)
        EXPECT_THAT(build("<sheet name='S'>" + std::string(frame) + "</sheet>"),
                    ElementsAre(AllOf(HasSubstr("bad"), HasSubstr(complaint))));
}

}  // namespace
