// Export: the file holds the report lines byte for byte with CR LF, the
// proposed name, cancelling, and failures that keep an earlier file.
#include "ReportExport.h"

#include "RecordBuilder.h"
#include "report/GenerateChanges.h"
#include "report/TextReport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

using namespace kestrune;

namespace {

// The report of a file Tanks.vnt in C:\Games described as "Fast tanks":
// crate settings in words, one vehicle in arrow form.
ChangeGrid TanksGrid() {
    ChangeGrid grid;
    grid.writeTitles();
    const char* rows[][4] = {{"!General Crate Settings", "", "", ""},
                             {"    Crate Minimum", "4", " up from ", "1"},
                             {"    Crate Maximum", "2", " down from ", "3"},
                             {"!Vehicles", "", "", ""},
                             {"!Heavy Tank", "", "", ""},
                             {"    Speed", "9", " \xF1 ", "7"}};
    // Row 0 holds the titles, so the data starts at row 1. After the six rows `row` stands at 7,
    // which setRowCount() takes as a count that includes the title row.
    int row = 1;
    for (const auto& cells : rows) {
        // Each row literal has four cells while the loop runs to GridColumnCount, so a wider grid
        // needs wider literals here or the read goes past the array.
        for (int col = 0; col < GridColumnCount; ++col) grid.setCell(col, row, cells[col]);
        ++row;
    }
    grid.setRowCount(row);
    return grid;
}

// Builds the report without line ends; the code that writes or compares the lines adds CR LF.
// Callers pass the same C:\Games\Tanks.vnt path to ExportReport(), so the proposed name and the
// report's content belong together.
std::vector<std::string> TanksReport() {
    std::vector<std::string> lines;
    BuildReportLines(lines, TanksGrid(), "C:\\Games\\Tanks.vnt", CompareMode::Defaults, "Fast tanks");
    return lines;
}

// Opened without QIODevice::Text, so CR LF reaches the comparison untranslated. A file that cannot
// be opened gives a marker instead of an empty array; otherwise a missing file would pass where an
// empty one is expected.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return QByteArray("<unreadable>");
    return file.readAll();
}

// True only if the file opened and write() took all the bytes; a short write or -1 gives false. An
// existing file is truncated, and the QFile destructor flushes and closes it before the caller
// looks at the result.
bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The last line gets its CR LF too: {"a", "b"} becomes "a\r\nb\r\n", and no lines give an empty
// array. The size is passed explicitly, so a zero byte inside a line would not cut it short.
QByteArray JoinedWithCrLf(const std::vector<std::string>& lines) {
    QByteArray bytes;
    for (const std::string& line : lines) bytes.append(line.data(), static_cast<qsizetype>(line.size())).append("\r\n");
    return bytes;
}

// Save dialog and error box that record what they were given.
struct FakeDialogs {
    // One entry for each time the dialog was asked for, in call order, so tests can check both the
    // names and the number of dialogs.
    QStringList proposals;
    QStringList errors;
    // The path the fake save dialog returns. It is read at the time of the call, so a test can
    // change it between exports; empty stands for Cancel.
    QString answer;

    // The two functions fill ExportHooks by position, save dialog first and error box second. Both
    // capture `this`, so the FakeDialogs object must stay in place for as long as the returned
    // hooks are used.
    ExportHooks hooks() {
        return {[this](QWidget*, const QString& proposed) {
                    proposals << proposed;
                    return answer;
                },
                [this](QWidget*, const QString& text) { errors << text; }};
    }
};

#ifndef _WIN32
// Lowers the file size limit for as long as it lives, so writes fail part
// way through even for a user no folder permission stops.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because SIGXFSZ would by default end the
    // process at the first write past the limit; ignored, it lets that write fail with an error.
    // Only the soft limit is lowered, so the destructor can raise it again without special rights.
    // Both settings apply to the whole process, not just to the file under test.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undoes the constructor in reverse: the limit goes back up before the old signal handler
    // returns, so there is no moment when an oversized write could kill the process.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previous_);
    }

