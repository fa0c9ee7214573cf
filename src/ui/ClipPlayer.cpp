/*
 * Plays frames by timer: play shows the first frame and starts the timer, and each tick makes
 * advance show the next one, wrapping at the end of the range. Loading a clip stops the timer
 * first, so a range checked against the old clip is never used to index the new one.
 */
#include "ClipPlayer.h"

#include <QTimer>

#include <utility>

namespace kestrune {

ClipPlayer::ClipPlayer(QWidget* parent) : QLabel(parent), timer_(new QTimer(this)) {
    setAutoFillBackground(true);
    setAlignment(Qt::AlignCenter);
    connect(timer_, &QTimer::timeout, this, &ClipPlayer::advance);
}

bool ClipPlayer::open(const QString& path) {
    stop();
    std::optional<AviClip> loaded = LoadAviClip(path);
    if (!loaded) {
        // A failed load also drops the previous clip, so play refuses until another is set.
        clip_ = AviClip{};
        clear();
        return false;
    }
    setClip(std::move(*loaded));
    return true;
}

void ClipPlayer::setClip(AviClip clip) {
    stop();
    clip_ = std::move(clip);
    current_ = 0;
    clear();
}

bool ClipPlayer::play(int firstFrame, int lastFrame) {
    // Without a clip the frame count is 0, so this refuses every range. A refused call leaves a
    // running animation as it was.
    if (firstFrame < 1 || lastFrame < firstFrame || lastFrame > clip_.frameCount()) return false;
    first_ = firstFrame;
    last_ = lastFrame;
    showFrame(first_);
    timer_->start(clip_.frameIntervalMs);
    return true;
}

void ClipPlayer::stop() { timer_->stop(); }

bool ClipPlayer::playing() const noexcept { return timer_->isActive(); }

void ClipPlayer::showFrame(int frame) {
    current_ = frame;
    setPixmap(QPixmap::fromImage(clip_.frames[static_cast<std::size_t>(frame - 1)]));
    emit frameShown(frame);
}

// For the range 3 to 5 the frames run 3, 4, 5, 3.
void ClipPlayer::advance() { showFrame(current_ >= last_ ? first_ : current_ + 1); }

} // namespace kestrune
