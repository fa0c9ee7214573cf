// Writes small AVI (RIFF) clips of the kind the About window plays: one
// video stream, uncompressed 8-bit or 24-bit frames or RLE8 frames. Used by
// the build-time generator of "vt.dat" and by the tests of the clip reader.
// Header only, standard C++ only.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace kestrune::clipwriter {

using Bytes = std::vector<std::uint8_t>;
using Rgb = std::array<std::uint8_t, 3>;

inline constexpr std::uint32_t CompressionRgb = 0;
inline constexpr std::uint32_t CompressionRle8 = 1;

// Nothing here is cross-checked: WriteAvi copies frames byte for byte, so the caller must encode
// them to match width, height, bitCount and compression. Frames from EncodeUncompressed with
// topDown need a negative height here, although that function itself takes the positive row count.
struct ClipSpec {
    std::int32_t width = 0;
    std::int32_t height = 0; // stored as given: positive means bottom-up rows
    std::uint16_t bitCount = 8;
    std::uint32_t compression = CompressionRgb;
    std::vector<Rgb> palette; // 8-bit clips only
    std::uint32_t microSecPerFrame = 66667;
    std::vector<Bytes> frames; // encoded frame data, one chunk each
    bool writeIndex = true;
};

// Keeps the low 16 bits only, low byte first; wider arguments lose their upper half without
// notice.
inline void Put16(Bytes& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// RIFF numbers are little-endian, so 0x12345678 goes out as 78 56 34 12 whatever the host's byte
// order.
inline void Put32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

// Exactly four bytes go out: a shorter id is padded with spaces and a longer one is cut, which
// keeps the fields after it aligned.
inline void PutFourCC(Bytes& out, std::string_view id) {
    for (std::size_t i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(i < id.size() ? id[i] : ' '));
}

// Overwrites four bytes already in the buffer and never grows it, so at + 4 must not exceed
// out.size().
inline void Patch32(Bytes& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Opens a chunk (or a LIST/RIFF with its type) and returns where its size goes.
inline std::size_t BeginChunk(Bytes& out, std::string_view id, std::string_view listType = {}) {
    PutFourCC(out, id);
    // An offset rather than a pointer, because later push_back calls may move the buffer.
    const std::size_t sizeAt = out.size();
    // Placeholder that EndChunk fills in once the length is known. The list type written after it
    // counts towards that length.
    Put32(out, 0);
    if (!listType.empty()) PutFourCC(out, listType);
    return sizeAt;
}

// Chunks nest, so close them in reverse order of opening: the size is measured up to the current
// end of the buffer. The pad byte is added after the size is patched, so a 5-byte payload records
// 5 but occupies 6. An enclosing chunk closed later does count that pad byte.
inline void EndChunk(Bytes& out, std::size_t sizeAt) {
    Patch32(out, sizeAt, static_cast<std::uint32_t>(out.size() - sizeAt - 4));
    if (out.size() % 2 != 0) out.push_back(0);
}

inline std::uint32_t RowStride(std::int32_t width, std::uint16_t bitCount) {
    // Rounds the row's bits up to whole 32-bit words, as DIB rows require. At 8 bits a width of 89
    // gives (712 + 31) / 32 = 23 words, or 92 bytes; at 24 bits a width of 5 gives 151 / 32 = 4
    // words, or 16 bytes.
    return ((static_cast<std::uint32_t>(width) * bitCount + 31) / 32) * 4;
}

inline Bytes WriteAvi(const ClipSpec& layout) {
    const bool palettised = layout.bitCount == 8;
    const std::uint32_t absHeight = static_cast<std::uint32_t>(layout.height < 0 ? -layout.height : layout.height);
    // Longest frame payload without its pad byte, written to both headers as the suggested read
    // buffer size; it stays 0 when there are no frames.
    std::uint32_t largest = 0;
    for (const Bytes& f : layout.frames) largest = std::max(largest, static_cast<std::uint32_t>(f.size()));

    Bytes out;
    const std::size_t riff = BeginChunk(out, "RIFF", "AVI ");
    const std::size_t hdrl = BeginChunk(out, "LIST", "hdrl");

    const std::size_t avih = BeginChunk(out, "avih");
    Put32(out, layout.microSecPerFrame);
    Put32(out, 0);                              // max bytes per second
    Put32(out, 0);                              // padding granularity
    Put32(out, layout.writeIndex ? 0x10u : 0u); // has index
    Put32(out, static_cast<std::uint32_t>(layout.frames.size()));
    Put32(out, 0); // initial frames
    Put32(out, 1); // streams
    Put32(out, largest);
    Put32(out, static_cast<std::uint32_t>(layout.width));
    Put32(out, absHeight);
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    EndChunk(out, avih);

    const std::size_t strl = BeginChunk(out, "LIST", "strl");
    const std::size_t strh = BeginChunk(out, "strh");
    PutFourCC(out, "vids");
    if (layout.compression == CompressionRle8)
        PutFourCC(out, "mrle");
    else
        PutFourCC(out, "DIB ");
    Put32(out, 0);                       // flags
    Put16(out, 0);                       // priority
    Put16(out, 0);                       // language
    Put32(out, 0);                       // initial frames
    Put32(out, layout.microSecPerFrame); // scale
    // With the default 66667 microseconds per frame this is 1000000 / 66667, about 15 frames per
    // second.
    Put32(out, 1000000);                 // rate: frames per second = rate / scale
    Put32(out, 0);                       // start
    Put32(out, static_cast<std::uint32_t>(layout.frames.size()));
    Put32(out, largest);
    Put32(out, 0xFFFFFFFFu); // quality
    Put32(out, 0);           // sample size
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, static_cast<std::uint32_t>(layout.width));
    Put16(out, absHeight);
    EndChunk(out, strh);

    const std::size_t strf = BeginChunk(out, "strf");
    Put32(out, 40);
    Put32(out, static_cast<std::uint32_t>(layout.width));
    // The sign survives the cast as two's complement, so -57 is stored as 0xFFFFFFC7 and still
    // marks top-down rows. The other headers take absHeight instead.
    Put32(out, static_cast<std::uint32_t>(layout.height));
    Put16(out, 1);
    Put16(out, layout.bitCount);
    Put32(out, layout.compression);
    // Size of one uncompressed frame, row padding included: an 89 x 57 clip at 8 bits gives 92 *
    // 57 = 5244.
    Put32(out, RowStride(layout.width, layout.bitCount) * absHeight);
    Put32(out, 0);
    Put32(out, 0);
    // Must equal the number of palette entries that follow, since a reader uses it to find where
    // the colours end.
    Put32(out, palettised ? static_cast<std::uint32_t>(layout.palette.size()) : 0u);
    Put32(out, 0);
    if (palettised) {
        // DIB palette entries are stored blue, green, red and a zero byte, the reverse of Rgb.
        for (const Rgb& c : layout.palette) {
            out.push_back(c[2]);
            out.push_back(c[1]);
            out.push_back(c[0]);
            out.push_back(0);
        }
    }
    EndChunk(out, strf);
    EndChunk(out, strl);
    EndChunk(out, hdrl);

    const std::size_t movi = BeginChunk(out, "LIST", "movi");
    // movi is the offset of the size field, and the list type sits four bytes after it.
    const std::size_t moviStart = movi + 4; // the "movi" type, which index offsets count from
    std::vector<std::pair<std::uint32_t, std::uint32_t>> index;
    // The suffix tells readers the kind of frame: "dc" for compressed, "db" for uncompressed. The
    // index entries must repeat the same id.
    const std::string_view frameId = layout.compression == CompressionRle8 ? "00dc" : "00db";
    for (const Bytes& f : layout.frames) {
        // Taken before BeginChunk so that the offset points at the frame's id, not its data. The
        // first frame therefore gets offset 4, just past the "movi" type. The size leaves out any
        // pad byte.
        index.emplace_back(static_cast<std::uint32_t>(out.size() - moviStart), static_cast<std::uint32_t>(f.size()));
        const std::size_t chunk = BeginChunk(out, frameId);
        out.insert(out.end(), f.begin(), f.end());
        EndChunk(out, chunk);
    }
    EndChunk(out, movi);

    if (layout.writeIndex) {
        const std::size_t idx1 = BeginChunk(out, "idx1");
        for (const auto& [offset, size] : index) {
            PutFourCC(out, frameId);
            // Set on every entry, so each frame supplied must decode without the one before it.
            Put32(out, 0x10); // key frame
            Put32(out, offset);
            Put32(out, size);
        }
        EndChunk(out, idx1);
    }
    EndChunk(out, riff);
    return out;
}

// Uncompressed frame data from pixels given top row first: 8-bit indexes,
// or 24-bit as R, G, B triples. Rows are written bottom-up unless topDown.
inline Bytes EncodeUncompressed(const Bytes& pixels, std::int32_t width, std::int32_t height, std::uint16_t bitCount,
                                bool topDown = false) {
    const std::uint32_t stride = RowStride(width, bitCount);
    const std::size_t bytesPerPixel = bitCount / 8;
    // Zero filling supplies the padding at the end of each row, which the loops below never touch.
    Bytes out(stride * static_cast<std::uint32_t>(height), 0);
    for (std::int32_t y = 0; y < height; ++y) {
        // With height 57, source row 0 lands in stored row 56 when rows go bottom-up.
        const std::int32_t row = topDown ? y : height - 1 - y;
        for (std::int32_t x = 0; x < width; ++x) {
            const std::size_t src =
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
                bytesPerPixel;
            const std::size_t dst =
                static_cast<std::size_t>(row) * stride + static_cast<std::size_t>(x) * bytesPerPixel;
            if (bytesPerPixel == 1) {
                out[dst] = pixels[src];
            } else {
                // 24-bit DIB pixels are stored blue first, so red and blue change places.
                out[dst] = pixels[src + 2];
                out[dst + 1] = pixels[src + 1];
                out[dst + 2] = pixels[src];
            }
        }
    }
    return out;
}

// A complete RLE8 key frame from 8-bit indexes given top row first.
inline Bytes EncodeRle8(const Bytes& pixels, std::int32_t width, std::int32_t height) {
    Bytes out;
    // RLE8 data runs from the bottom row up, so a clip holding these frames needs a positive
    // height.
    for (std::int32_t y = height - 1; y >= 0; --y) {
        const std::uint8_t* row = pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        std::int32_t x = 0;
        while (x < width) {
            std::int32_t run = 1;
            while (x + run < width && run < 255 && row[x + run] == row[x]) ++run;
            // A run that reaches the end of the row is written as a run even if it is only one or
            // two long. Otherwise a short run is left to the gathering below, where it can share
            // one literal block with its neighbours.
            if (run >= 3 || x + run >= width) {
                out.push_back(static_cast<std::uint8_t>(run));
                out.push_back(row[x]);
                x += run;
                continue;
            }
            // Gather differing bytes until a run of three begins.
            std::int32_t n = 0;
            // At least one byte is always gathered, because a run of three at x was already taken
            // above; so the outer loop always advances. The row 5 5 5 7 8 9 9 becomes 03 05, then
            // 00 04 07 08 09 09.
            while (x + n < width && n < 255) {
                if (x + n + 2 < width && row[x + n] == row[x + n + 1] && row[x + n] == row[x + n + 2]) break;
                ++n;
            }
            // After a zero byte, the counts 0, 1 and 2 mean end of line, end of bitmap and a move,
            // so literal blocks start at three. One or two bytes go out as runs of length one
            // instead.
            if (n < 3) {
                for (std::int32_t i = 0; i < n; ++i) {
                    out.push_back(1);
                    out.push_back(row[x + i]);
                }
            } else {
                out.push_back(0);
                out.push_back(static_cast<std::uint8_t>(n));
                out.insert(out.end(), row + x, row + x + n);
                // Literal blocks must fill whole 16-bit words; the pad byte is not included in n.
                if (n % 2 != 0) out.push_back(0);
            }
            x += n;
        }
        // Row 0 is the last one written and is closed by the end-of-bitmap code 00 01 below
        // instead of an end-of-line code.
        if (y > 0) {
            out.push_back(0);
            out.push_back(0);
        }
    }
    out.push_back(0);
    out.push_back(1);
    return out;
}

// The About window's clip: a gold ring with a red chevron spinning about its
// upright axis, 29 frames of 89 x 57 in RLE8. Frames 2 to 29 make one full
// turn, so the loop the window plays has no jump.
inline constexpr std::int32_t VantorClipWidth = 89;
inline constexpr std::int32_t VantorClipHeight = 57;
inline constexpr int VantorClipFrames = 29;

inline Bytes MakeVantorClip() {
    constexpr double Pi = 3.14159265358979323846;
    const Rgb background{0xEF, 0xEF, 0xEF};
    // Four inks, each with a 16-step ramp from the background for smooth edges.
    const std::array<Rgb, 4> inks{Rgb{0xD8, 0xA8, 0x20}, Rgb{0x9C, 0x78, 0x18}, Rgb{0xC0, 0x18, 0x18},
                                  Rgb{0x80, 0x10, 0x10}};
    constexpr int Levels = 16;

    ClipSpec layout;
    layout.width = VantorClipWidth;
    layout.height = VantorClipHeight;
    layout.bitCount = 8;
    layout.compression = CompressionRle8;
    layout.microSecPerFrame = 1000000 / 15;
    layout.palette.push_back(background);
    for (const Rgb& ink : inks) {
        // Entry 0 is the background, and ink k at a given level sits at 1 + 16 * k + (level - 1),
        // 65 entries in all. The index arithmetic further down relies on this layout. Level 16 is
        // the pure ink; level 8 of the first ink has red (239 * 8 + 216 * 8) / 16 = 227.
        for (int level = 1; level <= Levels; ++level) {
            Rgb c{};
            for (std::size_t i = 0; i < 3; ++i)
                c[i] = static_cast<std::uint8_t>((background[i] * (Levels - level) + ink[i] * level) / Levels);
            layout.palette.push_back(c);
        }
    }

    const double cx = (VantorClipWidth - 1) / 2.0;
    const double cy = (VantorClipHeight - 1) / 2.0;
    auto segmentDistance = [](double px, double py, double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay;
        double t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy);
        // Clamping measures to the nearest end point beyond the segment's ends, which gives the
        // strokes round caps. The two ends must differ, or the division above is by zero.
        t = std::clamp(t, 0.0, 1.0);
        const double ex = ax + t * dx - px, ey = ay + t * dy - py;
        return std::sqrt(ex * ex + ey * ey);
    };

    for (int frame = 1; frame <= VantorClipFrames; ++frame) {
        // Frame 2 faces front at angle 0 and frame 16 is half a turn on. Frame 1 stands one step
        // before frame 2, the same pose as frame 29.
        const double angle = 2.0 * Pi * (frame - 2) / 28.0;
        const double c = std::cos(angle);
        const bool front = c >= 0.0;
        // The lower limit keeps the division by squeeze finite and leaves a thin sliver visible
        // when the ring is edge-on.
        const double squeeze = std::max(std::abs(c), 0.06);
        Bytes pixels(static_cast<std::size_t>(VantorClipWidth * VantorClipHeight), 0);
        for (std::int32_t y = 0; y < VantorClipHeight; ++y) {
            for (std::int32_t x = 0; x < VantorClipWidth; ++x) {
                int ring = 0, chevron = 0;
                for (int sy = 0; sy < 4; ++sy) {
                    for (int sx = 0; sx < 4; ++sx) {
                        const double px = x + (sx + 0.5) / 4.0 - 0.5 - cx;
                        const double py = y + (sy + 0.5) / 4.0 - 0.5 - cy;
                        // Dividing by squeeze undoes the foreshortening, so the shapes are tested
                        // at full size while appearing narrower on screen.
                        const double u = px / squeeze;
                        const double r = std::sqrt(u * u + py * py);
                        if (r >= 20.0 && r <= 26.0)
                            ++ring;
                        else if (segmentDistance(u, py, -11.0, -11.0, 0.0, 12.0) <= 3.0 ||
                                 segmentDistance(u, py, 11.0, -11.0, 0.0, 12.0) <= 3.0)
                            ++chevron;
                    }
                }
                std::uint8_t index = 0;
                // Counts run up to 16 samples, so each doubles as a ramp level: 9 ring samples in
                // a front frame give index 1 + 0 + 8 = 9. When a pixel touches both shapes the one
                // with more samples wins, and a tie goes to the ring.
                if (ring >= chevron && ring > 0)
                    index = static_cast<std::uint8_t>(1 + (front ? 0 : 1) * Levels + (ring - 1));
                else if (chevron > 0)
                    index = static_cast<std::uint8_t>(1 + (front ? 2 : 3) * Levels + (chevron - 1));
                pixels[static_cast<std::size_t>(y * VantorClipWidth + x)] = index;
            }
        }
        layout.frames.push_back(EncodeRle8(pixels, VantorClipWidth, VantorClipHeight));
    }
    return WriteAvi(layout);
}

} // namespace kestrune::clipwriter
