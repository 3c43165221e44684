/*
 * Converts between PNG data and bottom-up pixel arrays, in memory or through files. Decode checks
 * the signature, sets up libpng with limits and callbacks, and lets ReadImage expand the image to
 * RGBA8; both encoders share EncodeRows and WriteImage. PNG stores its rows top-down, so both
 * directions flip the image through row pointers instead of moving pixels. libpng failures jump
 * back to the setjmp in ReadImage or WriteImage and come out as a false result with a message in
 * ErrorState. The save functions encode fully in memory before they touch the disk.
 */
#include "engine/gfx/Png.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <unistd.h>
#include <fcntl.h>

#include "engine/core/Guard.h"
#include "engine/core/Log.h"

namespace engine::png {
namespace {

// libpng reports errors by longjmp; everything a jump could skip lives in the callers, so the
// functions holding a setjmp own no object with a destructor.
struct ErrorState {
    // Stays empty until OnError runs, which lets Decode tell whether there is a message to pass
    // on.
    char message[200] = "";
};

// libpng requires that an error handler never returns. The text is copied first, because msg may
// point into a stack frame that the jump discards; longer messages are cut to fit.
void OnError(png_structp png, png_const_charp msg) {
    auto* err = static_cast<ErrorState*>(png_get_error_ptr(png));
    std::snprintf(err->message, sizeof err->message, "%s", msg ? msg : "unknown error");
    png_longjmp(png, 1);
}

// Passing a handler that does nothing keeps libpng from printing warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

// The library's memory comes from the same place as ours, so it is counted and limited alike.
png_voidp Allocate(png_structp, png_alloc_size_t n) { return ::operator new(n, std::nothrow); }
// Pairs with the operator new in Allocate; free() would not match it.
void Release(png_structp, png_voidp p) { ::operator delete(p); }

// A cursor over the caller's bytes, which are not copied and must outlive the decode. pos never
// exceeds size.
struct ReadSource {
    const uint8_t* data;
    size_t size;
    size_t pos;
};

void ReadBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* src = static_cast<ReadSource*>(png_get_io_ptr(png));
    // Comparing with the remaining bytes avoids pos + n, which could wrap around for a huge n.
    if (src->size - src->pos < n) png_error(png, "file is truncated");
    std::memcpy(out, src->data + src->pos, n);
    src->pos += n;
}

// Lives in Decode's frame, so whatever was filled in before a jump or an exception can still be
// used for the error text.
struct ReadResult {
    png_uint_32 width = 0, height = 0;
    bool hasAlpha = false;
    const char* refused = nullptr;  // why the header alone ruled the file out
};

// The least the image data can unpack to: every pixel's bits, without the row filter bytes.
// Checked against what is left of the file, so a tiny file cannot make us allocate a huge image.
const char* RefuseFromHeader(png_structp png, png_infop info, const ReadResult& res, size_t bytesLeft,
                             int64_t maxPixels) {
    // Widened before multiplying. With sides limited to 2^24 the product is at most 2^48, and 64
    // bits per pixel bring it to 2^54, which still fits.
    const int64_t pixels = static_cast<int64_t>(res.width) * res.height;
    if (pixels > maxPixels) return "image too large";
    const int64_t bits = static_cast<int64_t>(png_get_channels(png, info)) * png_get_bit_depth(png, info);
    // Rounds up to whole bytes: a 100 x 100 image at 1 bit per pixel needs at least 10000 / 8 =
    // 1250 bytes.
    const int64_t leastUnpacked = (pixels * bits + 7) / 8;
    if (leastUnpacked > static_cast<int64_t>(bytesLeft) * MaxDeflateRatio + 258) return "file too small for an image";
    return nullptr;
}

// Reads the header, sets up the expansion to RGBA8 and decodes straight into the bottom-up rows.
bool ReadImage(png_structp png, png_infop info, const ReadSource& src, std::vector<Color32>& pixels,
               std::vector<png_bytep>& rows, ReadResult& res, int64_t maxPixels) {
    // Returns 0 when first called; a later png_error lands here again with a nonzero value. The
    // jump needs this frame to be alive, so the libpng calls that follow must stay in this
    // function.
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &res.width, &res.height, &depth, &colorType, &interlace, nullptr, nullptr);
    // Has to come before the resize below, which allocates by the size the header claims. src.pos
    // has already moved past the chunks read so far, so only the remaining bytes are counted.
    if ((res.refused = RefuseFromHeader(png, info, res, src.size - src.pos, maxPixels))) return false;
    // A tRNS chunk counts as alpha too, so a palette or plain RGB image with transparency is
    // reported as having it.
    res.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;

