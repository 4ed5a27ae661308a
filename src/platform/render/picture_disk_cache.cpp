/*
 * Looks up rasterised pixels on disk by a hash of their description, and falls back to the
 * rasteriser when no usable file is found. The constructor settles the two values the rest depends
 * on: the build's folder, whose emptiness is the off switch, and a salt that starts each
 * fingerprint. A request then hashes the picture, tries the file of that name and, on a miss,
 * rasterises and stores the result. Reading and writing share one 32-byte header layout, so the
 * two must change together.
 */
#include "platform/render/picture_disk_cache.h"

#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

#if defined(__linux__)
#include <elf.h>
#include <link.h>
#endif

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[8] = {'s', 'l', 'o', 't', 'p', 'i', 'x', '1'};
// 8 + 8 + 4 + 4 + 8 bytes; the numbers are copied in the machine's own byte order.
constexpr size_t kHeaderBytes = 32;  // magic, fingerprint, width, height, checksum

// FNV-1a over bytes: the fingerprint of a picture's description.
class Fnv {
public:
    void Bytes(const void* data, size_t n) {
        const auto* p = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < n; ++i) h_ = (h_ ^ p[i]) * 1099511628211ull;
    }
    // Hashes the object's raw bytes, so T must have no padding: stray padding bytes would give
    // equal values different hashes. Structs are therefore fed in field by field.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    // The length goes first, so that "ab" then "c" hashes differently from "a" then "bc".
    void Text(const std::string& s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Color(const platform::Color& c) {
        for (float f : {c.r, c.g, c.b, c.a}) Value(f);
    }
    uint64_t value() const { return h_; }

private:
    uint64_t h_ = 14695981039346656037ull;
};

// The checksum of a file's pixels: four multiply-xor lanes over 64-bit words,
// fast enough that checking a file costs a small part of reading it.
uint64_t Checksum(const uint8_t* data, size_t n) {
    // The last lane starts from the length, so it takes part in the sum even when the bytes agree.
    std::array<uint64_t, 4> lane = {0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, n};
    size_t i = 0;
    // 100 bytes take three rounds here (96 bytes); the last 4 go through the byte loop below.
    for (; i + 32 <= n; i += 32)
        for (size_t k = 0; k < 4; ++k) {
            uint64_t w;
            std::memcpy(&w, data + i + 8 * k, 8);
            lane[k] = (lane[k] ^ w) * 0xFF51AFD7ED558CCDull;
            // A multiplication carries changes only towards the high bits; this brings them back
            // down.
            lane[k] ^= lane[k] >> 29;
        }
    // The different shifts keep lanes with equal values from cancelling out.
    uint64_t h = lane[0] ^ (lane[1] << 1) ^ (lane[2] << 2) ^ (lane[3] << 3);
    for (; i < n; ++i) h = (h ^ data[i]) * 1099511628211ull;
    return h ^ (h >> 31);
}

// The program's build identity (its GNU build id, in hex); empty where the
// program carries none, which turns the cache off.
std::string BuildIdentity() {
    std::string id;
#if defined(__linux__)
    // A nonzero return ends the iteration, so the callback sees one object whether or not it finds
    // the id.
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* out) {
            // The first object listed is the program itself.
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& ph = info->dlpi_phdr[i];
                if (ph.p_type != PT_NOTE) continue;
                const auto* p = reinterpret_cast<const uint8_t*>(info->dlpi_addr + ph.p_vaddr);
                const auto* end = p + ph.p_memsz;
                while (p + sizeof(ElfW(Nhdr)) <= end) {
                    const auto* note = reinterpret_cast<const ElfW(Nhdr)*>(p);
                    const uint8_t* name = p + sizeof(ElfW(Nhdr));
                    // Name and descriptor are each padded to a multiple of 4: a size of 5 takes 8
                    // bytes.
                    const uint8_t* desc = name + ((note->n_namesz + 3) & ~3u);
                    // The size of 4 counts the terminating zero of "GNU", which memcmp compares
                    // too.
                    if (note->n_type == NT_GNU_BUILD_ID && note->n_namesz == 4 && std::memcmp(name, "GNU", 4) == 0) {
                        static const char kHex[] = "0123456789abcdef";
                        auto& text = *static_cast<std::string*>(out);
                        for (uint32_t k = 0; k < note->n_descsz; ++k)
                            text += {kHex[desc[k] >> 4], kHex[desc[k] & 15]};
                        return 1;
                    }
                    p = desc + ((note->n_descsz + 3) & ~3u);
                }
            }
            return 1;
        },
        &id);
#endif
    return id;
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace

// Each early return leaves `folder_` empty, which Get takes as "no cache".
PictureDiskCache::PictureDiskCache(std::string folder, std::string fontIdentity) {
    const std::string build = BuildIdentity();
    if (folder.empty() || build.empty()) return;
    std::error_code ec;
    fs::create_directories(fs::path(folder) / build, ec);
    if (ec) return;
    // Only this build's pictures are kept: the folders of other builds go.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool isBuild = !name.empty() && name.find_first_not_of("0123456789abcdef") == std::string::npos;
        // A separate error code: a failed removal must not end the loop, which stops on `ec`.
        std::error_code ignored;
        if (isBuild && name != build && it->is_directory(ignored)) fs::remove_all(it->path(), ignored);
    }
    folder_ = (fs::path(folder) / build).string();
    Fnv salt;
    salt.Text(build);
    salt.Text(fontIdentity);
    salt_ = salt.value();
}

