// Writes the About window's animation clip to the path given.
#include "tools/ClipWriter.h"

#include <cstdio>

// Builds the whole clip in memory before opening the output, then writes it in one go; a short
// write or failed close removes the file and returns 1, so the calling build can stop.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_vt_clip OUTPUT\n");
        return 2;
    }
    const kestrune::clipwriter::Bytes clip = kestrune::clipwriter::MakeVantorClip();
    std::FILE* out = std::fopen(argv[1], "wb");
    if (!out) {
        std::perror(argv[1]);
        return 1;
    }
    const bool written = std::fwrite(clip.data(), 1, clip.size(), out) == clip.size();
    if (std::fclose(out) != 0 || !written) {
        std::perror(argv[1]);
        std::remove(argv[1]);
        return 1;
    }
    return 0;
}