    // From here to the update, each input form is brought to four 8-bit channels: palettes become
    // RGB, low-depth gray is widened to 8 bits, tRNS becomes alpha, 16 bits are scaled to 8, and
    // gray is spread over three channels.
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Images without alpha get a fourth byte of 255, so they decode as opaque.
    if (!res.hasAlpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    if (interlace != PNG_INTERLACE_NONE) png_set_interlace_handling(png);
    // Applies the transformations to info; before this call png_get_rowbytes would still describe
    // the rows as stored in the file.
    png_read_update_info(png, info);
    // The row pointers below assume 4 bytes per pixel. A wider row would make libpng write past
    // its slot in pixels.
    if (png_get_rowbytes(png, info) != static_cast<size_t>(res.width) * 4)
        png_error(png, "unexpected row layout after expansion");

    // May throw std::bad_alloc, which Decode catches. The row pointers are taken afterwards, since
    // resizing would invalidate them.
    pixels.resize(static_cast<size_t>(res.width) * res.height);
    rows.resize(res.height);
    // File row 0 is the top and goes into the last row of pixels: with height 3, rows 0, 1, 2 land
    // in 2, 1, 0.
    for (png_uint_32 r = 0; r < res.height; ++r)
        rows[r] = reinterpret_cast<png_bytep>(&pixels[static_cast<size_t>(res.height - 1 - r) * res.width]);
    png_read_image(png, rows.data());
    // Whatever follows the image data (text, IEND) is not needed; a file cut after it still reads.
    return true;
}

struct WriteSink {
    std::vector<uint8_t>* out;
};

// Appends to the vector as libpng hands over compressed data. Growing the vector may throw, so the
// exception is first turned into a flag.
void WriteBytes(png_structp png, png_bytep data, png_size_t n) {
    auto* sink = static_cast<WriteSink*>(png_get_io_ptr(png));
    // Never let an exception cross libpng's C frames; png_error jumps, so nothing caught may be
    // alive when it is called.
    const bool failed = static_cast<bool>(Capture([&] { sink->out->insert(sink->out->end(), data, data + n); }));
    if (failed) png_error(png, "out of memory");
}

// Needed although it does nothing: given a null flush function, libpng falls back to one that
// treats the io pointer as a FILE.
void FlushNothing(png_structp) {}

// The channels written to the file. Rgb and Rgba both read 4 bytes per pixel from memory, Gray
// reads 1.
enum class Layout { Rgb, Rgba, Gray };

bool WriteImage(png_structp png, png_infop info, int width, int height, Layout layout, int level,
                std::vector<png_bytep>& rows, WriteSink& sink) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &sink, WriteBytes, FlushNothing);
    int type = layout == Layout::Gray ? PNG_COLOR_TYPE_GRAY
               : layout == Layout::Rgba ? PNG_COLOR_TYPE_RGB_ALPHA
                                        : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, type,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, level);
    png_set_compression_buffer_size(png, 256 * 1024);
    // Gray rows let libpng pick among all the filters row by row; colour rows use Sub alone, which
    // takes less time to choose.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, layout == Layout::Gray ? PNG_ALL_FILTERS : PNG_FILTER_SUB);
    png_write_info(png, info);
    if (layout == Layout::Rgb) png_set_filler(png, 0, PNG_FILLER_AFTER);  // drops the fourth byte of each pixel
    png_write_image(png, rows.data());
    png_write_end(png, info);
    return true;
}

}  // namespace

