/*
 * Turns the bytes of an AVI file into a list of full RGB32 images. ParseAviClip walks the chunks
 * with ForEachChunk: the top level for the hdrl and movi lists, then hdrl for the frame interval
 * and the format of the first video stream, and last movi, where each chunk of that stream adds
 * one frame. Palettised frames go through an index buffer that lives across frames, since an RLE8
 * frame may change only part of the picture. A frame that cannot be decoded gives up the whole
 * clip, not just that frame.
 */
#include "AviClip.h"

#include <algorithm>
#include <array>
#include <functional>

#include "RegularFile.h"

namespace kestrune {

namespace {

using Bytes = std::span<const std::uint8_t>;

// Puts the first character in the lowest byte, matching how Get32 reads an id from the file, so
// the two compare directly: "RIFF" gives 0x46464952.
constexpr std::uint32_t FourCC(const char (&id)[5]) {
    return static_cast<std::uint32_t>(static_cast<std::uint8_t>(id[0])) |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(id[1])) << 8 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(id[2])) << 16 |
           static_cast<std::uint32_t>(static_cast<std::uint8_t>(id[3])) << 24;
}

// Little-endian reads; the caller has checked that the bytes are there.
std::uint16_t Get16(Bytes b, std::size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }

std::uint32_t Get32(Bytes b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// A view of one chunk: data points into the bytes being parsed and is valid only as long as they
// are.
struct Chunk {
    std::uint32_t id = 0;
    std::uint32_t listType = 0; // for LIST chunks
    Bytes data;                 // for LIST chunks: the children, after the type
};

// Calls visit for every chunk of a chunk sequence. False when a chunk
// header or body does not fit, or when visit refuses a chunk.
bool ForEachChunk(Bytes seq, const std::function<bool(const Chunk&)>& visit) {
    std::size_t at = 0;
    // The step below can leave the position one past the end when the last pad byte is absent, so
    // this test must stay "less than" rather than "not equal".
    while (at < seq.size()) {
        if (seq.size() - at < 8) return false;
        Chunk chunk;
        chunk.id = Get32(seq, at);
        const std::uint32_t size = Get32(seq, at + 4);
        const std::size_t body = at + 8;
        // Compared with the bytes left instead of being added to body, so a huge size cannot wrap
        // around where size_t has 32 bits.
        if (size > seq.size() - body) return false;
        chunk.data = seq.subspan(body, size);
        if (chunk.id == FourCC("LIST") || chunk.id == FourCC("RIFF")) {
            if (size < 4) return false;
            // Only the view loses the four type bytes; size still counts them, which keeps the
            // step to the next chunk right.
            chunk.listType = Get32(chunk.data, 0);
            chunk.data = chunk.data.subspan(4);
        }
        if (!visit(chunk)) return false;
        // Chunks are padded to an even length; the last pad byte may be missing.
        at = body + size + (size & 1u);
    }
    return true;
}

struct VideoFormat {
    std::int32_t width = 0;
    std::int32_t height = 0; // rows as stored: positive is bottom-up
    std::uint16_t bitCount = 0;
    std::uint32_t compression = 0;
    std::array<QRgb, 256> palette{};
};

constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionRle8 = 1;

// Fills format from a bitmap header and the colour table behind it. On false, format may be partly
// filled and must not be used.
bool ReadFormat(Bytes strf, VideoFormat& format) {
    if (strf.size() < 40) return false;
    const std::uint32_t headerSize = Get32(strf, 0);
    if (headerSize < 40 || headerSize > strf.size()) return false;
    // Widened to 64 bits because the lowest 32-bit height has no positive counterpart in 32 bits
    // when its sign is removed below.
    const std::int64_t width = static_cast<std::int32_t>(Get32(strf, 4));
    const std::int64_t height = static_cast<std::int32_t>(Get32(strf, 8));
    // Entries the file does not supply stay black, so a pixel index beyond a short colour table
    // still finds a colour.
    format.palette.fill(qRgb(0, 0, 0));
    format.bitCount = Get16(strf, 14);
    format.compression = Get32(strf, 16);
    const std::int64_t absHeight = height < 0 ? -height : height;
    if (width < 1 || width > AviMaxDimension || absHeight < 1 || absHeight > AviMaxDimension) return false;
    format.width = static_cast<std::int32_t>(width);
    format.height = static_cast<std::int32_t>(height);

    const bool rgb8 = format.bitCount == 8 && format.compression == CompressionRgb;
    const bool rle8 = format.bitCount == 8 && format.compression == CompressionRle8;
    const bool rgb24 = format.bitCount == 24 && format.compression == CompressionRgb;
    if (!rgb8 && !rle8 && !rgb24) return false;
    if (rle8 && height < 0) // RLE bitmaps are bottom-up by definition
        return false;
    if (format.bitCount == 8) {
        const std::uint32_t used = Get32(strf, 32);
        // A count of zero stands for the full table, which then needs 256 * 4 = 1024 bytes after
        // the header.
        const std::uint32_t colours = used == 0 ? 256u : used;
        if (colours > 256u || static_cast<std::uint64_t>(colours) * 4u > strf.size() - headerSize) return false;
        for (std::uint32_t i = 0; i < colours; ++i) {
            const std::size_t at = headerSize + 4u * i;
            // Table entries are stored as blue, green, red and one unused byte.
            format.palette[i] = qRgb(strf[at + 2], strf[at + 1], strf[at]);
        }
    }
    return true;
}

// Stored rows are padded to whole 32-bit words: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32
// gives 4 words, so 16 bytes.
std::uint64_t RowStride(const VideoFormat& format) {
    return ((static_cast<std::uint64_t>(format.width) * format.bitCount + 31u) / 32u) * 4u;
}

// Decodes one RLE8 frame onto the indexes of the previous one, so delta
// frames keep what they do not touch. Indexes are stored top row first.
bool DecodeRle8(Bytes data, const VideoFormat& format, std::vector<std::uint8_t>& indexes) {
    const std::int64_t w = format.width;
    const std::int64_t h = format.height;
    std::int64_t x = 0;
    std::int64_t y = 0; // counted from the bottom row
    std::size_t at = 0;
    // Writes count pixels at the cursor and moves it right, refusing a run that would pass the end
    // of the row. The row is checked here and not where y advances, because an end-of-row code
    // after the top row leaves y at h.
    auto put = [&](std::int64_t count, auto valueAt) {
        if (y >= h || count > w - x) return false;
        const std::size_t row = static_cast<std::size_t>((h - 1 - y) * w);
        for (std::int64_t i = 0; i < count; ++i) indexes[row + static_cast<std::size_t>(x + i)] = valueAt(i);
        x += count;
        return true;
    };
    for (;;) {
        if (data.size() - at < 2) return false; // no end-of-bitmap marker
        const std::uint8_t first = data[at];
        const std::uint8_t second = data[at + 1];
        at += 2;
        // A nonzero first byte is a run: 3, 7 writes index 7 three times. After a zero the second
        // byte decides: 0 ends the row, 1 ends the frame, 2 moves the cursor, and 3 or more copies
        // that many literal indexes.
        if (first != 0) {
            if (!put(first, [second](std::int64_t) { return second; })) return false;
        } else if (second == 0) {
            x = 0;
            ++y;
        } else if (second == 1) {
            return true;
        } else if (second == 2) {
            if (data.size() - at < 2) return false;
            x += data[at];
            y += data[at + 1];
            at += 2;
            // The cursor may rest just past the last column or row, since the frame can end there;
            // put refuses to write at such a position.
            if (x > w || y > h) return false;
        } else {
            if (data.size() - at < second) return false;
            const std::size_t from = at;
            if (!put(second, [&data, from](std::int64_t i) { return data[from + static_cast<std::size_t>(i)]; }))
                return false;
            at += second;
            // Literal runs are padded to an even length, so 3 indexes take 4 bytes, and here the
            // pad byte must be present.
            if ((second & 1u) != 0) {
                if (at >= data.size()) return false;
                ++at;
            }
        }
    }
}

// Replaces every index, dropping the row padding. The sign of the height gives the row order: with
// height 4 the top row is stored row 3, with height -4 it is stored row 0.
bool DecodeUncompressed8(Bytes data, const VideoFormat& format, std::vector<std::uint8_t>& indexes) {
    const std::uint64_t stride = RowStride(format);
    const std::int64_t h = format.height < 0 ? -static_cast<std::int64_t>(format.height) : format.height;
    if (stride * static_cast<std::uint64_t>(h) > data.size()) return false;
    for (std::int64_t row = 0; row < h; ++row) {
        const std::int64_t stored = format.height < 0 ? row : h - 1 - row;
        const std::size_t src = static_cast<std::size_t>(static_cast<std::uint64_t>(stored) * stride);
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(src), format.width,
                    indexes.begin() + static_cast<std::ptrdiff_t>(row * format.width));
    }
    return true;
}

