// Display options: the parsing rules for stored texts, the store itself,
// reading at start and writing the moment an option changes.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "DisplayOptionsStore.h"
#include "WindowTestSupport.h"
#include "tests/support/WidgetFind.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// None of the valid texts in the tables stands for 777, so getting it back shows that the text was
// rejected and not read as some number.
constexpr ColourValue Fallback = 777;

} // namespace

// The tests go from the pure parsing functions to the store beneath them and then to a window that
// uses both. Qt Test calls init() before each test and each data row, so each one starts with no
// stored value and no ini file. The store's location is shared by the whole process, so a test
// that redirects it must set it back before a check can end the test.
class TestOptions : public QObject {
    Q_OBJECT

private:
    // The folder the store is redirected to. It lasts for the whole run, and
    // failedWriteReportsFalse() and failedWriteStillChangesTheOption() return to it after using a
    // blocked folder.
    QTemporaryDir config_;

    // Asks the store for the file name, so the tests look at the same file the store writes and
    // need not repeat its folder layout.
    QString iniPath() const { return OptionsStore::filePath(config_.path()); }

private slots:
    // Must run before anything reads or writes an option, as otherwise the tests would work on the
    // user's own store.
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }
    void init() {
        // Clearing removes the values. The file is deleted as well, because several tests take its
        // absence as proof that nothing was written.
        OptionsStore::clear();
        QFile::remove(iniPath());
    }

    // --- parsing rules -----------------------------------------------------

    void colourTexts_data() {
        // The accepted form is leading spaces, at most one sign, then plain decimal digits up to
        // the end, within the range of a 32-bit int. Anything else gives the fallback as a whole:
        // "255px" is not read as 255.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("expected");
        QTest::newRow("plain") << "16711680" << 16711680;
        QTest::newRow("zero") << "0" << 0;
        QTest::newRow("leading zeros") << "00255" << 255;
        QTest::newRow("leading blanks") << "   255" << 255;
        QTest::newRow("plus sign") << "+32768" << 32768;
        QTest::newRow("minus sign") << "-1" << -1;
        QTest::newRow("blanks then sign") << "  -16" << -16;
        QTest::newRow("largest") << "2147483647" << 2147483647;
        // Written as a subtraction because 2147483648 does not fit an int, so the plain literal
        // with a minus sign would have a wider type.
        QTest::newRow("smallest") << "-2147483648" << int(-2147483647 - 1);
        // This row and the next lie one step outside the range on either side. They must give the
        // fallback, not wrap round or stop at the limit.
        QTest::newRow("too large") << "2147483648" << Fallback;
        QTest::newRow("too small") << "-2147483649" << Fallback;
        // Twenty digits exceed even 64 bits, so the overflow has to be caught in a wider number
        // too.
        QTest::newRow("far too large") << "99999999999999999999" << Fallback;
        QTest::newRow("letters") << "blue" << Fallback;
        QTest::newRow("empty") << "" << Fallback;
        QTest::newRow("only blanks") << "   " << Fallback;
        // Blanks are allowed in front but not behind, unlike the flag texts below, which are
        // trimmed at both ends.
        QTest::newRow("trailing blank") << "255 " << Fallback;
        QTest::newRow("trailing letters") << "255px" << Fallback;
        QTest::newRow("sign alone") << "-" << Fallback;
        QTest::newRow("two signs") << "+-5" << Fallback;
        QTest::newRow("blank after sign") << "- 5" << Fallback;
        QTest::newRow("hexadecimal") << "0xFF" << Fallback;
        QTest::newRow("decimal point") << "25.5" << Fallback;
        QTest::newRow("grouping") << "16,711,680" << Fallback;
        // Of the blanks, only the space is skipped here. A leading tab makes the text unreadable.
        QTest::newRow("leading tab") << "\t255" << Fallback;
        // These characters count as digits in Unicode, but only 0 to 9 are accepted.
        QTest::newRow("arabic-indic digits") << "\u0661\u0662" << Fallback;
    }
    void colourTexts() {
        QFETCH(QString, text);
        QFETCH(int, expected);
        QCOMPARE(ParseColourText(text, Fallback), expected);
    }

    // Each text goes through all three flag parsers, as they disagree on texts that are neither
    // "0" nor "1". For "yes" the first two give true and the third gives false.
    void flagTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("verbose");    // on unless "0"
        QTest::addColumn<bool>("onlyTitles"); // on unless "0"
        QTest::addColumn<bool>("titleSame");  // on only for "1"
        QTest::newRow("0") << "0" << false << false << false;
        QTest::newRow("1") << "1" << true << true << true;
        QTest::newRow("empty") << "" << true << true << false;
        QTest::newRow("word") << "yes" << true << true << false;
        // The comparison is by text and not by number, so "00" is not "0" and leaves the first two
        // flags on.
        QTest::newRow("00") << "00" << true << true << false;
        QTest::newRow("blanks around 0") << "  0  " << false << false << false;
        // Trimming takes control characters as well as spaces from both ends, so the text is
        // reduced to "0".
        QTest::newRow("controls around 0") << "\t\r\n0\x01\x1f" << false << false << false;
        QTest::newRow("blanks around 1") << " 1\r\n" << true << true << true;
        QTest::newRow("0 with text") << "0 x" << true << true << false;
        QTest::newRow("no-break space is not a blank") << "\u00a01" << true << true << false;
    }
    void flagTexts() {
        QFETCH(QString, text);
        QFETCH(bool, verbose);
        QFETCH(bool, onlyTitles);
        QFETCH(bool, titleSame);
        QCOMPARE(ParseVerboseText(text), verbose);
        QCOMPARE(ParseTitlesOnlyText(text), onlyTitles);
        QCOMPARE(ParseTitlesLikeRelationText(text), titleSame);
    }

    // Surrounding blanks are trimmed, but the case must match exactly. The test asks only whether
    // the result is Defaults, so all other texts, the empty one included, fall on the other side.
    void compareTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("defaults");
        QTest::newRow("Defs") << "Defs" << true;
        QTest::newRow("trimmed Defs") << " \tDefs\r\n" << true;
        QTest::newRow("lower case") << "defs" << false;
        QTest::newRow("upper case") << "DEFS" << false;
        QTest::newRow("LS") << "LS" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("Defaults") << "Defaults" << false;
    }
    void compareTexts() {
        QFETCH(QString, text);
        QFETCH(bool, defaults);
        QCOMPARE(ParseCompareModeText(text) == CompareMode::Defaults, defaults);
    }

    // Pins the exact texts written to the store. They must stay readable by the parsers above: the
    // smallest colour, for example, is written as "-2147483648", which colourTexts() reads back.
    void storedForms() {
        QCOMPARE(ColourText(16711680), QStringLiteral("16711680"));
        QCOMPARE(ColourText(0), QStringLiteral("0"));
        QCOMPARE(ColourText(-2147483647 - 1), QStringLiteral("-2147483648"));
        QCOMPARE(FlagText(true), QStringLiteral("1"));
        QCOMPARE(FlagText(false), QStringLiteral("0"));
        QCOMPARE(CompareModeText(CompareMode::Defaults), QStringLiteral("Defs"));
        QCOMPARE(CompareModeText(CompareMode::LastSaved), QStringLiteral("LS"));
    }

    void numbersIgnoreTheLocale() {
        // A window adopts the user's locale; stored colours must not.
        const QLocale before;
        // German groups digits with a point, so a conversion that followed the locale could write
        // "16.711.680" or accept it. The stored form must remain plain digits.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        const QString text = ColourText(16711680);
        const ColourValue parsed = ParseColourText(QStringLiteral("16.711.680"), Fallback);
        const ColourValue plain = ParseColourText(QStringLiteral("16711680"), Fallback);
        // The old locale is restored before the first check. A failing QCOMPARE returns from the
        // function at once and would leave the German locale set for the tests that follow.
        QLocale::setDefault(before);
        QCOMPARE(text, QStringLiteral("16711680"));
        QCOMPARE(parsed, Fallback);
        QCOMPARE(plain, 16711680);
    }

    // --- the store ---------------------------------------------------------

    void readingNeverCreatesTheStore() {
        // The value is missing, so the default comes back. Asking for it must not create the ini
        // file as a side effect.
        QCOMPARE(ReadStoredText(OptionsKey, QStringLiteral("Inc"), QStringLiteral("dflt")), QStringLiteral("dflt"));
        QVERIFY(!QFile::exists(iniPath()));
    }

    // Most rows expect the same text back. The longest text that is returned has 254 characters;
    // one of 255 gives the default and is not cut to fit.
    void writeThenReadBackExactly_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number") << "16711680"
                                << "16711680";
        QTest::newRow("blanks kept") << "  -5 "
                                     << "  -5 ";
        // An ini file can use commas to separate the items of a list, so this row checks that the
        // text comes back as one string.
        QTest::newRow("commas kept") << "1, 2"
                                     << "1, 2";
        // An empty text is a stored value and differs from a missing one, so the result is empty
        // and not "dflt".
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("254 characters") << QString(254, QLatin1Char('7')) << QString(254, QLatin1Char('7'));
        QTest::newRow("255 characters") << QString(255, QLatin1Char('7')) << "dflt";
        QTest::newRow("300 characters") << QString(300, QLatin1Char('7')) << "dflt";
        // The text ends at the zero character: "12", zero, "34" comes back as "12".
        QTest::newRow("zero character ends it") << QStringLiteral("12") + QChar(0) + QStringLiteral("34") << "12";
    }
    void writeThenReadBackExactly() {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The write must report success for each row, including the texts of 255 and 300
        // characters that the read then answers with the default.
        QVERIFY(WriteStoredText(OptionsKey, QStringLiteral("Inc"), value));
        QCOMPARE(ReadStoredText(OptionsKey, QStringLiteral("Inc"), QStringLiteral("dflt")), expected);
    }

    // Looks at the raw bytes of the file, so a change of the group or value names shows up even if
    // writing and reading still agree with each other.
    void storeIsTheIniFileOtherProgramsSee() {
        QVERIFY(WriteStoredText(OptionsKey, QStringLiteral("Hdr"), QStringLiteral("255")));
        QVERIFY(QFile::exists(iniPath()));
        QFile ini(iniPath());
        QVERIFY(ini.open(QIODevice::ReadOnly));
        const QByteArray text = ini.readAll();
        // The ini format escapes the space in a group name, so "Kestrune Options" appears as
        // "Kestrune%20Options".
        QVERIFY2(text.contains("[Kestrune%20Options]"), text.constData());
        QVERIFY2(text.contains("Hdr=255"), text.constData());
        QCOMPARE(OptionsStore::get(QStringLiteral("Hdr")), std::optional<QString>(QStringLiteral("255")));
        // Values written by someone else are read too.
        OptionsStore::set(QStringLiteral("Old"), QStringLiteral("42"));
        // The default passed here is a null string, so "42" can only have come from the store.
        QCOMPARE(ReadStoredText(OptionsKey, QStringLiteral("Old"), QString()), QStringLiteral("42"));
    }

    void failedWriteReportsFalse() {
        // A store whose folder cannot be made: the path is taken by a file.
        QTemporaryDir blocked;
        // The store needs a folder of this name below the redirected path. A plain file already
        // has the name, so the folder cannot be made and the write has to fail.
        QFile blocker(blocked.filePath(QStringLiteral("Quenbury")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        OptionsStore::redirectTo(blocked.path());
        const bool written = WriteStoredText(OptionsKey, QStringLiteral("Inc"), QStringLiteral("5"));
        // Redirected back before the check, since a failing QVERIFY returns at once and would
        // leave later tests with a store that cannot be written.
        OptionsStore::redirectTo(config_.path());
        QVERIFY(!written);
    }

    void windowsStoreIsTheRegistry() {
#ifndef Q_OS_WIN
        // QSKIP returns from the test, so on other systems none of the registry code below runs.
        QSKIP("the registry exists only on Windows");
#endif
        // A key of its own beside the program's, so the user's options stay
        // as they were; removed again before anything is checked.
        const QString parent = QStringLiteral("HKEY_CURRENT_USER\\SOFTWARE\\Quenbury\\Vantor");
        const QString keyName = QStringLiteral("Kestrune Options Test");
        const QString key = QStringLiteral("SOFTWARE\\Quenbury\\Vantor\\") + keyName;
        // The native format is the registry on Windows. It is switched on only for the calls below
        // and set back to the ini format before the checks, because the other tests rely on the
        // ini file.
        QSettings::setDefaultFormat(QSettings::NativeFormat);
        const bool written = WriteStoredText(key, QStringLiteral("Inc"), QStringLiteral("  -5 "));
        const QString readBack = ReadStoredText(key, QStringLiteral("Inc"), QStringLiteral("dflt"));
        // Reads a name that was never written, to see that the default also works when the key
        // itself exists.
        const QString missing = ReadStoredText(key, QStringLiteral("Dec"), QStringLiteral("dflt"));
        QVariant stored;
        {
            // Reads the value with QSettings directly, so the test does not depend on
            // ReadStoredText() to judge what was written. The inner block ends the object's life
            // before the key is removed.
            QSettings registry(parent + QLatin1Char('\\') + keyName, QSettings::NativeFormat);
            stored = registry.value(QStringLiteral("Inc"));
        }
        {
            // Opened on the parent key, as remove() takes the name of a group below the opened
            // one. The destructor at the end of the block writes out the removal.
            QSettings registry(parent, QSettings::NativeFormat);
            registry.remove(keyName);
        }
        QSettings::setDefaultFormat(QSettings::IniFormat);

        QVERIFY(written);
        QCOMPARE(readBack, QStringLiteral("  -5 "));
        QCOMPARE(missing, QStringLiteral("dflt"));
        // The value must be stored as a string. A number would lose the blanks around "-5".
        QCOMPARE(stored.typeId(), int(QMetaType::QString));
        QCOMPARE(stored.toString(), QStringLiteral("  -5 "));
        QVERIFY(!QFile::exists(iniPath()));
    }

    // --- reading at start --------------------------------------------------

    void firstRunUsesTheDefaults() {
        // init() left an empty store, so what the window shows here are the built-in defaults. The
        // menu ticks and the column widths have to agree with them.
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        const DisplayOptions& o = window.displayOptions();
        QCOMPARE(o.increasedColour, 16711680);
        QCOMPARE(o.decreasedColour, 255);
        QCOMPARE(o.changedColour, 32768);
        for (ColourValue c : {o.newValueColour, o.titleRowColour, o.oldValueColour, o.settingColour, o.headingColour})
            QCOMPARE(c, 0);
        QVERIFY(o.verboseDescriptions);
        QVERIFY(!o.titlesOnly);
        QVERIFY(!o.titlesLikeRelation);
        QVERIFY(Find<QAction>(window, "verboseAction")->isChecked());
        QVERIFY(!Find<QAction>(window, "titlesOnlyAction")->isChecked());
        QVERIFY(!Find<QAction>(window, "titlesLikeRelationAction")->isChecked());
        QVERIFY(Find<QAction>(window, "compareDefaultsAction")->isChecked());
        QVERIFY(!Find<QAction>(window, "compareLastSavedAction")->isChecked());
        auto* grid = Find<QTableView>(window, "changesView");
        QCOMPARE(grid->columnWidth(0), 140);
        QCOMPARE(grid->columnWidth(1), 109);
        QCOMPARE(grid->columnWidth(2), 100);
        QCOMPARE(grid->columnWidth(3), 109);
        // Closed before the file is looked for, so that a write on closing would be noticed as
        // well as one at start.
        window.close();
        QVERIFY2(!QFile::exists(iniPath()), "nothing is written at start or at exit");
    }

    // Each row stores one text under one name and gives the option it should set. Unreadable
    // colours fall back to that option's own default: "red" for Dec gives 255, an empty Chg gives
    // 32768. Yes-or-no options are expected as 0 or 1.
    void storedValuesAreReadAtStart_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("option");
        QTest::addColumn<int>("expected");
        QTest::newRow("Inc") << "Inc"
                             << "123"
                             << "increasedColour" << 123;
        QTest::newRow("Dec letters") << "Dec"
                                     << "red"
                                     << "decreasedColour" << 255;
        QTest::newRow("Chg empty") << "Chg"
                                   << ""
                                   << "changedColour" << 32768;
        QTest::newRow("New signed") << "New"
                                    << " -2"
                                    << "newValueColour" << -2;
        QTest::newRow("Fst") << "Fst"
                             << "65280"
                             << "titleRowColour" << 65280;
        // 4294967295 is above 2147483647, so it is rejected and the default 0 is used. It must not
        // wrap to -1.
        QTest::newRow("Old overflow") << "Old"
                                      << "4294967295"
                                      << "oldValueColour" << 0;
        QTest::newRow("Set") << "Set"
                             << "8421504"
                             << "settingColour" << 8421504;
        QTest::newRow("Hdr too long") << "Hdr" << QString(255, QLatin1Char('1')) << "headingColour" << 0;
        QTest::newRow("Verbose 0") << "Verbose"
                                   << "0"
                                   << "verboseDescriptions" << 0;
        QTest::newRow("Verbose word") << "Verbose"
                                      << "off"
                                      << "verboseDescriptions" << 1;
        QTest::newRow("Verbose empty") << "Verbose"
                                       << ""
                                       << "verboseDescriptions" << 1;
        QTest::newRow("CompAgainst LS") << "CompAgainst"
                                        << "LS"
                                        << "CompareDefaults" << 0;
        QTest::newRow("CompAgainst defs") << "CompAgainst"
                                          << "defs"
                                          << "CompareDefaults" << 0;
        QTest::newRow("CompAgainst Defs") << "CompAgainst"
                                          << " Defs "
                                          << "CompareDefaults" << 1;
        // An empty text turns this option on, although a missing value leaves it off, as
        // firstRunUsesTheDefaults() shows. Code that treats empty and missing alike would break
        // this row.
        QTest::newRow("DispOnlyTitles empty") << "DispOnlyTitles"
                                              << ""
                                              << "titlesOnly" << 1;
        QTest::newRow("DispOnlyTitles 0") << "DispOnlyTitles"
                                          << " 0"
                                          << "titlesOnly" << 0;
        QTest::newRow("TitleSameAsRel 1") << "TitleSameAsRel"
                                          << "1 "
                                          << "titlesLikeRelation" << 1;
        QTest::newRow("TitleSameAsRel yes") << "TitleSameAsRel"
                                            << "yes"
                                            << "titlesLikeRelation" << 0;
    }
    void storedValuesAreReadAtStart() {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, option);
        QFETCH(int, expected);
        // Stored before the window is built, because the options are read when it starts.
        OptionsStore::set(name, text);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        const DisplayOptions& o = window.displayOptions();
        auto* grid = Find<QTableView>(window, "changesView");
        // Gathers the options under the names used in the table, with flags turned into 0 or 1, so
        // one int column can serve colours, flags and the compare mode.
        const std::map<QString, int> actual{
            {"increasedColour", o.increasedColour},
            {"decreasedColour", o.decreasedColour},
            {"changedColour", o.changedColour},
            {"newValueColour", o.newValueColour},
            {"titleRowColour", o.titleRowColour},
            {"oldValueColour", o.oldValueColour},
            {"settingColour", o.settingColour},
            {"headingColour", o.headingColour},
            {"verboseDescriptions", o.verboseDescriptions},
            {"CompareDefaults", window.compareMode() == CompareMode::Defaults},
            {"titlesOnly", o.titlesOnly},
            {"titlesLikeRelation", o.titlesLikeRelation},
        };
        // Stops a misspelt option name in the table with a clear failure, where at() would throw.
        QVERIFY(actual.count(option));
        QCOMPARE(actual.at(option), expected);
        // The menu ticks mirror the options, and the widths follow Verbose.
        QCOMPARE(Find<QAction>(window, "verboseAction")->isChecked(), o.verboseDescriptions);
        QCOMPARE(Find<QAction>(window, "titlesOnlyAction")->isChecked(), o.titlesOnly);
        QCOMPARE(Find<QAction>(window, "titlesLikeRelationAction")->isChecked(), o.titlesLikeRelation);
        // The two compare items are checked separately, so that exactly one of them is ticked and
        // it is the one for the current mode.
        QCOMPARE(Find<QAction>(window, "compareDefaultsAction")->isChecked(),
                 window.compareMode() == CompareMode::Defaults);
        QCOMPARE(Find<QAction>(window, "compareLastSavedAction")->isChecked(),
                 window.compareMode() == CompareMode::LastSaved);
        // The third column is 100 wide with verbose descriptions and 64 without. The row that
        // stores "0" for Verbose therefore expects 64.
        QCOMPARE(grid->columnWidth(2), o.verboseDescriptions ? 100 : 64);
        QVERIFY(log.messages.empty()); // unreadable values never bring a message
    }

    // --- writing the moment an option changes -----------------------------

    void togglesAreStoredAtOnce_data() {
        // firstText is what the first trigger writes, the opposite of the default. Titles only
        // starts off and writes "1"; verbose starts on and writes "0".
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<QString>("firstText");
        QTest::newRow("titles only") << "titlesOnlyAction"
                                     << "DispOnlyTitles"
                                     << "1";
        QTest::newRow("title colour") << "titlesLikeRelationAction"
                                      << "TitleSameAsRel"
                                      << "1";
        QTest::newRow("verbose") << "verboseAction"
                                 << "Verbose"
                                 << "0";
    }
    void togglesAreStoredAtOnce() {
        QFETCH(QString, item);
        QFETCH(QString, valueName);
        QFETCH(QString, firstText);
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        auto* action = Find<QAction>(window, item.toLatin1().constData());
        // Nothing is stored yet, so the value found after the trigger must have been written by
        // it.
        QVERIFY(!OptionsStore::get(valueName));
        action->trigger();
        QCOMPARE(OptionsStore::get(valueName), std::optional<QString>(firstText));
        action->trigger();
        // Going back to the default writes that value too; the entry is not removed.
        QCOMPARE(OptionsStore::get(valueName), std::optional<QString>(firstText == "1" ? "0" : "1"));
        // Only that value was written.
        QSettings s(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quenbury"), QStringLiteral("Vantor"));
        // The file is opened here without the store's helper, and childKeys() lists the whole
        // group. A toggle that saved all options at once would show up as extra names.
        s.beginGroup(QStringLiteral("Kestrune Options"));
        QCOMPARE(s.childKeys(), QStringList{valueName});
    }

    // The order matters: titles only is switched on before Verbose is toggled, which is the
    // condition the last part tests. The empty message list shows that the toggle did not lead to
    // a dialog.
    void toggleChangesTheOptionItMirrors() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        Find<QAction>(window, "titlesOnlyAction")->trigger();
        QVERIFY(window.displayOptions().titlesOnly);
        Find<QAction>(window, "titlesLikeRelationAction")->trigger();
        QVERIFY(window.displayOptions().titlesLikeRelation);
        // With titles only on, the Verbose toggle does not compare.
        Find<QAction>(window, "verboseAction")->trigger();
        QVERIFY(!window.displayOptions().verboseDescriptions);
        QVERIFY(log.messages.empty());
    }

    // Pairs each colour command with the name its colour is stored under. A command wired to the
    // wrong option fails in its own row.
    void colourCommandsStoreTheChosenColour_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("valueName");
        QTest::newRow("1st row") << "titleRowColourAction"
                                 << "Fst";
        QTest::newRow("decreased") << "decreasedColourAction"
                                   << "Dec";
        QTest::newRow("headings") << "headingColourAction"
                                  << "Hdr";
        QTest::newRow("increased") << "increasedColourAction"
                                   << "Inc";
        QTest::newRow("new") << "newValueColourAction"
                             << "New";
        QTest::newRow("old") << "oldValueColourAction"
                             << "Old";
        QTest::newRow("changed") << "changedColourAction"
                                 << "Chg";
    }
    void colourCommandsStoreTheChosenColour() {
        QFETCH(QString, item);
        QFETCH(QString, valueName);
        // 4242 differs from all the default colours, so finding it in the option and later in the
        // dialog's preset shows that the right value was read.
        OptionsStore::set(valueName, QStringLiteral("4242"));
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        auto* action = Find<QAction>(window, item.toLatin1().constData());
        // Builds the map anew at each call, so it gives the option as it is now and not as it was
        // when the lambda was made.
        auto optionOf = [&window, &valueName]() -> ColourValue {
            const DisplayOptions& o = window.displayOptions();
            const std::map<QString, ColourValue> byName{{"Fst", o.titleRowColour}, {"Dec", o.decreasedColour},
                                                        {"Hdr", o.headingColour},  {"Inc", o.increasedColour},
                                                        {"New", o.newValueColour}, {"Old", o.oldValueColour},
                                                        {"Chg", o.changedColour}};
            return byName.at(valueName);
        };
        QCOMPARE(optionOf(), 4242);

        // Cancelled: nothing stored, nothing changed.
        log.colourAnswer.reset();
        action->trigger();
        // One dialog was opened, and it was given the present colour to start from.
        QCOMPARE(log.colourPresets, std::vector<ColourValue>{4242});
        QCOMPARE(OptionsStore::get(valueName), std::optional<QString>(QStringLiteral("4242")));
        QCOMPARE(optionOf(), 4242);

        // Confirmed: stored as decimal text and in effect.
        log.colourAnswer = 0x00123456;
        action->trigger();
        // The second dialog again starts from 4242, because the cancelled one changed nothing.
        QCOMPARE(log.colourPresets.back(), 4242);
        // The answer 0x00123456 is 1193046 in decimal, and the store must hold the decimal form,
        // the only one the parser accepts.
        QCOMPARE(OptionsStore::get(valueName), std::optional<QString>(QStringLiteral("1193046")));
        QCOMPARE(optionOf(), 0x00123456);
        // The other colours were not touched.
        QCOMPARE(window.displayOptions().settingColour, 0);
    }

    // The store is blocked only after the window has started. Both a toggle and a colour command
    // must then take effect for the session although their values cannot be saved, and without a
    // message.
    void failedWriteStillChangesTheOption() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        QTemporaryDir blocked;
        QFile blocker(blocked.filePath(QStringLiteral("Quenbury")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        OptionsStore::redirectTo(blocked.path());
        Find<QAction>(window, "titlesOnlyAction")->trigger();
        log.colourAnswer = 99;
        Find<QAction>(window, "increasedColourAction")->trigger();
        // Set back before the checks, so that a failure here does not leave later tests with the
        // blocked store.
        OptionsStore::redirectTo(config_.path());
        QVERIFY(window.displayOptions().titlesOnly);
        QCOMPARE(window.displayOptions().increasedColour, 99);
        QVERIFY(log.messages.empty());
    }

    void optionsAreReadOnceAtStart() {
        DialogLog log;
        MainWindow window({}, RecordingHooks(log));
        // Both values change behind the window's back, after it has read its options. The toggle
        // below then makes it write, which must not cause it to read the store again.
        OptionsStore::set(QStringLiteral("Inc"), QStringLiteral("1"));
        OptionsStore::set(QStringLiteral("Verbose"), QStringLiteral("0"));
        Find<QAction>(window, "titlesOnlyAction")->trigger(); // any later write
        // The option keeps the default from the start and not the stored "1".
        QCOMPARE(window.displayOptions().increasedColour, 16711680);
        QVERIFY(window.displayOptions().verboseDescriptions);
    }
};

// Supplies main() and runs the slots in the order they are declared. A widget application object
// is needed, as many of the tests build a window.
QTEST_MAIN(TestOptions)
#include "tst_options.moc"