// On failure the sizes are 0, the pixels are empty and error holds a reason. Outputs are reset
// first, so nothing from an earlier call survives.
bool Decode(const uint8_t* data, size_t size, int& width, int& height, std::vector<Color32>& pixelsBottomUp,
            std::string& error, bool& hasAlpha, int64_t maxPixels) {
    width = height = 0;
    hasAlpha = false;
    pixelsBottomUp.clear();
    error.clear();
    // The size test comes before png_sig_cmp, which reads 8 bytes.
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        error = "not a PNG file";
        return false;
    }
    ErrorState err;
    png_structp png =
        png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &err, OnError, OnWarning, nullptr, Allocate, Release);
    if (!png) {
        error = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        error = "out of memory";
        return false;
    }
    // Caps each side at 16777216, so the casts to int at the end cannot overflow.
    png_set_user_limits(png, 1u << 24, 1u << 24);
    // The chunks whose buffers follow their length field are skipped unread: we use none of them,
    // and a length claiming gigabytes would otherwise be allocated before the file runs out.
    static constexpr png_byte Skipped[] = {'t', 'E', 'X', 't', 0, 'z', 'T', 'X', 't', 0, 'i', 'T', 'X', 't', 0,
                                           'i', 'C', 'C', 'P', 0, 's', 'P', 'L', 'T', 0, 'e', 'X', 'I', 'f', 0,
                                           'p', 'C', 'A', 'L', 0, 's', 'C', 'A', 'L', 0};
    // Each entry is four letters and a zero byte, so 40 / 5 = 8 chunk names are passed.
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, Skipped, sizeof(Skipped) / 5);
    ReadSource src{data, size, 0};
    png_set_read_fn(png, &src, ReadBytes);

    std::vector<png_bytep> rows;
    ReadResult res;
    bool ok = false;
    // Failure arrives in two ways: false after a libpng error or a refused header, and bad_alloc
    // from the vectors. Both continue below, so the png structs are destroyed on either path.
    try {
        ok = ReadImage(png, info, src, pixelsBottomUp, rows, res, maxPixels);
        if (!ok) error = res.refused ? Str(res.refused, " (", res.width, " x ", res.height, ")") : err.message;
    } catch (const std::bad_alloc&) {
        error = Str("image too large to allocate (", res.width, " x ", res.height, ")");
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        // A decode that failed midway may have filled some rows. They are dropped, and
        // shrink_to_fit asks for the memory back, as clear() alone keeps it.
        pixelsBottomUp.clear();
        pixelsBottomUp.shrink_to_fit();
        if (error.empty()) error = "decoding failed";
        return false;
    }
    width = static_cast<int>(res.width);
    height = static_cast<int>(res.height);
    hasAlpha = res.hasAlpha;
    return true;
}

bool Decode(const uint8_t* data, size_t size, int& width, int& height, std::vector<Color32>& pixelsBottomUp,
            std::string& error) {
    bool hasAlpha = false;
    return Decode(data, size, width, height, pixelsBottomUp, error, hasAlpha);
}

namespace {
/// One encode, whatever the layout: rowAt(r) is the file's row r (top-down).
bool EncodeRows(int width, int height, Layout layout, int level, const std::function<png_bytep(int)>& rowAt,
                std::vector<uint8_t>& out) {
    ErrorState err;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &err, OnError, OnWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    bool ok = false;
    try {
        // rows stays in this frame, outside the one with the setjmp, so its destructor still runs
        // after a libpng error.
        std::vector<png_bytep> rows(static_cast<size_t>(height));
        for (int r = 0; r < height; ++r) rows[r] = rowAt(r);
        // Just a first capacity of one byte per pixel; WriteBytes lets the vector grow beyond it.
        out.reserve(static_cast<size_t>(width) * height);
        WriteSink sink{&out};
        ok = WriteImage(png, info, width, height, layout, level, rows, sink);
    } catch (const std::bad_alloc&) {
        // Covers the vectors allocated here; a failed append in WriteBytes arrives through OnError
        // instead.
        std::snprintf(err.message, sizeof err.message, "out of memory");
    }
    png_destroy_write_struct(&png, &info);
    if (!ok) {
        Log::Error(Str("PNG encode failed: ", err.message));
        // Output written before the failure is an incomplete PNG, so it is not left for the
        // caller.
        out.clear();
    }
    return ok;
}

bool ValidToEncode(const void* pixels, int width, int height) {
    // Multiplied as 64-bit, since 65536 x 65536 would overflow an int and could slip under the
    // limit.
    if (pixels && width > 0 && height > 0 && static_cast<int64_t>(width) * height <= MaxPixels) return true;
    Log::Error(Str("PNG encode: invalid image ", width, " x ", height));
    return false;
}
}  // namespace

