// The main window: the change grid and every command of the program.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "DisplayOptions.h"
#include "WindowHooks.h"
#include "WindowMessages.h"
#include "files/SettingsFile.h"
#include "report/ChangeGrid.h"
#include "report/HtmlReport.h"
#include "rules/RulesTextReader.h"
#include "settings/SettingsRecord.h"

class QAction;
class QActionGroup;
class QFrame;
class QDragEnterEvent;
class QDropEvent;
class QKeySequence;
class QLabel;
class QLineEdit;
class QMenu;
class QPoint;
class QPushButton;
class QStatusBar;
class QTableView;

namespace kestrune {

class ChangeGridModel;
class ChangeCellDelegate;
class TitleRowHeader;

inline const QString CompanyText = QStringLiteral("Zem");
// The title's application name until a file has been named in it.
inline const QString StartApplicationName = QStringLiteral("Kestrune");

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments after the program name;
    // only the first is used.
    explicit MainWindow(const QStringList& arguments = {}, WindowHooks hooks = {}, QWidget* parent = nullptr);
    ~MainWindow() override;

    // State the window owns.
    const SettingsRecord& currentSettings() const noexcept { return settings_; }
    const std::string& currentFileName() const noexcept { return fileName_; }
    const DisplayOptions& displayOptions() const noexcept { return options_; }
    const ChangeGrid& changeGrid() const noexcept { return grid_; }
    // The mode the text report's header names; against a file the header
    // names the base file instead.
    CompareMode compareMode() const;
    // The older file the current one is compared against; empty when the
    // comparison is with the defaults.
    const QString& baseFile() const noexcept { return basePath_; }
    // What the read of the loaded rules text left aside (empty for a
    // settings file).
    const RulesNotes& unreadKeys() const noexcept { return unread_; }

    // The three texts the title is composed of: company, application name
    // and caption text, joined as "Zem" + " " + name + caption text.
    QString companyText() const { return CompanyText; }
    QString applicationNameText() const { return applicationName_; }
    QString captionText() const { return captionText_; }
    QString versionText() const { return versionText_; }

public slots:
    // The commands, as the menu items and buttons call them.
    // Loads a file as the current one, with the load's messages; a refused
    // file leaves the defaults current and the grid empty.
    LoadOutcome loadFile(const QString& path);
    // Names the application in the title and, for a path, the file too; an
    // empty path keeps the file part as it is.
    void setMainCaption(const QString& path);
    void compare();
    // Asks for a file, loads it and, once loaded, compares it at once.
    void openFile();
    void openPath(const QString& path);
    // Files dropped on the window: one is opened as File > Open opens it;
    // with two, the first is loaded and compared against the second.
    void openDroppedFiles(const QStringList& paths);
    void exportReport();
    void printReport();
    // File > Print Preview: the pages Print Report prints.
    void previewReport();
    void showAbout();
    void showHelp();
    void closeWindow();
    // Empties the File menu's list of recent files.
    void clearRecentFiles();
    // Shows a hint in the status bar; an empty hint clears it.
    void showHint(const QString& hint);
    // Shows the filter field above the grid and puts the cursor in it.
    void showFilter();
    // Narrows the grid to the changes whose setting, object or category
    // holds `text`; a blank text shows every row.
    void filterChanges(const QString& text);
    // Empties the filter, shows every row again and hides the field.
    void closeFilter();
    // Whether Export and Print write only the rows the filter shows.
    void setExportShownRowsOnly(bool on);

    // Moving through the rows shown (under a filter, the rows it shows).
    // Each makes its row the current and only selected row and scrolls it
    // into view; a move with nowhere to go leaves everything as it was.
    // View > Next Change (F8): the next category or object heading below
    // the current row (with no current row, the first heading).
    void goToNextHeading();
    // View > Previous Change (Shift+F8): the heading above the current row.
    void goToPreviousHeading();
    // Ctrl+Home and Ctrl+End in the grid: the first and the last row.
    void goToFirstRow();
    void goToLastRow();
    // View > Go to Category: the heading at grid row `gridRow`, at the top
    // of the view; nothing when that row is not shown.
    void goToCategory(int gridRow);

    // Edit > Copy (Ctrl+C): the selected rows, or the current row when none
    // is selected, with the headings they stand under, as tab-separated
    // text and as an HTML table.
    void copyRows();
    // Edit > Copy as Markdown: the same rows as Markdown headings and tables.
    void copyRowsAsMarkdown();
    // Edit > Select All (Ctrl+A): every row shown.
    void selectAllRows();