private:
    rlimit saved_{};
    void (*previous_)(int) = nullptr;
};
#endif

// Answers the modal dialogs of one export in order as they come up: a save
// dialog with "save:<name>" (a name in `dir`) or "cancel", a message box
// with "yes" or "no". `look` sees each one before it is answered.
class ModalAnswers : public QObject {
public:
    // Polls every 10 ms from the event loop that the modal dialog itself runs, so the object has
    // to exist before the blocking call that opens the dialog. `dir` is kept by reference and must
    // outlive it.
    ModalAnswers(const QTemporaryDir& dir, QStringList answers, std::function<void(QWidget*)> look)
        : dir_(dir), answers_(std::move(answers)), look_(std::move(look)) {
        connect(&timer_, &QTimer::timeout, this, &ModalAnswers::answer);
        timer_.start(10);
    }
    // True once the last answer has been taken. An answer left over means that an expected dialog
    // or question never came up.
    bool finished() const { return answers_.isEmpty(); }

private:
    void answer() {
        QWidget* modal = QApplication::activeModalWidget();
        // A tick with no visible modal window takes nothing from the list, so answers are not used
        // up between two dialogs.
        if (!modal || !modal->isVisible() || answers_.isEmpty()) return;
        // Taken off the list before the dialog is touched, so a later tick that arrives while this
        // one's effects are still running moves on to the next answer instead of repeating this
        // one.
        const QString next = answers_.takeFirst();
        look_(modal);
        if (auto* dialog = qobject_cast<QFileDialog*>(modal)) {
            // The prefix is five characters long, hence mid(5) below: "save:Typed" yields "Typed",
            // which is then placed in `dir`.
            if (next.startsWith("save:")) {
                // Queued: the dialog's own question about replacing a file
                // must find this answerer free again.
                const QString path = dir_.filePath(next.mid(5));
                // With the dialog as context object, the call is dropped if the dialog is
                // destroyed first. The path is captured by value because the local variable is
                // gone by the time the call runs.
                QMetaObject::invokeMethod(
                    dialog,
                    [dialog, path] {
                        // Typed into the name field, as a user would; the
                        // dialog ignores selectFile() while that field has focus.
                        if (auto* name = dialog->findChild<QLineEdit*>("fileNameEdit"))
                            name->setText(path);
                        else
                            dialog->selectFile(path);
                        // accept() is protected in QFileDialog, so it is called by name through
                        // the meta-object. In the same thread this runs directly, and a question
                        // about the file opens inside the call, to be answered by a later tick.
                        QMetaObject::invokeMethod(dialog, "accept");
                    },
                    Qt::QueuedConnection);
            } else {
                dialog->reject();
            }
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            // Anything but "yes" presses No. The box has to offer both buttons, since button()
            // returns null for one it lacks.
            box->button(next == "yes" ? QMessageBox::Yes : QMessageBox::No)->click();
        }
    }

    // Held by reference: the test's temporary folder, declared before the answerer so that it is
    // destroyed after it.
    const QTemporaryDir& dir_;
    QStringList answers_;
    std::function<void(QWidget*)> look_;
    QTimer timer_;
};

} // namespace

// Qt Test runs the private slots in the order they are declared. A slot named like another plus
// "_data" fills a table, and its partner runs once for each row, picking up the columns by name
// with QFETCH. Tests share no members, so each builds its own temporary folder and dialogs.
class TestExport : public QObject {
    Q_OBJECT

private slots:
    void exportWritesTheReportFixture();
    void exportOfAGeneratedReportIsItsLinesWithCrLf_data();
    void exportOfAGeneratedReportIsItsLinesWithCrLf();
    void proposedNames_data();
    void proposedNames();
    void theDialogRemembersItsProposal();
    void cancellingWritesNothing();
    void failedWriteKeepsTheEarlierFile_data();
    void failedWriteKeepsTheEarlierFile();
    void exportReplacesALongerFile();
    void theProgramsSaveDialog();
    void saveDialogAsksBeforeCreatingOrReplacing_data();
    void saveDialogAsksBeforeCreatingOrReplacing();
};