// Expects image to be Format_RGB32 with the format's width and absolute height. Pixels are stored
// as blue, green, red.
bool DecodeUncompressed24(Bytes data, const VideoFormat& format, QImage& image) {
    const std::uint64_t stride = RowStride(format);
    const std::int64_t h = format.height < 0 ? -static_cast<std::int64_t>(format.height) : format.height;
    if (stride * static_cast<std::uint64_t>(h) > data.size()) return false;
    for (std::int64_t row = 0; row < h; ++row) {
        const std::int64_t stored = format.height < 0 ? row : h - 1 - row;
        const std::size_t src = static_cast<std::size_t>(static_cast<std::uint64_t>(stored) * stride);
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(static_cast<int>(row)));
        for (std::int32_t x = 0; x < format.width; ++x) {
            const std::size_t p = src + 3u * static_cast<std::size_t>(x);
            line[x] = qRgb(data[p + 2], data[p + 1], data[p]);
        }
    }
    return true;
}

QImage IndexesToImage(const std::vector<std::uint8_t>& indexes, const VideoFormat& format, int height) {
    QImage image(format.width, height, QImage::Format_RGB32);
    for (int row = 0; row < height; ++row) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        const std::size_t base = static_cast<std::size_t>(row) * static_cast<std::size_t>(format.width);
        // A byte index cannot exceed the 256 palette entries, so it needs no check.
        for (int x = 0; x < format.width; ++x) line[x] = format.palette[indexes[base + static_cast<std::size_t>(x)]];
    }
    return image;
}