bool Encode(const Color32* pixelsBottomUp, int width, int height, bool withAlpha, std::vector<uint8_t>& out,
            int level) {
    out.clear();
    if (!ValidToEncode(pixelsBottomUp, width, height)) return false;
    auto row = [&](int r) {
        // The const_cast is there because libpng takes non-const row pointers; while writing it
        // only reads the rows.
        return reinterpret_cast<png_bytep>(
            const_cast<Color32*>(pixelsBottomUp + static_cast<size_t>(height - 1 - r) * width));
    };
    // Levels above 6 are lowered to 6 for colour, while EncodeGray accepts up to 9.
    return EncodeRows(width, height, withAlpha ? Layout::Rgba : Layout::Rgb, std::clamp(level, 0, 6), row, out);
}

bool EncodeGray(const uint8_t* pixelsBottomUp, int width, int height, std::vector<uint8_t>& out, int level) {
    out.clear();
    if (!ValidToEncode(pixelsBottomUp, width, height)) return false;
    auto row = [&](int r) { return const_cast<png_bytep>(pixelsBottomUp + static_cast<size_t>(height - 1 - r) * width); };
    return EncodeRows(width, height, Layout::Gray, std::clamp(level, 0, 9), row, out);
}

bool LoadFile(const std::string& path, int& width, int& height, std::vector<Color32>& pixelsBottomUp,
              std::string& error, int64_t maxPixels) {
    width = height = 0;
    pixelsBottomUp.clear();
    // A folder opens like a file but throws on the first read.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "cannot open " + path;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot open " + path;
        return false;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Tells a read error from a normal end of file, which sets eof but not bad.
    if (in.bad()) {
        error = "cannot read " + path;
        return false;
    }
    bool hasAlpha = false;
    return Decode(bytes.data(), bytes.size(), width, height, pixelsBottomUp, error, hasAlpha, maxPixels);
}

namespace {
// Writes a temporary file beside the target and renames it over the target, so a reader sees
// either the old content or the complete new one. Being in the same directory keeps the rename
// within one file system, and the process id keeps two processes from sharing a temporary name.
bool WriteBytesAtomically(const std::string& path, const std::vector<uint8_t>& bytes, std::string& error) {
    std::string tmp = path + ".tmp" + std::to_string(::getpid());
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot create " + tmp;
        return false;
    }
    size_t done = 0;
    // write() may accept fewer bytes than asked, so the loop goes on from done; a result of 0 or
    // less ends it and is caught by the size check below.
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // The data is flushed before the rename; otherwise a crash could leave the final name pointing
    // at incomplete content.
    bool ok = done == bytes.size() && ::fsync(fd) == 0;
    // close() stands first so that it runs even when ok is already false.
    ok = ::close(fd) == 0 && ok;
    if (ok) ok = ::rename(tmp.c_str(), path.c_str()) == 0;
    if (!ok) {
        ::unlink(tmp.c_str());
        error = "cannot write " + path;
        return false;
    }
    // Syncing the directory makes the rename itself durable. Its result is ignored, as the file is
    // already in place. A bare "a.png" has an empty parent path, so "." is opened.
    std::string dir = std::filesystem::path(path).parent_path().string();
    int dfd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
    return true;
}

}  // namespace

bool SaveFile(const std::string& path, const Color32* pixelsBottomUp, int width, int height, bool withAlpha,
              std::string& error, int level) {
    std::vector<uint8_t> bytes;
    // A failed encode returns before any file is opened, leaving an existing file at path as it
    // was.
    if (!Encode(pixelsBottomUp, width, height, withAlpha, bytes, level)) {
        error = "encoding failed";
        return false;
    }
    return WriteBytesAtomically(path, bytes, error);
}

bool SaveGrayFile(const std::string& path, const uint8_t* pixelsBottomUp, int width, int height, std::string& error,
                  int level) {
    std::vector<uint8_t> bytes;
    if (!EncodeGray(pixelsBottomUp, width, height, bytes, level)) {
        error = "encoding failed";
        return false;
    }
    return WriteBytesAtomically(path, bytes, error);
}

}  // namespace engine::png