// Takes the whole path through ExportReport(): propose a name, ask the dialog, write, remember.
// The proposal is "Tanks.txt" on each platform, so the backslashes of the Windows path must be
// understood on Unix as well. Afterwards `memory` holds the full path that was chosen, not the
// bare proposal.
void TestExport::exportWritesTheReportFixture() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeDialogs dialogs;
    dialogs.answer = dir.filePath("Tanks.txt");
    QString memory;
    QVERIFY(ExportReport(nullptr, TanksReport(), "C:\\Games\\Tanks.vnt", memory, dialogs.hooks()));
    QCOMPARE(dialogs.proposals, QStringList{"Tanks.txt"});
    QVERIFY(dialogs.errors.isEmpty());
    // Compared with stored bytes, not with the output of BuildReportLines(). A change in the
    // report's layout would alter both sides of a JoinedWithCrLf() comparison alike and go
    // unnoticed there.
    const std::string expected = testing::Fixture("export/tanks-report.txt");
    QCOMPARE(ReadAll(dialogs.answer), QByteArray(expected.data(), static_cast<qsizetype>(expected.size())));
    QCOMPARE(memory, dialogs.answer);
}

void TestExport::exportOfAGeneratedReportIsItsLinesWithCrLf_data() {
    QTest::addColumn<bool>("verbose");
    QTest::newRow("words") << true;
    QTest::newRow("arrows") << false;
}

// Calls WriteExportFile() directly, without dialogs, on a report generated from two records, once
// in words and once in arrows.
void TestExport::exportOfAGeneratedReportIsItsLinesWithCrLf() {
    QFETCH(bool, verbose);
    const SettingsRecord defaults = testing::DefaultRecord();
    SettingsRecord changed = defaults;
    // Three settings are changed, which is where the minimum of three change rows below comes
    // from.
    testing::SetField(changed, "CrateSettings", 0, "CrateMinimum", 4);
    testing::SetField(changed, "Vehicles", 2, "Speed", 3);
    testing::SetField(changed, "Vehicles", 3, "Cost", 2000);
    // The bytes E9 and 80 are "é" and the euro sign in code page 1252, but neither is valid UTF-8
    // where it stands here. A detour through a UTF-8 string would therefore replace them, and the
    // comparison would show it.
    testing::SetText(changed, "Header", 0, "FileDescription", "Tanks \xE9t\xE9 \x80");
    ChangeGrid grid;
    GenerateChanges(defaults, changed, grid, verbose ? RelationForm::Words : RelationForm::Arrows, nullptr);
    QVERIFY(grid.changeRowCount() >= 3);

    std::vector<std::string> lines;
    BuildReportLines(lines, grid, "/mods/Tanks.vnt", CompareMode::Defaults,
                     testing::GetText(changed, "Header", 0, "FileDescription"));
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("Tanks.txt");
    QString error;
    QVERIFY(WriteExportFile(path, lines, &error));
    const QByteArray bytes = ReadAll(path);
    QCOMPARE(bytes, JoinedWithCrLf(lines));
    // Code page 1252 bytes pass through untouched; no line feed stands alone.
    QVERIFY(bytes.contains("Tanks \xE9t\xE9 \x80\r\n"));
    // Both counts must equal the number of lines. Equal counts mean that every line feed follows a
    // carriage return; matching lines.size() also rules out a break inside a line or a missing one
    // at the end.
    QCOMPARE(bytes.count("\n"), static_cast<qsizetype>(lines.size()));
    QCOMPARE(bytes.count("\r\n"), static_cast<qsizetype>(lines.size()));
    QVERIFY(bytes.endsWith("\r\n"));
    // Checked in arrow form only, since the other row spells relations in words. It needs at least
    // one of the edits above to lower a setting.
    if (!verbose) QVERIFY(bytes.contains(std::string(ArrowDownRelation).c_str()));
}

