#include "DisplayOptionsStore.h"

#include <QFileInfo>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include <charconv>
#include <cstdint>
#include <limits>
#include <memory>

#include "RegularFile.h"

namespace kestrune {

namespace {

// Other programs read a value into a 255-byte buffer, terminating zero
// included; a longer text is treated as missing, as they would.
constexpr qsizetype ValueBufferSize = 255;

// The store under a key; no settings object when it cannot be used.
struct OpenedKey {
    std::unique_ptr<QSettings> settings;
};

// The registry on Windows. A program that made INI files the default format
// (the tests do, so they never touch the user's own options) gets the INI
// file there too.
bool UseRegistry() {
#ifdef Q_OS_WIN
    return QSettings::defaultFormat() == QSettings::NativeFormat;
#else
    return false;
#endif
}

// The folder of the per-user INI files, found without opening any file
// that matters: a store of names no one uses lies in the same folder, and
// constructing it reads only files that do not exist.
QString UserIniFolder() {
    const QSettings probe(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("kestrune-folder-probe"),
                          QStringLiteral("kestrune-folder-probe"));
    return QFileInfo(QFileInfo(probe.fileName()).absolutePath()).absolutePath();
}

// QSettings opens and reads its files as it is constructed: the store's
// own file and the organization's shared one. A FIFO there would block the
// window in that open, a device would feed it without end, and a write
// would replace the special file; so a store with such a file is treated
// as unreadable, like a damaged one.
bool StoreHasSpecialFile(const QString& organization, const QString& application) {
    const QString folder = UserIniFolder();
    return IsSpecialFile(folder + QLatin1Char('/') + organization + QLatin1Char('/') + application +
                         QStringLiteral(".ini")) ||
           IsSpecialFile(folder + QLatin1Char('/') + organization + QStringLiteral(".ini"));
}

OpenedKey OpenKey(const QString& key) {
    OpenedKey opened;
    if (UseRegistry()) {
        opened.settings =
            std::make_unique<QSettings>(QStringLiteral("HKEY_CURRENT_USER\\") + key, QSettings::NativeFormat);
        return opened;
    }
    // SOFTWARE\Company\Product\Group... becomes the INI file Company/Product.ini
    // with the rest of the path as its group.
    QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    if (!parts.isEmpty() && parts.front().compare(QLatin1String("SOFTWARE"), Qt::CaseInsensitive) == 0)
        parts.pop_front();
    const QString organization = parts.value(0);
    const QString application = parts.value(1);
    if (StoreHasSpecialFile(organization, application)) return opened;
    opened.settings =
        std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, organization, application);
    if (parts.size() > 2) opened.settings->beginGroup(parts.mid(2).join(QLatin1Char('/')));
    return opened;
}

bool IsTrimmed(QChar c) { return c.unicode() <= 0x20; }

} // namespace

QString ReadStoredText(const QString& key, const QString& name, const QString& defaultText) {
    OpenedKey opened = OpenKey(key);
    if (!opened.settings) return defaultText;
    QSettings& settings = *opened.settings;
    if (!settings.contains(name)) return defaultText;
    const QVariant value = settings.value(name);
    // The INI reader splits an unquoted text with commas into a list; the
    // stored text is what we want, whatever the reader made of it.
    QString text =
        value.typeId() == QMetaType::QStringList ? value.toStringList().join(QLatin1String(", ")) : value.toString();
    if (text.toUtf8().size() >= ValueBufferSize) return defaultText;
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0) text.truncate(zero);
    return text;
}

bool WriteStoredText(const QString& key, const QString& name, const QString& value) {
    OpenedKey opened = OpenKey(key);
    if (!opened.settings) return false;
    QSettings& settings = *opened.settings;
    if (!settings.isWritable()) return false;
    settings.setValue(name, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

DisplayOptions LoadDisplayOptions() {
    auto read = [](const QString& name, const QString& defaultText) {
        return ReadStoredText(OptionsKey, name, defaultText);
    };
    auto colour = [&read](const QString& name, ColourValue fallback) {
        return ParseColourText(read(name, ColourText(fallback)), fallback);
    };
    DisplayOptions options;
    options.increasedColour = colour(IncreasedColourName, DefaultIncreasedColour);
    options.decreasedColour = colour(DecreasedColourName, DefaultDecreasedColour);
    options.changedColour = colour(ChangedColourName, DefaultChangedColour);
    options.newValueColour = colour(NewValueColourName, DefaultBlackColour);
    options.titleRowColour = colour(TitleRowColourName, DefaultBlackColour);
    options.oldValueColour = colour(OldValueColourName, DefaultBlackColour);
    options.settingColour = colour(SettingColourName, DefaultBlackColour);
    options.headingColour = colour(HeadingColourName, DefaultBlackColour);
    options.verboseDescriptions = ParseVerboseText(read(VerboseDescriptionsName, QStringLiteral("1")));
    options.compareMode = ParseCompareModeText(read(CompareModeName, QStringLiteral("Defs")));
    options.titlesOnly = ParseTitlesOnlyText(read(TitlesOnlyName, QStringLiteral("0")));
    options.titlesLikeRelation = ParseTitlesLikeRelationText(read(TitlesLikeRelationName, QStringLiteral("0")));
    return options;
}

QString TrimStoredText(const QString& text) {
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && IsTrimmed(text[begin])) ++begin;
    while (end > begin && IsTrimmed(text[end - 1])) --end;
    return text.mid(begin, end - begin);
}

ColourValue ParseColourText(const QString& text, ColourValue fallback) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == text.size()) return fallback;
    // Accumulated as a magnitude so that -2147483648 still fits.
    constexpr std::int64_t Limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return fallback;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > Limit) return fallback;
    }
    if (!negative && magnitude == Limit) return fallback;
    return static_cast<ColourValue>(negative ? -magnitude : magnitude);
}

bool ParseVerboseText(const QString& text) { return TrimStoredText(text) != QLatin1String("0"); }

kestrune::CompareMode ParseCompareModeText(const QString& text) {
    return TrimStoredText(text) == QLatin1String("Defs") ? CompareMode::Defaults : CompareMode::LastSaved;
}

bool ParseTitlesOnlyText(const QString& text) { return TrimStoredText(text) != QLatin1String("0"); }

bool ParseTitlesLikeRelationText(const QString& text) { return TrimStoredText(text) == QLatin1String("1"); }

QString ColourText(ColourValue colour) {
    char buffer[16];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, colour);
    (void)error; // 16 bytes always hold a 32-bit number
    return QString::fromLatin1(buffer, end - buffer);
}

} // namespace kestrune
