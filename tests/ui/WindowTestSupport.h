// Shared pieces of the window tests: dialog hooks that record instead of
// blocking, a private options store, and settings files in a temporary folder.
#pragma once

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <optional>
#include <string>
#include <vector>

#include "MainWindow.h"
#include "RecordBuilder.h"

namespace kestrune::uitest {

// Everything a dialog hook saw, in order.
struct DialogLog {
    std::vector<QString> events; // "message:<text>", "about", "open", "colour", "help:<n>", "preview"
    std::vector<MessageBoxRequest> messages;
    int aboutCount = 0;
    QString openAnswer;                      // what the open dialog returns ("" = cancel)
    std::optional<ColourValue> colourAnswer; // what the colour dialog returns
    std::vector<ColourValue> colourPresets;  // the colour each dialog opened with
    std::vector<int> helpTopics;
};

inline WindowHooks RecordingHooks(DialogLog& log) {
    WindowHooks hooks;
    hooks.showMessage = [&log](QWidget*, const MessageBoxRequest& request) {
        log.messages.push_back(request);
        log.events.push_back(QStringLiteral("message:") + request.text);
    };
    hooks.showAbout = [&log](QWidget*, const QString&) {
        ++log.aboutCount;
        log.events.push_back(QStringLiteral("about"));
    };
    hooks.openFileDialog = [&log](QWidget*, const QStringList&) {
        log.events.push_back(QStringLiteral("open"));
        return log.openAnswer;
    };
    hooks.chooseColour = [&log](QWidget*, ColourValue current) {
        log.colourPresets.push_back(current);
        log.events.push_back(QStringLiteral("colour"));
        return log.colourAnswer;
    };
    hooks.showHelp = [&log](int topic, QWidget*) {
        log.helpTopics.push_back(topic);
        log.events.push_back(QStringLiteral("help:") + QString::number(topic));
    };
    hooks.exportHooks.saveDialog = [&log](QWidget*, const QString&) {
        log.events.push_back(QStringLiteral("save"));
        return QString();
    };
    hooks.exportHooks.errorBox = [&log](QWidget*, const QString& text) {
        log.events.push_back(QStringLiteral("error:") + text);
    };
    hooks.printHooks.notice = [&log](QWidget*, const QString& text) {
        log.events.push_back(QStringLiteral("notice:") + text);
    };
    hooks.printHooks.pageSetup = [&log](QWidget*, QPrinter&) { log.events.push_back(QStringLiteral("pagesetup")); };
    hooks.printHooks.errorBox = [&log](QWidget*, const QString& text) {
        log.events.push_back(QStringLiteral("error:") + text);
    };
    hooks.printHooks.preview = [&log](QPrintPreviewDialog&) { log.events.push_back(QStringLiteral("preview")); };
    return hooks;
}

// The options store as another program would see it: the INI file that
// QSettings keeps for Quenbury/Vantor, group "Kestrune Options".
class OptionsStore {
public:
    // Points every per-user INI store of this test program into `folder`.
    // Must run before the first QSettings object exists.
    static void redirectTo(const QString& folder) {
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder);
#ifdef Q_OS_WIN
        // The program's store is the registry here; with INI files as the
        // default format it uses this file instead and leaves the user's
        // own options alone.
        QSettings::setDefaultFormat(QSettings::IniFormat);
#endif
    }
    static QString filePath(const QString& folder) { return folder + QStringLiteral("/Quenbury/Vantor.ini"); }

    static void clear() {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quenbury"), QStringLiteral("Vantor"));
        s.clear();
        s.sync();
    }
    static void set(const QString& name, const QString& value) {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quenbury"), QStringLiteral("Vantor"));
        s.beginGroup(QStringLiteral("Kestrune Options"));
        s.setValue(name, value);
        s.endGroup();
        s.sync();
    }
    static std::optional<QString> get(const QString& name) {
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quenbury"), QStringLiteral("Vantor"));
        s.beginGroup(QStringLiteral("Kestrune Options"));
        if (!s.contains(name)) return std::nullopt;
        return s.value(name).toString();
    }
};

// A settings file in `dir` made from the defaults with some fields changed.
struct FieldChange {
    const char* block;
    int element;
    const char* field;
    double value;
};

inline QString WriteSettingsFile(const QTemporaryDir& dir, const QString& name,
                                 std::initializer_list<FieldChange> changes = {}) {
    SettingsRecord record = testing::DefaultRecord();
    for (const FieldChange& c : changes) testing::SetField(record, c.block, c.element, c.field, c.value);
    const QString path = dir.filePath(name);
    testing::WriteFile(QFile::encodeName(path).toStdString(), testing::Bytes(record));
    return path;
}

// Shows a window and waits until it is on the screen.
inline void ShowWindow(QWidget& window) {
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
}

// The grid rows as "c0|c1|c2|c3" texts, rows 1 .. rowCount-1.
inline QStringList GridRows(const ChangeGrid& grid) {
    QStringList rows;
    for (int r = 1; r < grid.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < GridColumnCount; ++c) cells << QString::fromLatin1(grid.cell(c, r).c_str());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace kestrune::uitest
