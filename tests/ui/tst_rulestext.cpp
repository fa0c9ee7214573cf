// Rules text in the window: File > Open and Compare Against File take a
// rules text (a map, rules.ini) laid over the defaults, the status bar
// counts the keys that were not compared, and View > Unread Keys lists them.
#include <QAction>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <span>
#include <string>

#include "FileDialogFilters.h"
#include "UnreadKeysDialog.h"
#include "WindowTestSupport.h"
#include "report/GenerateChanges.h"
#include "rules/RulesFragmentWriter.h"
#include "rules/RulesTextReader.h"
#include "tests/support/WidgetFind.h"

using namespace kestrune;
using namespace kestrune::uitest;

namespace {

// A map with a name, two keys no field takes, an unknown id and two changes.
constexpr char MapText[] = "; Tank Valley\r\n[Basic]\r\nName=Tank Valley\r\nPlayer=Greece\r\n\r\n"
                           "[1TNK]\r\nStrength=500\r\nCost=1000\r\n[Camera]\r\nProjectile=Inivisble\r\n";
// Sets the same key as the map to another value, so comparing the two texts gives a Strength row
// with neither side at its default. Cost is left alone here and stays at the default on this side.
constexpr char ModText[] = "[1TNK]\r\nStrength=450\r\n";

// Returns an empty path when the file cannot be opened, which init() checks for. The text is
// written up to its terminating zero, and the file is closed on return, before a window reads it.
QString WriteText(const QTemporaryDir& dir, const QString& name, const char* text) {
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return {};
    file.write(text);
    return path;
}

// The record a rules text gives: the text laid over the defaults.
SettingsRecord RulesRecord(const char* text) {
    SettingsRecord record{};
    // The defaults must go in first; set after the text, they would overwrite the values it gives.
    // The notes on unread keys are dropped, since the tests take those from the window.
    SetDefaultSettings(record);
    RulesNotes notes;
    LayRulesText(record, RulesSource{"text", text}, notes);
    return record;
}

// Works out the expected rows without a window, by calling the comparison directly. The relation
// form has to be the one the window uses with emptied options, or the rows would differ in
// wording.
QStringList CoreRows(const SettingsRecord& older, const SettingsRecord& newer) {
    ChangeGrid grid;
    grid.writeTitles();
    GenerateChanges(older, newer, grid, RelationForm::Words, nullptr);
    return GridRows(grid);
}

} // namespace

