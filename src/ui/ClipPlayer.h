// The About window's animation: plays a range of an AviClip's frames.
#pragma once

#include <QLabel>
#include <QString>

#include "AviClip.h"

class QTimer;

namespace kestrune {

// Plays a range of a clip's frames in an endless loop at the clip's rate,
// like the animation control it stands in for. Opaque: the area shows the
// current frame, or stays empty without a clip.
class ClipPlayer : public QLabel {
    Q_OBJECT
public:
    explicit ClipPlayer(QWidget* parent = nullptr);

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
