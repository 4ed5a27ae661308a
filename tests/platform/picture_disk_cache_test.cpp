/*
 * Checks that rasterised pictures are kept on disk between runs and that a cached answer equals a
 * fresh rasterising byte for byte. The tests play several runs by creating one PictureDiskCache
 * after another over the same temporary folder, then tell from the reads() and rasterised()
 * counters where the pixels came from. Between runs they damage the stored file, plant folders
 * beside it or block the path, and the cache must still return the right pixels.
 */
#include "platform/render/picture_disk_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using platform::Paint;
using platform::Picture;
using platform::PictureDiskCache;
using platform::PictureRasterizer;

namespace {

class PictureDiskCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char dirTemplate[] = "/tmp/picture_disk_cache_test_XXXXXX";
        ASSERT_NE(mkdtemp(dirTemplate), nullptr);
        dir_ = dirTemplate;
        // Without a folder nothing is stored, and the checks on files and reads could not hold, so
        // the tests are skipped.
        if (PictureDiskCache(dir_.string(), "fonts").folder().empty()) GTEST_SKIP() << "the test program has no build id";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // Only the first colour of the gradient depends on the argument. Two badges have the same
    // shapes and size and differ in content alone.
    static Picture Badge(float red) {
        Picture p(40, 20);
        p.Rect(0, 0, 40, 20, Paint::Vertical({red, 0.2f, 0.1f, 1}, {0.1f, 0.1f, 0.6f, 1}), 5);
        p.Circle(20, 10, 6, Paint::Fill({1, 1, 1, 0.5f}).Outline({0, 0, 0, 1}, 1));
        return p;
    }
    // Searches subfolders too, because the cache keeps its files in a folder of its own below
    // dir_.
    std::vector<fs::path> Files() const {
        std::vector<fs::path> found;
        for (const auto& e : fs::recursive_directory_iterator(dir_))
            if (e.is_regular_file()) found.push_back(e.path());
        return found;
    }
    static std::string Bytes(const fs::path& f) {
        std::ifstream in(f, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path dir_;
    const PictureRasterizer rasterizer_;
};

TEST_F(PictureDiskCacheTest, APictureRasterisedOnceIsReadByTheNextRun) {
    const Picture badge = Badge(0.9f);
    const auto drawn = rasterizer_.Rasterize(badge, 80, 40).rgba;
    {
        // The block ends this cache before the next one starts, so the second can get the pixels
        // only from the disk.
        PictureDiskCache first(dir_.string(), "fonts");
        EXPECT_EQ(first.Get(badge, 80, 40, rasterizer_).rgba, drawn);
        EXPECT_EQ(first.rasterised(), 1);
    }
    PictureDiskCache next(dir_.string(), "fonts");
    EXPECT_EQ(next.Get(badge, 80, 40, rasterizer_).rgba, drawn);
    EXPECT_EQ(next.reads(), 1);
    EXPECT_EQ(next.rasterised(), 0);
    // Another size, other content or other fonts are other pixels: drawn afresh.
    EXPECT_EQ(next.Get(badge, 40, 20, rasterizer_).rgba, rasterizer_.Rasterize(badge, 40, 20).rgba);
    const Picture changed = Badge(0.3f);
    EXPECT_EQ(next.Get(changed, 80, 40, rasterizer_).rgba, rasterizer_.Rasterize(changed, 80, 40).rgba);
    // The two are the 40 x 20 badge and the changed one. The cache with other fonts below keeps
    // its own counters.
    EXPECT_EQ(next.rasterised(), 2);
    PictureDiskCache otherFonts(dir_.string(), "other fonts");
    otherFonts.Get(badge, 80, 40, rasterizer_);
    EXPECT_EQ(otherFonts.reads(), 0);
    // Nothing half written is left behind.
    for (const fs::path& f : Files()) EXPECT_EQ(f.extension(), ".rgba") << f;
}

TEST_F(PictureDiskCacheTest, ADamagedFileIsDrawnAgainAndRewritten) {
    const Picture badge = Badge(0.9f);
    const auto drawn = rasterizer_.Rasterize(badge, 80, 40).rgba;
    PictureDiskCache(dir_.string(), "fonts").Get(badge, 80, 40, rasterizer_);
    // Exactly one file must exist, or Files()[0] could pick a different one: directory order is
    // not defined.
    ASSERT_EQ(Files().size(), 1u);
    const fs::path file = Files()[0];
    const std::string sound = Bytes(file);
    struct Damage {
        const char* what;
        std::string bytes;
    };
    std::string flipped = sound;
    // One flipped bit leaves the length and the header as they were, so only a check over the
    // pixels can notice it.
    flipped[sound.size() / 2] = static_cast<char>(flipped[sound.size() / 2] ^ 0x10);
    std::string header = sound;
    header[17] = static_cast<char>(header[17] ^ 1);  // the width
    const Damage cases[] = {
        {"a pixel changed", flipped}, {"cut short", sound.substr(0, sound.size() - 9)}, {"too long", sound + "x"},
        {"another size in the header", header}, {"empty", ""}};
    for (const Damage& d : cases) {
        SCOPED_TRACE(d.what);
        // The temporary stream closes at the end of the statement, so the damaged bytes are in the
        // file before the cache opens it.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << d.bytes;
        PictureDiskCache cache(dir_.string(), "fonts");
        EXPECT_EQ(cache.Get(badge, 80, 40, rasterizer_).rgba, drawn);
        EXPECT_EQ(cache.reads(), 0);
        // The rewritten file matches the first one exactly, so writing the same picture twice must
        // give the same bytes.
        EXPECT_EQ(Bytes(file), sound);
    }
}

TEST_F(PictureDiskCacheTest, OnlyThisBuildsPicturesAreKept) {
    const fs::path otherBuild = dir_ / "0123abcd";
    const fs::path notOurs = dir_ / "notes";
    fs::create_directories(otherBuild);
    fs::create_directories(notOurs);
    std::ofstream(otherBuild / "0000000000000000.rgba") << "old";
    // Creating the cache is enough to clear out the other build's folder; no picture is asked for.
    // The folder named "notes" must survive, so the clearing has to choose by more than being a
    // subfolder.
    PictureDiskCache cache(dir_.string(), "fonts");
    EXPECT_FALSE(fs::exists(otherBuild));
    EXPECT_TRUE(fs::exists(notOurs));
    EXPECT_EQ(fs::path(cache.folder()).parent_path(), dir_);
}

TEST_F(PictureDiskCacheTest, AFolderThatCannotBeWrittenOnlyCostsTheRasterising) {
    const Picture badge = Badge(0.9f);
    std::ofstream(dir_ / "file") << "in the way";
    // A regular file stands where the folder should be. Unlike missing write permission, this also
    // stops a test run as root.
    PictureDiskCache blocked((dir_ / "file").string(), "fonts");
    EXPECT_TRUE(blocked.folder().empty());
    EXPECT_EQ(blocked.Get(badge, 80, 40, rasterizer_).rgba, rasterizer_.Rasterize(badge, 80, 40).rgba);
    PictureDiskCache off("", "fonts");
    EXPECT_EQ(off.Get(badge, 8, 4, rasterizer_).rgba, rasterizer_.Rasterize(badge, 8, 4).rgba);
}

}  // namespace
