// Any bytes as an About animation clip.
#include <cstddef>
#include <cstdint>
#include <span>

#include "ui/AviClip.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto clip = kestrune::ParseAviClip(std::span<const std::uint8_t>(data, size));
    if (clip) {
        // Touch every decoded pixel row so a frame that claims more than it
        // holds is caught by the sanitizers.
        volatile unsigned sum = 0;
        for (const QImage& frame : clip->frames)
            for (int y = 0; y < frame.height(); ++y) sum = sum + frame.constScanLine(y)[0];
    }
    return 0;
}