// The rows pin the rule for names: take what follows the last slash or backslash, cut it at its
// last dot, add ".txt". So "C:/mods\sub/a.b.c" gives "a.b.c", then "a.b", then "a.b.txt". The
// exact text "Untitled.vnt" is the exception and returns the previous name unchanged.
void TestExport::proposedNames_data() {
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("previous");
    QTest::addColumn<QString>("proposed");
    // The previous name is passed over here: an empty current name follows the general rule, with
    // nothing in front of ".txt".
    QTest::newRow("no file") << ""
                             << "Old.txt"
                             << ".txt";
    QTest::newRow("Windows path") << "C:\\Mods\\Big.Tanks.vnt"
                                  << ""
                                  << "Big.Tanks.txt";
    QTest::newRow("Unix path") << "/mods/Big.Tanks.vnt"
                               << ""
                               << "Big.Tanks.txt";
    QTest::newRow("mixed separators") << "C:/mods\\sub/a.b.c"
                                      << ""
                                      << "a.b.txt";
    QTest::newRow("no extension") << "C:\\Mods\\Tanks"
                                  << ""
                                  << "Tanks.txt";
    QTest::newRow("dot only in the folder") << "/mods.d/Tanks"
                                            << ""
                                            << "Tanks.txt";
    QTest::newRow("trailing dot") << "/mods/Tanks."
                                  << ""
                                  << "Tanks.txt";
    // A leading dot counts as the start of the extension, so nothing is left of ".vnt" and the
    // proposal is the bare ".txt".
    QTest::newRow("dot file") << "/mods/.vnt"
                              << ""
                              << ".txt";
    QTest::newRow("Untitled keeps the previous") << "Untitled.vnt"
                                                 << "Mine.txt"
                                                 << "Mine.txt";
    // The previous name comes back as it is, even when empty; no ".txt" is added to it.
    QTest::newRow("Untitled with nothing before") << "Untitled.vnt"
                                                  << ""
                                                  << "";
    QTest::newRow("Untitled is case-sensitive") << "Untitled.Vnt"
                                                << "Mine.txt"
                                                << "Untitled.txt";
    QTest::newRow("Untitled must be the whole text") << "C:\\x\\Untitled.vnt"
                                                     << "Mine.txt"
                                                     << "Untitled.txt";
}

void TestExport::proposedNames() {
    QFETCH(QString, current);
    QFETCH(QString, previous);
    QFETCH(QString, proposed);
    QCOMPARE(ProposedExportName(current, previous), proposed);
}

// Traces `memory` through four exports. The first proposes "" and stores the chosen path; the
// second, still untitled, proposes that path. The third has a name of its own, so it proposes
// "Next.txt" and stores that although it is cancelled, and the fourth, untitled again, gets
// "Next.txt" back.
void TestExport::theDialogRemembersItsProposal() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeDialogs dialogs;
    QString memory;
    const std::vector<std::string> lines = TanksReport();

    dialogs.answer = dir.filePath("Chosen.txt");
    QVERIFY(ExportReport(nullptr, lines, "Untitled.vnt", memory, dialogs.hooks()));
    QVERIFY(ExportReport(nullptr, lines, "Untitled.vnt", memory, dialogs.hooks()));
    dialogs.answer.clear();
    QVERIFY(!ExportReport(nullptr, lines, "/mods/Next.vnt", memory, dialogs.hooks()));
    // A cancelled dialog still keeps what it proposed.
    QVERIFY(!ExportReport(nullptr, lines, "Untitled.vnt", memory, dialogs.hooks()));
    QCOMPARE(dialogs.proposals, (QStringList{"", dir.filePath("Chosen.txt"), "Next.txt", "Next.txt"}));
}

void TestExport::cancellingWritesNothing() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    FakeDialogs dialogs; // answers with an empty name: Cancel
    QString memory;
    // The settings path lies inside the watched folder, so a report written beside it by mistake
    // would show up. The listing below includes hidden entries to catch temporary files as well.
    QVERIFY(!ExportReport(nullptr, TanksReport(), dir.filePath("Tanks.vnt"), memory, dialogs.hooks()));
    QCOMPARE(dialogs.proposals.size(), 1);
    QVERIFY(dialogs.errors.isEmpty());
    QVERIFY(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

void TestExport::failedWriteKeepsTheEarlierFile_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("folder does not exist") << "missing";
    QTest::newRow("read-only folder") << "readonly";
    QTest::newRow("disk full part way") << "limit";
}

