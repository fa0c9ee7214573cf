// A small reader for the AVI (RIFF) clips an animation control plays: one
// video stream of uncompressed 8-bit (palettised) or 24-bit frames, or RLE8
// frames. Every read is checked against the buffer and every size against
// fixed caps, so a truncated or hostile file is refused, never trusted.
#pragma once

#include <QImage>
#include <QLabel>
#include <QString>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

class QTimer;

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
std::optional<AviClip> LoadAviClip(const QString& path);

// Plays a range of a clip's frames in an endless loop at the clip's rate,
// like the animation control it stands in for. Opaque: the area shows the
// current frame, or stays empty without a clip.
class TAviPlayer : public QLabel {
    Q_OBJECT
public:
    explicit TAviPlayer(QWidget* parent = nullptr);

    bool open(const QString& path);
    void setClip(AviClip clip);
    bool hasClip() const noexcept { return clip_.frameCount() > 0; }
    const AviClip& clip() const noexcept { return clip_; }

    // Frames are numbered from 1, both ends included.
    bool play(int firstFrame, int lastFrame);
    void stop();
    bool playing() const noexcept;
    int currentFrame() const noexcept { return current_; }

signals:
    void frameShown(int frame);

private:
    void showFrame(int frame);
    void advance();

    AviClip clip_;
    QTimer* timer_ = nullptr;
    int first_ = 0;
    int last_ = 0;
    int current_ = 0;
};

} // namespace kestrune
