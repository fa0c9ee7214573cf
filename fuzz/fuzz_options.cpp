// Any texts as stored display options, through the parsing rules the
// window applies when it reads them.
#include <cstddef>
#include <cstdint>

#include <QString>

#include "ui/DisplayOptionsStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The store holds text; take the bytes as UTF-8 as a settings file would.
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString trimmed = kestrune::TrimStoredText(text);
    if (trimmed.size() > text.size()) __builtin_trap();

    const kestrune::ColourValue colour = kestrune::ParseColourText(text, 255);
    // A colour that parsed must read back the same way from its stored form.
    if (kestrune::ParseColourText(kestrune::ColourText(colour), 0) != colour) __builtin_trap();

    (void)kestrune::ParseVerboseText(text);
    (void)kestrune::ParseCompareModeText(text);
    (void)kestrune::ParseTitlesOnlyText(text);
    (void)kestrune::ParseTitlesLikeRelationText(text);
    return 0;
}
