// A small reader for the AVI (RIFF) clips an animation control plays: one
// video stream of uncompressed 8-bit (palettised) or 24-bit frames, or RLE8
// frames. Every read is checked against the buffer and every size against
// fixed caps, so a truncated or hostile file is refused, never trusted.
#pragma once

#include <QImage>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace kestrune {

struct AviClip {
    int width = 0;
    int height = 0;
    int frameIntervalMs = 0;
    std::vector<QImage> frames; // Format_RGB32, one per frame of the clip

    int frameCount() const noexcept { return static_cast<int>(frames.size()); }
};

// Limits beyond which a clip is refused rather than decoded.
inline constexpr int AviMaxDimension = 1024;
inline constexpr int AviMaxFrames = 4096;
inline constexpr std::int64_t AviMaxDecodedBytes = 64LL * 1024 * 1024;
inline constexpr std::int64_t AviMaxFileBytes = 32LL * 1024 * 1024;

// The whole clip, or nullopt when the bytes are not a clip this reader can
// play (truncated, malformed, unsupported format, or beyond the caps).
std::optional<AviClip> ParseAviClip(std::span<const std::uint8_t> bytes);
// The clip in a regular file of at most AviMaxFileBytes; anything else
// (missing, a FIFO or device, larger) gives nullopt without blocking.
std::optional<AviClip> LoadAviClip(const QString& path);

} // namespace kestrune