// In each row ExportReport() must return false, show exactly one error naming the target, and
// leave the folder as it was. Except in the "missing" row, a file with known content is put at the
// target first.
void TestExport::failedWriteKeepsTheEarlierFile() {
    QFETCH(QString, how);
#ifdef _WIN32
    // Windows has no per-process file size limit, and a folder's read-only
    // flag does not stop files being written in it.
    if (how != "missing") QSKIP("needs POSIX file size limits and folder permissions");
#endif
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray earlier("an earlier report\r\n");
    QString target = dir.filePath("Tanks.txt");
    if (how == "missing") {
        // The parent folder is not created, and the check at the end makes sure that the export
        // does not create the file either.
        target = dir.filePath("no such folder/Tanks.txt");
    } else {
        QVERIFY(WriteAll(target, earlier));
    }
#ifndef _WIN32
    if (how == "readonly") {
        if (geteuid() == 0) QSKIP("folder permissions do not stop the superuser");
        // Read and execute let the folder be listed and entered, but no file can be created or
        // renamed in it. Tanks.txt itself keeps its own permissions, so the expected failure has
        // to come from the folder and not from the file.
        QVERIFY(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    }
#endif

    FakeDialogs dialogs;
    dialogs.answer = target;
    QString memory;
    bool written = true;
    {
#ifndef _WIN32
        // An optional, so that the limit exists in one row only. It ends with this block, before
        // the checks below read files or print results under a lowered limit.
        std::optional<FileSizeLimit> limit;
        // The earlier text is 19 bytes long, so the limit is 219: enough for a write to start, too
        // little for it to finish.
        if (how == "limit") limit.emplace(earlier.size() + 200); // the report is far longer
#endif
        written = ExportReport(nullptr, TanksReport(), "C:\\Games\\Tanks.vnt", memory, dialogs.hooks());
    }
    // Restored before the first check, because a failing QVERIFY leaves the function at once and
    // QTemporaryDir could not empty a folder it may not write to.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!written);
    QCOMPARE(dialogs.errors.size(), 1);
    QVERIFY2(dialogs.errors.first().contains(QDir::toNativeSeparators(target)), qPrintable(dialogs.errors.first()));
    // "Unknown error" is what a Qt file object reports when no cause was set, so this asks for the
    // real reason to reach the user.
    if (how == "limit") QVERIFY2(!dialogs.errors.first().endsWith("Unknown error"), qPrintable(dialogs.errors.first()));
    if (how == "missing") {
        QVERIFY(!QFileInfo::exists(target));
    } else {
        QCOMPARE(ReadAll(target), earlier);
        // No half-written temporary file is left behind either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Tanks.txt"});
    }
}

// If the old file were overwritten without being cut, a tail of 'x' bytes would follow the report.
void TestExport::exportReplacesALongerFile() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString target = dir.filePath("Tanks.txt");
    QVERIFY(WriteAll(target, QByteArray(10000, 'x')));
    const std::vector<std::string> lines = TanksReport();
    QString error;
    QVERIFY(WriteExportFile(target, lines, &error));
    QCOMPARE(ReadAll(target), JoinedWithCrLf(lines));
    // No lines at all is still a successful export and leaves an empty file; a missing one would
    // read as the marker from ReadAll().
    QVERIFY(WriteExportFile(target, {}, &error));
    QCOMPARE(ReadAll(target), QByteArray());
}