// Most expectations here are computed from the same texts through RulesRecord and CoreRows, then
// compared with what the window shows or exports. A few fixed values are checked besides, so that
// two equally empty results cannot pass.
class TestRulesText : public QObject {
    Q_OBJECT

private:
    QTemporaryDir config_;
    std::unique_ptr<QTemporaryDir> files_;
    QString mapPath_;
    QString modPath_;

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        OptionsStore::redirectTo(config_.path());
    }
    void init() {
        OptionsStore::clear();
        files_ = std::make_unique<QTemporaryDir>();
        QVERIFY(files_->isValid());
        // Both texts are written afresh for each test and each data row, because the folder they
        // lived in has just been replaced.
        mapPath_ = WriteText(*files_, QStringLiteral("Valley.mpr"), MapText);
        modPath_ = WriteText(*files_, QStringLiteral("mod.ini"), ModText);
        QVERIFY(!mapPath_.isEmpty() && !modPath_.isEmpty());
    }

    void theOpenDialogOffersRulesTexts() {
        const QStringList filters = ToQtFileFilters(OpenDialogFilter);
        QCOMPARE(filters.size(), 4);
        // The pattern spells out both cases of each letter, so that VALLEY.MPR is offered on a
        // file system that tells case apart.
        QCOMPARE(filters[2], QStringLiteral("Rules text (*.ini *.mpr) (*.[Ii][Nn][Ii] *.[Mm][Pp][Rr])"));
    }

    void openingARulesTextComparesItOverTheDefaults_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("command line") << false;
        QTest::newRow("File > Open") << true;
    }
    void openingARulesTextComparesItOverTheDefaults() {
        QFETCH(bool, fromMenu);
        DialogLog log;
        // The menu row starts with no file and loads it later through the dialog answer; the other
        // row has it loaded by the constructor. Everything after this must come out the same for
        // both.
        MainWindow window(fromMenu ? QStringList{} : QStringList{mapPath_}, RecordingHooks(log));
        window.show();
        // The label check below uses isVisible(), which is true only when the window itself is
        // shown.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (fromMenu) {
            log.openAnswer = mapPath_;
            window.openFile();
        }
        const SettingsRecord map = RulesRecord(MapText);
        SettingsRecord defaults{};
        // The base of a comparison with the defaults is made with the loaded record passed in, so
        // the test has to do the same to get matching rows.
        MakeDefaultSettings(defaults, map);
        const QStringList expected = CoreRows(defaults, map);
        QCOMPARE(GridRows(window.changeGrid()), expected);
        // The map's changes are there: the Light Tank's strength of 500.
        QVERIFY(expected.filter(QStringLiteral("Strength")).join(QLatin1Char('\n')).contains(QStringLiteral("500")));

        QLabel* unread = Find<QLabel>(window, "unreadLabel");
        QVERIFY(unread && unread->isVisible());
        // Name, Player and Projectile make up the three. Strength and Cost are taken by fields,
        // and the comment and section lines are not keys.
        QCOMPARE(unread->text(), QStringLiteral("3 keys not compared"));
        QVERIFY(Find<QAction>(window, "unreadKeysAction")->isEnabled());
        QCOMPARE(window.unreadKeys().count, std::size_t{3});
    }

    void unreadKeysListsLineSectionKeyValueAndReason() {
        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        QStringList rows;
        QString summary;
        // Takes the place of showing the dialog. The cells are copied as text while the hook runs,
        // because the dialog need not exist after the call.
        hooks.showUnreadKeys = [&](QDialog& dialog) {
            auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("unreadTable"));
            summary = dialog.findChild<QLabel*>(QStringLiteral("unreadSummary"))->text();
            // A missing table gives no rows, so the comparison below fails instead of the loop
            // using a null pointer.
            for (int r = 0; table && r < table->rowCount(); ++r) {
                QStringList cells;
                for (int c = 0; c < table->columnCount(); ++c) cells << table->item(r, c)->text();
                rows << cells.join(QLatin1Char('|'));
            }
        };
        // The hook writes to rows and summary by reference; they are declared before the window
        // and so outlive it.
        MainWindow window({mapPath_}, hooks);
        Find<QAction>(window, "unreadKeysAction")->trigger();
        QCOMPARE(summary, QStringLiteral("3 keys not compared"));
        // Line numbers start at 1 and include comments, section heads and blank lines: the comment
        // is 1, [Basic] is 2 and Name is 3. The blank line is 5, which puts Projectile on 10.
        QCOMPARE(rows, QStringList({QStringLiteral("3|Basic|Name|Tank Valley|no field takes this key"),
                                    QStringLiteral("4|Basic|Player|Greece|no field takes this key"),
                                    QStringLiteral("10|Camera|Projectile|Inivisble|value cannot be read")}));
    }

    void aSettingsFileAfterARulesTextHasNoUnreadKeys() {
        DialogLog log;
        MainWindow window({mapPath_}, RecordingHooks(log));
        const QString settings = WriteSettingsFile(*files_, QStringLiteral("Plain.vnt"));
        log.openAnswer = settings;
        window.openFile();
        // This window is never shown, so isVisible() would be false whatever the label's state.
        // isHidden() tells whether the label itself was hidden.
        QVERIFY(Find<QLabel>(window, "unreadLabel")->isHidden());
        QVERIFY(!Find<QAction>(window, "unreadKeysAction")->isEnabled());
        QCOMPARE(window.unreadKeys().count, std::size_t{0});
    }

    void aRulesTextCanBeTheBaseOfAComparison() {
        DialogLog log;
        MainWindow window({mapPath_}, RecordingHooks(log));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        log.openAnswer = modPath_;
        // The compare command asks for its file through the same recorded answer as Open, so the
        // answer is changed to the mod before the trigger.
        Find<QAction>(window, "compareFileAction")->trigger();
        QCOMPARE(window.baseFile(), modPath_);
        // The base goes in as the older record and the opened map as the newer one; swapped, the
        // rows would read as a fall from 500 to 450.
        const QStringList expected = CoreRows(RulesRecord(ModText), RulesRecord(MapText));
        QCOMPARE(GridRows(window.changeGrid()), expected);
        // The Light Tank's strength, 500 up from the mod's 450.
        QVERIFY(expected.filter(QStringLiteral("Strength")).join(QLatin1Char('\n')).contains(QStringLiteral("500")));
        QVERIFY(expected.filter(QStringLiteral("Strength")).join(QLatin1Char('\n')).contains(QStringLiteral("450")));
    }

    void exportToAnIniNameWritesTheRulesFragment_data() {
        QTest::addColumn<bool>("againstFile");
        QTest::newRow("against the defaults") << false;
        QTest::newRow("against a rules text") << true;
    }
    void exportToAnIniNameWritesTheRulesFragment() {
        QFETCH(bool, againstFile);
        DialogLog log;
        WindowHooks hooks = RecordingHooks(log);
        // The capital suffix checks that the fragment format is chosen whatever the case of the
        // file name.
        const QString out = files_->filePath(QStringLiteral("Valley fragment.INI"));
        hooks.exportHooks.saveDialog = [out](QWidget*, const QString&) { return out; };
        MainWindow window({mapPath_}, hooks);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const SettingsRecord map = RulesRecord(MapText);
        // Has to end up equal to the base the window compares with, since the expected fragment is
        // written from it.
        SettingsRecord base{};
        if (againstFile) {
            log.openAnswer = modPath_;
            Find<QAction>(window, "compareFileAction")->trigger();
            base = RulesRecord(ModText);
        } else {
            MakeDefaultSettings(base, map);
        }
        window.exportReport();
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const std::string expected = WriteRulesFragment(map, base).text;
        // Guards against an empty fragment on both sides, which the comparison below would accept.
        QVERIFY(expected.find("Strength=500\r\n") != std::string::npos);
        // The file was opened without text translation, so the carriage returns are compared too.
        QCOMPARE(file.readAll(), QByteArray::fromStdString(expected));
    }
};

QTEST_MAIN(TestRulesText)
#include "tst_rulestext.moc"