    // Compare Options and Display Options.
    void compareAgainstDefaults();
    // Asks for an older file and compares the current one against it.
    void compareAgainstFile();
    // Loads `path` as the base of the comparison and switches to comparing
    // against it (without comparing yet). A file that cannot be loaded
    // brings the load's messages and leaves the mode as it was.
    bool setBaseFile(const QString& path);
    // View > Unread Keys: the keys of the loaded rules text that were not
    // compared, in a table.
    void showUnreadKeys();
    void setTitlesOnly(bool on);
    void setTitlesLikeRelation(bool on);
    void setVerboseDescriptions(bool on);
    void chooseIncreasedColour();
    void chooseDecreasedColour();
    void chooseChangedColour();
    void chooseHeadingColour();
    void chooseNewValueColour();
    void chooseOldValueColour();
    void chooseTitleRowColour();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void start(const QStringList& arguments);
    void firstShow();
    void showOptionsInMenus();
    void addRecentFile(const QString& path);
    void showRecentFiles();
    // Ticks the Compare Options item of the mode in force.
    void showCompareMode();
    std::vector<std::string> reportLines(const ChangeGrid& grid) const;
    // The grid Export and Print write: the whole grid, or under "Export
    // shown rows only" and a filter the rows shown.
    ChangeGrid reportedGrid() const;
    // The status bar's resting text, under any hint: "N of M changes" while
    // a filter is in force, else the comparison's summary.
    void showChangeCount();
    // What Export writes for `type`, made from `grid` by the core's writer.
    // Reads the base file again for a rules fragment, so not const.
    std::string exportBytes(const ExportType& type, const ChangeGrid& grid);
    std::string rulesFragmentText();
    ReportColours reportColours() const;
    void placeButtons();
    void fitLastColumn();
    void setColumnWidths(bool verbose);
    // Keeps the window's place and, once the user has sized a column, the
    // column widths in the options store.
    void savePlacement();
    QPushButton* buttonWithAccessKey(const QKeySequence& key) const;
    void chooseColour(ColourValue& option, const QString& valueName);
    // Stores one option at once; a failed write is not reported.
    void saveOption(const QString& name, const QString& value);
    void repaintGrid();
    // Back to the title row over one empty row, as at start.
    void clearGrid();
    void updateTitle();
    // Loads `path` into `record`: a rules text (IsRulesTextInput) laid over
    // the defaults, its notes in `notes`, or else a settings file as
    // LoadFile loads it.
    LoadOutcome loadInput(SettingsRecord& record, std::string& name, const QString& path, RulesNotes& notes);
    // The status bar's count of keys not compared.
    void showUnreadCount();
    // A menu item with its status-bar hint, owned by `owner` (the window
    // when null).
    QAction* addAction(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                       QObject* owner = nullptr);
    // The grid rows Copy takes, ascending: the selected rows shown, or else
    // the current row; change rows and headings only.
    std::vector<int> rowsToCopy() const;
    // Makes model row `row` current and the only row selected, keeping the
    // column, and scrolls to it.
    void goToRow(int row, bool toTop);
    // The model row of the next heading after model row `from` in
    // direction `step` (+1 or -1); -1 for none.
    int headingRowFrom(int from, int step) const;
    // Lists the categories shown in View > Go to Category.
    void showCategories();
    // Enables the copy and navigation commands for the rows shown and selected.
    void showRowCommands();
    void showGridMenu(const QPoint& at);

    WindowHooks hooks_;
    WindowMessages messages_;

    // The program's state (one window, so one of each).
    SettingsRecord settings_{};
    std::string fileName_;
    // The base of a two-file comparison; never stored in the options.
    QString basePath_;
    // The base as just loaded by setBaseFile, so the Compare that follows
    // does not read it (and bring its messages) a second time.
    std::optional<SettingsRecord> freshBase_;
    RulesNotes unread_;
    DisplayOptions options_;
    ChangeGrid grid_;

    QString applicationName_;
    QString captionText_;
    QString versionText_;
    QString lastExportName_;
    bool shown_ = false;
    // Set while the program itself sizes the columns, so only the user's
    // own sizing (dragging or fitting a divider) marks them for keeping.
    bool sizingColumns_ = false;
    bool columnsSized_ = false;
    // The place the window started with; an unchanged place is not written,
    // so a run that never moves the window leaves the store as it was.
    QString startPlacement_;

    QFrame* changesPanel_ = nullptr;
    QTableView* changesView_ = nullptr;
    ChangeGridModel* gridModel_ = nullptr;
    ChangeCellDelegate* cellDelegate_ = nullptr;
    TitleRowHeader* titleRow_ = nullptr;
    QWidget* buttonsPanel_ = nullptr;
    QStatusBar* statusBar_ = nullptr;
    QLabel* baseLabel_ = nullptr;
    QLabel* unreadLabel_ = nullptr;
    QLabel* summaryLabel_ = nullptr;
    QWidget* filterBar_ = nullptr;
    QLineEdit* filterEdit_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* exportButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* compareButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    QMenu* fileMenu_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* exitAction_ = nullptr;
    QAction* printPreviewAction_ = nullptr;
    QAction* exportShownOnlyAction_ = nullptr;
    QMenu* editMenu_ = nullptr;
    QAction* findAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* copyMarkdownAction_ = nullptr;
    QAction* selectAllAction_ = nullptr;
    // The grid's context menu: Copy, Copy as Markdown and Select All.
    QMenu* gridMenu_ = nullptr;
    QStringList recentFiles_;
    QAction* recentSeparator_ = nullptr;
    QList<QAction*> recentActions_;
    QAction* clearRecentAction_ = nullptr;
    QMenu* compareMenu_ = nullptr;
    QActionGroup* compareGroup_ = nullptr;
    QAction* compareDefaultsAction_ = nullptr;
    QAction* compareLastSavedAction_ = nullptr;
    QAction* compareFileAction_ = nullptr;
    QMenu* displayMenu_ = nullptr;
    QMenu* coloursMenu_ = nullptr;
    QAction* titleRowColourAction_ = nullptr;
    QAction* decreasedColourAction_ = nullptr;
    QAction* headingColourAction_ = nullptr;
    QAction* increasedColourAction_ = nullptr;
    QAction* newValueColourAction_ = nullptr;
    QAction* oldValueColourAction_ = nullptr;
    QAction* changedColourAction_ = nullptr;
    QAction* titlesOnlyAction_ = nullptr;
    QAction* titlesLikeRelationAction_ = nullptr;
    QAction* verboseAction_ = nullptr;
    QMenu* viewMenu_ = nullptr;
    QAction* unreadKeysAction_ = nullptr;
    QAction* nextHeadingAction_ = nullptr;
    QAction* previousHeadingAction_ = nullptr;
    QMenu* categoryMenu_ = nullptr;
    QMenu* helpMenu_ = nullptr;
    QAction* helpAction_ = nullptr;
    QAction* aboutAction_ = nullptr;
};

} // namespace kestrune