// The stream number of a frame chunk id such as "00dc" or "01db", or -1.
int FrameStream(std::uint32_t id) {
    const char c0 = static_cast<char>(id & 0xFF), c1 = static_cast<char>((id >> 8) & 0xFF);
    const char c2 = static_cast<char>((id >> 16) & 0xFF), c3 = static_cast<char>((id >> 24) & 0xFF);
    if (c0 < '0' || c0 > '9' || c1 < '0' || c1 > '9' || c2 != 'd' || (c3 != 'b' && c3 != 'c')) return -1;
    return (c0 - '0') * 10 + (c1 - '0');
}

} // namespace

std::optional<AviClip> ParseAviClip(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 12 || Get32(bytes, 0) != FourCC("RIFF") || Get32(bytes, 8) != FourCC("AVI "))
        return std::nullopt;
    const std::uint32_t riffSize = Get32(bytes, 4);
    if (riffSize < 4 || riffSize > bytes.size() - 8) return std::nullopt; // truncated
    // The RIFF size counts from the type at byte 8. A 1000-byte file may thus state at most 992,
    // which leaves 988 bytes of chunks from offset 12; bytes beyond the stated size are ignored.
    const Bytes body = bytes.subspan(12, riffSize - 4);

    std::optional<Bytes> hdrl, movi;
    if (!ForEachChunk(body, [&](const Chunk& c) {
            if (c.id == FourCC("LIST") && c.listType == FourCC("hdrl") && !hdrl)
                hdrl = c.data;
            else if (c.id == FourCC("LIST") && c.listType == FourCC("movi") && !movi)
                movi = c.data;
            return true;
        }))
        return std::nullopt;
    if (!hdrl || !movi) return std::nullopt;

    std::uint32_t microSecPerFrame = 0;
    std::uint32_t scale = 0, rate = 0;
    int streamNumber = -1;
    int strlCount = 0;
    VideoFormat format;
    bool formatRead = false;
    if (!ForEachChunk(*hdrl, [&](const Chunk& c) {
            if (c.id == FourCC("avih")) {
                if (c.data.size() < 56) return false;
                microSecPerFrame = Get32(c.data, 0);
            } else if (c.id == FourCC("LIST") && c.listType == FourCC("strl")) {
                // Streams of other kinds take a number too, because frame ids name a stream by its
                // position: with sound first and video second, the frames are "01db" or "01dc".
                const int number = strlCount++;
                if (streamNumber >= 0) return true;
                std::optional<Bytes> strh, strf;
                if (!ForEachChunk(c.data, [&](const Chunk& s) {
                        if (s.id == FourCC("strh") && !strh)
                            strh = s.data;
                        else if (s.id == FourCC("strf") && !strf)
                            strf = s.data;
                        return true;
                    }))
                    return false;
                // 28 bytes cover the scale at 20 and the rate at 24 that are read below.
                if (!strh || strh->size() < 28) return false;
                if (Get32(*strh, 0) != FourCC("vids")) return true;
                if (!strf || !ReadFormat(*strf, format)) return false;
                scale = Get32(*strh, 20);
                rate = Get32(*strh, 24);
                streamNumber = number;
                formatRead = true;
            }
            return true;
        }))
        return std::nullopt;
    if (!formatRead) return std::nullopt;

    std::int64_t intervalUs = microSecPerFrame;
    // The stream's own timing is used only when the main header gives no interval: scale 1 and
    // rate 25 make 40000 microseconds.
    if (intervalUs == 0 && scale != 0 && rate != 0) intervalUs = static_cast<std::int64_t>(scale) * 1000000 / rate;
    if (intervalUs <= 0) return std::nullopt;

    AviClip clip;
    clip.width = format.width;
    clip.height = format.height < 0 ? -format.height : format.height;
    // Rounds to the nearest millisecond, so 66667 becomes 67; the lower bound keeps an interval
    // under half a millisecond from becoming 0.
    clip.frameIntervalMs = static_cast<int>(std::clamp<std::int64_t>((intervalUs + 500) / 1000, 1, 10000));
    const std::int64_t frameBytes = static_cast<std::int64_t>(clip.width) * clip.height * 4;

    std::vector<std::uint8_t> indexes(static_cast<std::size_t>(clip.width) * static_cast<std::size_t>(clip.height), 0);
    QImage image(clip.width, clip.height, QImage::Format_RGB32);
    // Matches the all-zero index buffer, so an empty first chunk shows the same picture that a
    // first RLE8 delta frame builds on.
    image.fill(format.bitCount == 8 ? format.palette[0] : qRgb(0, 0, 0));

    // Declared before its body is assigned so that the lambda can hand itself to ForEachChunk for
    // a "rec " list.
    std::function<bool(const Chunk&)> visitFrame;
    int depth = 0;
    visitFrame = [&](const Chunk& c) {
        if (c.id == FourCC("LIST")) {
            // Frames may be grouped in "rec " lists; nothing deeper is expected.
            if (c.listType != FourCC("rec ") || depth > 0) return true;
            ++depth;
            const bool ok = ForEachChunk(c.data, visitFrame);
            --depth;
            return ok;
        }
        if (FrameStream(c.id) != streamNumber) return true;
        // Checked before decoding, so the caps bound the work as well as the result. A 320 by 240
        // frame counts 307200 bytes, so 218 of them fit in 64 MiB.
        if (clip.frameCount() >= AviMaxFrames || (clip.frameCount() + 1) * frameBytes > AviMaxDecodedBytes)
            return false;
        if (!c.data.empty()) { // an empty chunk repeats the previous frame
            bool ok = false;
            if (format.compression == CompressionRle8) {
                ok = DecodeRle8(c.data, format, indexes);
                if (ok) image = IndexesToImage(indexes, format, clip.height);
            } else if (format.bitCount == 8) {
                ok = DecodeUncompressed8(c.data, format, indexes);
                if (ok) image = IndexesToImage(indexes, format, clip.height);
            } else {
                // The frame just stored shares its pixels with image; writing into that image
                // would first copy pixels that are about to be overwritten.
                image = QImage(clip.width, clip.height, QImage::Format_RGB32);
                ok = DecodeUncompressed24(c.data, format, image);
            }
            // A failed RLE8 frame may leave indexes half written, but they are never shown because
            // the whole clip is dropped.
            if (!ok) return false;
        }
        // QImage shares pixels until one copy is written to, so a repeated frame costs little
        // memory, though it counts in full towards the cap.
        clip.frames.push_back(image);
        return true;
    };
    if (!ForEachChunk(*movi, visitFrame) || clip.frames.empty()) return std::nullopt;
    return clip;
}

std::optional<AviClip> LoadAviClip(const QString& path) {
    // A file may report a smaller size than it has (or grow), so the read
    // itself stops one byte past the cap.
    const std::optional<QByteArray> read = ReadRegularFile(path, AviMaxFileBytes);
    if (!read || read->size() > AviMaxFileBytes) return std::nullopt;
    const QByteArray& data = *read;
    // The decoded frames own their pixels, so the clip stays valid after data is gone.
    return ParseAviClip(
        std::span(reinterpret_cast<const std::uint8_t*>(data.constData()), static_cast<std::size_t>(data.size())));
}

} // namespace kestrune