// Every field that affects the pixels must be hashed here; one left out would let a changed
// picture find its old file.
uint64_t PictureDiskCache::Fingerprint(const Picture& picture, int width, int height) const {
    Fnv f;
    f.Value(salt_);
    f.Value(width);
    f.Value(height);
    f.Value(picture.width());
    f.Value(picture.height());
    for (const Shape& s : picture.shapes()) {
        f.Value(s.kind);
        for (float v : {s.x, s.y, s.w, s.h, s.radius}) f.Value(v);
        // The count marks where the points end and the text begins.
        f.Value(s.points.size());
        for (const Point2& p : s.points) {
            f.Value(p.x);
            f.Value(p.y);
        }
        f.Text(s.text);
        f.Value(s.bold);
        f.Color(s.paint.color);
        f.Color(s.paint.color2);
        f.Value(s.paint.gradient);
        f.Color(s.paint.stroke);
        f.Value(s.paint.strokeWidth);
    }
    return f.value();
}

Pixmap PictureDiskCache::Get(const Picture& picture, int width, int height, const PictureRasterizer& rasterizer) {
    if (folder_.empty()) {
        ++rasterised_;
        return rasterizer.Rasterize(picture, width, height);
    }
    const uint64_t fingerprint = Fingerprint(picture, width, height);
    char name[32];
    // 16 digits, 5 characters of suffix and the terminator: 22 of the 32 bytes.
    std::snprintf(name, sizeof name, "%016llx.rgba", static_cast<unsigned long long>(fingerprint));
    const std::string file = folder_ + "/" + name;
    Pixmap pixels;
    if (Read(file, fingerprint, width, height, pixels)) {
        ++reads_;
        return pixels;
    }
    // Replaces whatever a failed Read left in `pixels`.
    pixels = rasterizer.Rasterize(picture, width, height);
    ++rasterised_;
    Write(file, fingerprint, pixels);
    return pixels;
}

bool PictureDiskCache::Read(const std::string& file, uint64_t fingerprint, int width, int height, Pixmap& out) const {
    const File f(std::fopen(file.c_str(), "rb"));
    if (!f) return false;
    uint8_t header[kHeaderBytes];
    if (std::fread(header, 1, sizeof header, f.get()) != sizeof header || std::memcmp(header, kMagic, 8) != 0) return false;
    uint64_t storedFingerprint, checksum;
    uint32_t w, h;
    std::memcpy(&storedFingerprint, header + 8, 8);
    std::memcpy(&w, header + 16, 4);
    std::memcpy(&h, header + 20, 4);
    std::memcpy(&checksum, header + 24, 8);
    // Checked before the resize, so the buffer's size comes from the request and not from the
    // file.
    if (storedFingerprint != fingerprint || w != static_cast<uint32_t>(width) || h != static_cast<uint32_t>(height))
        return false;
    out.width = width;
    out.height = height;
    // Widened before multiplying, so that the product is not computed in int.
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    // Exactly the pixels, and nothing after them.
    if (std::fread(out.rgba.data(), 1, out.rgba.size(), f.get()) != out.rgba.size() || std::fgetc(f.get()) != EOF)
        return false;
    return Checksum(out.rgba.data(), out.rgba.size()) == checksum;
}

void PictureDiskCache::Write(const std::string& file, uint64_t fingerprint, const Pixmap& pixels) const {
    // The process id keeps two running copies from writing into the same temporary file; staying
    // in the same folder lets the rename replace the target in one step.
    const std::string temporary = file + ".tmp-" + std::to_string(getpid());
    // Declared outside the block, whose end closes the file before it is renamed.
    bool ok;
    {
        const File f(std::fopen(temporary.c_str(), "wb"));
        if (!f) return;
        uint8_t header[kHeaderBytes];
        const uint32_t w = static_cast<uint32_t>(pixels.width), h = static_cast<uint32_t>(pixels.height);
        const uint64_t checksum = Checksum(pixels.rgba.data(), pixels.rgba.size());
        std::memcpy(header, kMagic, 8);
        std::memcpy(header + 8, &fingerprint, 8);
        std::memcpy(header + 16, &w, 4);
        std::memcpy(header + 20, &h, 4);
        std::memcpy(header + 24, &checksum, 8);
        ok = std::fwrite(header, 1, sizeof header, f.get()) == sizeof header &&
             std::fwrite(pixels.rgba.data(), 1, pixels.rgba.size(), f.get()) == pixels.rgba.size();
        // fwrite may only have filled the buffer, so a full disk can first show here. The flush
        // stands first so that it runs even after a failed write.
        ok = std::fflush(f.get()) == 0 && ok;
    }
    std::error_code ec;
    if (ok) fs::rename(temporary, file, ec);
    if (!ok || ec) fs::remove(temporary, ec);
}

}  // namespace platform