// Runs the program's real save dialog. saveDialog() blocks until the dialog closes, so each
// ModalAnswers is created just before the call it has to answer.
void TestExport::theProgramsSaveDialog() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const ExportHooks hooks = DefaultExportHooks();
    QStringList seen;
    // The "yes" answers the question about creating Typed.txt, which does not exist yet. The
    // observer passes over message boxes, so `seen` gets just the five entries of the file dialog.
    ModalAnswers answers(dir, {"save:Typed", "yes"}, [&seen](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            seen << dialog->nameFilters().join(";;") << dialog->defaultSuffix()
                 << QString::number(dialog->acceptMode() == QFileDialog::AcceptSave)
                 << QString::number(dialog->testOption(QFileDialog::DontConfirmOverwrite))
                 << QFileInfo(dialog->selectedFiles().value(0)).fileName();
    });
    const QString chosen = hooks.saveDialog(nullptr, "Tanks.txt");
    QCOMPARE(seen,
             (QStringList{"Text File (*.txt);;Rules fragment (*.ini);;All Files (*)", "txt", "1", "0", "Tanks.txt"}));
    // A name typed without an extension gets ".txt".
    QCOMPARE(chosen, dir.filePath("Typed.txt"));
    QVERIFY(answers.finished());

    seen.clear();
    // `answers` is still alive and its timer still ticks, but its list is empty, so it leaves this
    // second dialog to `cancel`.
    ModalAnswers cancel(dir, {"cancel"}, [&seen](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            seen << QFileInfo(dialog->selectedFiles().value(0)).fileName();
    });
    QCOMPARE(hooks.saveDialog(nullptr, ".txt"), QString());
    QCOMPARE(seen, QStringList{".txt"});
}

// `answers` drives the dialogs, `expectedSeen` lists what must appear in what order, and `chosen`
// says whether a path comes back. Entries read "dialog:" plus the selected name, or "box:" plus
// title, "|" and text, in the format the test's observer builds.
void TestExport::saveDialogAsksBeforeCreatingOrReplacing_data() {
    QTest::addColumn<bool>("exists");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QStringList>("expectedSeen");
    QTest::addColumn<bool>("chosen");
    const QString create = "box:Export|Typed.txt does not exist.\nDo you want to create it?";
    const QString replace = "box:Export|Typed.txt already exists.\nDo you want to replace it?";
    QTest::newRow("new file, create it") << false << QStringList{"save:Typed", "yes"}
                                         << QStringList{"dialog:Tanks.txt", create} << true;
    // "No" goes back to the dialog, which still holds the typed name.
    QTest::newRow("new file, not created") << false << QStringList{"save:Typed", "no", "cancel"}
                                           << QStringList{"dialog:Tanks.txt", create, "dialog:Typed.txt"} << false;
    QTest::newRow("existing file, replace it")
        << true << QStringList{"save:Typed", "yes"} << QStringList{"dialog:Tanks.txt", replace} << true;
    QTest::newRow("existing file, kept") << true << QStringList{"save:Typed", "no", "cancel"}
                                         << QStringList{"dialog:Tanks.txt", replace, "dialog:Typed.txt"} << false;
}

void TestExport::saveDialogAsksBeforeCreatingOrReplacing() {
    QFETCH(bool, exists);
    QFETCH(QStringList, answers);
    QFETCH(QStringList, expectedSeen);
    QFETCH(bool, chosen);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString typed = dir.filePath("Typed.txt");
    if (exists) QVERIFY(WriteAll(typed, "earlier"));
    QStringList seen;
    // Records each window before it is answered, so an entry shows the state the user would meet,
    // including the name still selected when the dialog returns after "No".
    ModalAnswers script(dir, answers, [&seen](QWidget* modal) {
        if (auto* dialog = qobject_cast<QFileDialog*>(modal))
            seen << "dialog:" + QFileInfo(dialog->selectedFiles().value(0)).fileName();
        else if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen << "box:" + box->windowTitle() + "|" + box->text();
    });
    const QString result = DefaultExportHooks().saveDialog(nullptr, "Tanks.txt");
    // Checked before the comparison of `seen`: a leftover answer means that a question was
    // skipped.
    QVERIFY(script.finished());
    QCOMPARE(seen, expectedSeen);
    QCOMPARE(result, chosen ? typed : QString());
    // The dialog only chooses; nothing is written or created by it.
    QCOMPARE(QFileInfo::exists(typed), exists);
}

// Supplies main() with a QApplication, which the dialogs need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestExport)
#include "tst_export.moc"
