/*
 * Builds the main window and carries out its commands: loadFile() reads a file into settings_,
 * compare() sets it against a base (the defaults, or the file in basePath_) and writes the
 * differences to grid_, and the view, export, print and copy commands work from that result. A
 * filter can show fewer rows than the grid holds, so commands translate between model rows and
 * grid rows through gridModel_. Once the view is in use, changes to grid_ stand between
 * beginGridChange() and endGridChange(), and the model reset refreshes the menus. The constructor
 * builds the widgets before start() reads stored options and the command line, while the first
 * comparison waits for the first show. Options are saved as they change, window place and column
 * widths on closing.
 */
#include "MainWindow.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableView>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "AppVersion.h"
#include "ChangeCellDelegate.h"
#include "ChangeGridModel.h"
#include "Cp1252Text.h"
#include "DisplayOptionsStore.h"
#include "FileDialogFilters.h"
#include "FileNameText.h"
#include "RecentFiles.h"
#include "TitleRowHeader.h"
#include "UnreadKeysDialog.h"
#include "WindowFont.h"
#include "WindowPlacement.h"
#include "files/SettingsFile.h"
#include "report/ChangeFilter.h"
#include "report/ChangeSummary.h"
#include "report/CsvReport.h"
#include "report/GenerateChanges.h"
#include "report/JsonReport.h"
#include "report/MarkdownReport.h"
#include "report/ReportSubject.h"
#include "report/TabSeparatedText.h"
#include "report/TextReport.h"
#include "rules/RulesFragmentWriter.h"
#include "rules/RulesTextFile.h"

namespace kestrune {

namespace {

constexpr int ClientWidth = 582;
constexpr int ClientHeight = 256;
constexpr int ButtonsPanelHeight = 29;
constexpr int StatusBarHeight = 19;
// Used for the title row as well as the list rows, so both have the same height.
constexpr int RowHeight = 24;
// A button reaches down to 3 + 25 = 28 of the panel's fixed 29 pixels, so there is one pixel to
// spare before it is cut off.
constexpr int ButtonTop = 3;
constexpr int ButtonHeight = 25;

// Collects what the core says during a Compare so the message boxes come up
// only after the grid is complete again (a modal box lets the view repaint).
class DeferredMessages : public MessageSink {
public:
    // The first member, 0, 1 or 2, records which of the three calls was made, so replay() can make
    // the same one. The text is copied because the caller's view may not last until then.
    void plain(std::string_view text) override { queue_.push_back({0, std::string(text), 0}); }
    void information(std::string_view text, int helpTopic) override {
        queue_.push_back({1, std::string(text), helpTopic});
    }
    void warning(std::string_view text, int helpTopic) override { queue_.push_back({2, std::string(text), helpTopic}); }

    // Passes the messages on in the order they came and empties the queue, so none is shown twice.
    // Call it after endGridChange().
    void replay(MessageSink& sink) {
        for (const auto& m : queue_) {
            if (m.kind == 0)
                sink.plain(m.text);
            else if (m.kind == 1)
                sink.information(m.text, m.topic);
            else
                sink.warning(m.text, m.topic);
        }
        queue_.clear();
    }

private:
    // For kind 0 the topic is a filler and is not passed on.
    struct Message {
        int kind;
        std::string text;
        int topic;
    };
    std::vector<Message> queue_;
};

// True when the record now holds the file that was asked for. LoadedWithError counts, so such a
// file is still named in the title and compared; NotFound and Refused do not.
bool IsLoaded(LoadOutcome outcome) {
    return outcome == LoadOutcome::Converted || outcome == LoadOutcome::Loaded ||
           outcome == LoadOutcome::LoadedWithError;
}

// The local files of a drag, when it brings one or two and nothing else.
QStringList DroppedFiles(const QMimeData* mime) {
    QStringList paths;
    if (!mime || !mime->hasUrls()) return paths;
    const QList<QUrl> urls = mime->urls();
    // Two is the limit because openDroppedFiles() takes the first path as the file and the second
    // as its base. Three files give an empty list, which refuses the drag.
    if (urls.size() < 1 || urls.size() > 2) return paths;
    for (const QUrl& url : urls) {
        // One address that is not a local file refuses the whole drag, rather than opening only
        // part of what was dropped.
        if (!url.isLocalFile()) return {};
        paths << url.toLocalFile();
    }
    return paths;
}

// The hourglass over the window while a Compare runs.
class BusyCursor {
public:
    // The destructor takes the cursor off again, so the early return in compare() and a thrown
    // exception restore it as well.
    explicit BusyCursor(QWidget* window) : window_(window) { window_->setCursor(Qt::WaitCursor); }
    ~BusyCursor() { window_->unsetCursor(); }
    // A copy would take the cursor off when it went out of scope, while the Compare was still
    // running.
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    QWidget* window_;
};

// Menus let the pointer and the arrow keys rest on a disabled item, so its
// hint reaches the status bar like any other; it still cannot be chosen.
class MenuStyle : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled) return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

// messages_ is built from hooks_.showMessage, so hooks_ must be declared before messages_ in the
// class: members are initialised in declaration order, whatever the order of this list.
// buildWindow() has to come before start(), which sets widths, ticks and labels on the finished
// widgets.
MainWindow::MainWindow(const QStringList& arguments, WindowHooks hooks, QWidget* parent)
    : QMainWindow(parent), hooks_(WithDefaultDialogs(std::move(hooks))),
      messages_(this, ApplicationTitleText(), hooks_.showMessage) {
    buildWindow();
    start(arguments);
}

MainWindow::~MainWindow() {
    // The grid view, its header, delegate and model refer to grid_ and
    // options_, which are gone before QWidget's destructor deletes children.
    delete changesView_;
    // Goes after the view, which refers to it. The title row and the delegate are children of the
    // view and have gone with it. A deleted child takes itself out of its parent's list, so
    // QWidget's destructor does not delete it again.
    delete gridModel_;
}

void MainWindow::buildWindow() {
    setObjectName(QStringLiteral("MainWindow"));
    // Without this Qt sends the window neither dragEnterEvent nor dropEvent.
    setAcceptDrops(true);
    setFont(WindowFont());

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Raised outer bevel, a 2-pixel border, and the grid's own sunken frame
    // as the lowered inner bevel.
    changesPanel_ = new QFrame(central);
    changesPanel_->setObjectName(QStringLiteral("changesPanel"));
    changesPanel_->setFrameStyle(QFrame::Panel | QFrame::Raised);
    changesPanel_->setLineWidth(1);
    auto* backingLayout = new QVBoxLayout(changesPanel_);
    backingLayout->setContentsMargins(2, 2, 2, 2);
    backingLayout->setSpacing(0);

    gridModel_ = new ChangeGridModel(grid_, this);
    changesView_ = new QTableView(changesPanel_);
    changesView_->setObjectName(QStringLiteral("changesView"));
    changesView_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    changesView_->setLineWidth(1);
    titleRow_ = new TitleRowHeader(grid_, options_, changesView_);
    titleRow_->setObjectName(QStringLiteral("titleRow"));
    changesView_->setHorizontalHeader(titleRow_);
    changesView_->setModel(gridModel_);
    cellDelegate_ = new ChangeCellDelegate(grid_, options_, changesView_);
    changesView_->setItemDelegate(cellDelegate_);
    changesView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Whole rows are selected, to be copied; the arrow keys still move the
    // current cell within its row.
    changesView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    changesView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    changesView_->setContextMenuPolicy(Qt::CustomContextMenu);
    changesView_->setShowGrid(true);
    changesView_->setWordWrap(false);
    changesView_->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The vertical scroll bar keeps its place even when there is nothing to
    // scroll, so the stretched last column never slides under it when a
    // Compare fills the grid (which would bring up a horizontal bar).
    changesView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    changesView_->verticalHeader()->hide();
    changesView_->verticalHeader()->setMinimumSectionSize(RowHeight);
    changesView_->verticalHeader()->setDefaultSectionSize(RowHeight);
    changesView_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    titleRow_->setSectionResizeMode(QHeaderView::Interactive);
    // fitLastColumn() fills the remaining width instead, which leaves the user free to drag the
    // last column to another size.
    titleRow_->setStretchLastSection(false);
    titleRow_->setSectionsClickable(false);
    titleRow_->setHighlightSections(false);
    // fitLastColumn() may give the last column any width from 1 pixel up, and a larger minimum
    // would override that.
    titleRow_->setMinimumSectionSize(1);
    titleRow_->setFixedHeight(RowHeight);
    backingLayout->addWidget(changesView_);

    // The filter field, like a browser's find bar: hidden until Find.
    filterBar_ = new QWidget(central);
    filterBar_->setObjectName(QStringLiteral("filterBar"));
    auto* filterRow = new QHBoxLayout(filterBar_);
    filterRow->setContentsMargins(4, 2, 4, 2);
    auto* filterLabel = new QLabel(QStringLiteral("&Filter:"), filterBar_);
    filterEdit_ = new QLineEdit(filterBar_);
    filterEdit_->setObjectName(QStringLiteral("filterEdit"));
    filterEdit_->setClearButtonEnabled(true);
    filterEdit_->setPlaceholderText(QStringLiteral("Setting, object or category"));
    filterLabel->setBuddy(filterEdit_);
    filterRow->addWidget(filterLabel);
    filterRow->addWidget(filterEdit_, 1);
    filterBar_->hide();
    connect(filterEdit_, &QLineEdit::textChanged, this, &MainWindow::filterChanges);
    // Lets eventFilter() see Escape in the field and close the bar.
    filterEdit_->installEventFilter(this);
    column->addWidget(filterBar_);
    // The stretch of 1 gives the grid panel all the spare height, while the filter bar and the
    // buttons panel keep their own.
    column->addWidget(changesPanel_, 1);

    buttonsPanel_ = new QWidget(central);
    buttonsPanel_->setObjectName(QStringLiteral("buttonsPanel"));
    buttonsPanel_->setFixedHeight(ButtonsPanelHeight);
    column->addWidget(buttonsPanel_);

    // The buttons are placed by hand, without a layout. Help, Export and Print Report keep the
    // position given here; Compare and Close are given 0 because placeButtons() moves them to the
    // right edge.
    auto makeButton = [this](const char* name, const QString& caption, const QString& hint, int left, int width,
                             QStyle::StandardPixmap picture) {
        auto* button = new QPushButton(style()->standardIcon(picture), caption, buttonsPanel_);
        button->setObjectName(QString::fromLatin1(name));
        button->setStatusTip(hint);
        button->setGeometry(left, ButtonTop, width, ButtonHeight);
        button->setIconSize(QSize(12, 12));
        button->setAutoDefault(false);
        return button;
    };
    helpButton_ = makeButton("helpButton", QStringLiteral("&Help"), QStringLiteral("Get help"), 6, 65,
                             QStyle::SP_DialogHelpButton);
    exportButton_ = makeButton("exportButton", QStringLiteral("Export"), QStringLiteral("Save changes as a text file"),
                               80, 75, QStyle::SP_DialogSaveButton);
    printButton_ =
        makeButton("printButton", QStringLiteral("Print Report"), QStringLiteral("Print out the changes to a printer"),
                   160, 89, QStyle::SP_FileDialogDetailedView);
    compareButton_ = makeButton("compareButton", QStringLiteral("Compare"), QStringLiteral("Generate list of changes"),
                                0, 75, QStyle::SP_BrowserReload);
    closeButton_ = makeButton("closeButton", QStringLiteral("C&lose"), QString(), 0, 75, QStyle::SP_DialogCloseButton);
    // There is nothing to export or print yet; compare() enables both once the grid has content.
    exportButton_->setEnabled(false);
    printButton_->setEnabled(false);
    // Window-wide keys; a disabled button ignores its key.
    compareButton_->setShortcut(QKeySequence(Qt::Key_F5));
    exportButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    printButton_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));

    connect(helpButton_, &QPushButton::clicked, this, &MainWindow::showHelp);
    connect(exportButton_, &QPushButton::clicked, this, &MainWindow::exportReport);
    connect(printButton_, &QPushButton::clicked, this, &MainWindow::printReport);
    connect(compareButton_, &QPushButton::clicked, this, &MainWindow::compare);
    connect(closeButton_, &QPushButton::clicked, this, &MainWindow::closeWindow);

    setCentralWidget(central);

    statusBar_ = new QStatusBar(this);
    statusBar_->setObjectName(QStringLiteral("statusBar"));
    statusBar_->setFixedHeight(StatusBarHeight);
    setStatusBar(statusBar_);
    // Which file is the base while comparing against one; hints and
    // messages of the bar do not cover it.
    baseLabel_ = new QLabel(statusBar_);
    baseLabel_->setObjectName(QStringLiteral("baseLabel"));
    statusBar_->addPermanentWidget(baseLabel_);
    baseLabel_->hide();
    // How many keys of a loaded rules text were not compared.
    unreadLabel_ = new QLabel(statusBar_);
    unreadLabel_->setObjectName(QStringLiteral("unreadLabel"));
    statusBar_->addPermanentWidget(unreadLabel_);
    unreadLabel_->hide();
    // The change count rests under the hints: the bar hides it while one shows.
    summaryLabel_ = new QLabel(statusBar_);
    summaryLabel_->setObjectName(QStringLiteral("summaryLabel"));
    statusBar_->addWidget(summaryLabel_, 1);

    buildMenus();

    // All these filters lead to eventFilter(): the panels are watched for resizing, the grid view
    // for keys, and the menu bar and buttons for access keys they share.
    buttonsPanel_->installEventFilter(this);
    changesPanel_->installEventFilter(this);
    changesView_->installEventFilter(this);
    connect(changesView_, &QWidget::customContextMenuRequested, this, &MainWindow::showGridMenu);
    // Every Compare and every change of the filter resets the model.
    connect(gridModel_, &QAbstractItemModel::modelReset, this, [this] {
        showCategories();
        showRowCommands();
    });
    // setModel() created this selection model, so these connections must come after it and would
    // have to be made again for another model. The current cell matters as well as the selection,
    // because rowsToCopy() falls back on it when nothing is selected.
    connect(changesView_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &MainWindow::showRowCommands);
    connect(changesView_->selectionModel(), &QItemSelectionModel::currentChanged, this, &MainWindow::showRowCommands);
    // Brings the menus in line with the still empty grid by hand, as no reset has been signalled
    // yet. Both calls need the menu and actions that buildMenus() made.
    showCategories();
    showRowCommands();
    menuBar()->installEventFilter(this);
    for (QPushButton* button : {helpButton_, exportButton_, printButton_, compareButton_, closeButton_})
        button->installEventFilter(this);

    // The client area (below the menu bar) is 582 x 256.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // The place of the last run, when it is still on a screen.
    RestoreWindowPlacement(*this);
    // Taken after the restore, so that a restored place does not count as a change;
    // savePlacement() compares against this text on closing.
    startPlacement_ = WindowPlacementText(CurrentWindowPlacement(*this));
    placeButtons();
    // The signal also comes when the program sets a width. sizingColumns_ is raised around those
    // calls, so only a column dragged by the user marks the widths as worth saving.
    connect(titleRow_, &QHeaderView::sectionResized, this, [this] {
        if (!sizingColumns_) columnsSized_ = true;
    });
}

// Without an owner the action belongs to the window and lasts as long as it does. A menu that is
// emptied and refilled passes itself as owner, because QMenu::clear() deletes only the actions the
// menu owns.
QAction* MainWindow::addAction(QMenu* menu, const char* name, const QString& caption, const QString& hint,
                               QObject* owner) {
    auto* action = new QAction(caption, owner ? owner : this);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(hint);
    // Hovering an item shows its hint, or clears the bar when it has none.
    connect(action, &QAction::hovered, this, [this, action] { showHint(action->statusTip()); });
    menu->addAction(action);
    return action;
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    // A menu of the bar shows no hint; a submenu may have one.
    auto makeMenu = [this](QWidget* parentMenu, const char* name, const QString& caption,
                           const QString& hint = QString()) {
        auto* menu = new QMenu(caption, parentMenu);
        menu->setObjectName(QString::fromLatin1(name));
        // The menu and its entry in the parent menu are two objects, so they get two names, such
        // as fileMenu and fileMenuItem, and can be found apart.
        menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
        menu->menuAction()->setStatusTip(hint);
        // The hint is captured by value because the connection outlives this call.
        connect(menu->menuAction(), &QAction::hovered, this, [this, hint] { showHint(hint); });
        return menu;
    };

    fileMenu_ = makeMenu(bar, "fileMenu", QStringLiteral("&File"));
    bar->addMenu(fileMenu_);
    openAction_ = addAction(fileMenu_, "openAction", QStringLiteral("&Open..."),
                            QStringLiteral("Load a Vantor file to Compare against Defaults"));
    openAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    recentSeparator_ = fileMenu_->addSeparator();
    for (int number = 1; number <= RecentFileLimit; ++number) {
        const QByteArray name = "recentFileAction" + QByteArray::number(number);
        QAction* item = addAction(fileMenu_, name.constData(), QString(), QString());
        // The item keeps its number, not a path, and looks the path up when chosen, since
        // showRecentFiles() reassigns the list: item 1 opens entry 0. value() gives an empty
        // string past the end, and hands over a copy that stays valid while loading replaces
        // recentFiles_.
        connect(item, &QAction::triggered, this, [this, number] { openPath(recentFiles_.value(number - 1)); });
        recentActions_ << item;
    }
    clearRecentAction_ = addAction(fileMenu_, "clearRecentAction", QStringLiteral("Clear"),
                                   QStringLiteral("Clear the list of recent files"));
    connect(clearRecentAction_, &QAction::triggered, this, &MainWindow::clearRecentFiles);
    fileMenu_->addSeparator();
    printPreviewAction_ = addAction(fileMenu_, "printPreviewAction", QStringLiteral("Print Pre&view..."),
                                    QStringLiteral("Show the pages Print Report prints"));
    printPreviewAction_->setEnabled(false);
    connect(printPreviewAction_, &QAction::triggered, this, &MainWindow::previewReport);
    exportShownOnlyAction_ = addAction(fileMenu_, "exportShownOnlyAction", QStringLiteral("Export &Shown Rows Only"),
                                       QStringLiteral("Export and print only the rows the filter shows"));
    exportShownOnlyAction_->setCheckable(true);
    connect(exportShownOnlyAction_, &QAction::toggled, this, &MainWindow::setExportShownRowsOnly);
    fileMenu_->addSeparator();
    exitAction_ = addAction(fileMenu_, "exitAction", QStringLiteral("E&xit"), QStringLiteral("Close Kestrune"));

    editMenu_ = makeMenu(bar, "editMenu", QStringLiteral("&Edit"));
    bar->addMenu(editMenu_);
    copyAction_ = addAction(editMenu_, "copyAction", QStringLiteral("&Copy"),
                            QStringLiteral("Copy the selected rows with their headings, as text and as a table"));
    copyAction_->setShortcut(QKeySequence::Copy);
    connect(copyAction_, &QAction::triggered, this, &MainWindow::copyRows);
    copyMarkdownAction_ = addAction(editMenu_, "copyMarkdownAction", QStringLiteral("Copy as &Markdown"),
                                    QStringLiteral("Copy the selected rows with their headings as Markdown tables"));
    connect(copyMarkdownAction_, &QAction::triggered, this, &MainWindow::copyRowsAsMarkdown);
    selectAllAction_ = addAction(editMenu_, "selectAllAction", QStringLiteral("Select &All"),
                                 QStringLiteral("Select every row of the list"));
    selectAllAction_->setShortcut(QKeySequence::SelectAll);
    connect(selectAllAction_, &QAction::triggered, this, &MainWindow::selectAllRows);
    editMenu_->addSeparator();
    findAction_ = addAction(editMenu_, "findAction", QStringLiteral("&Find..."),
                            QStringLiteral("Show only the changes whose setting, object or category holds a text"));
    findAction_->setShortcut(QKeySequence::Find);
    connect(findAction_, &QAction::triggered, this, &MainWindow::showFilter);

    compareMenu_ = makeMenu(bar, "compareMenu", QStringLiteral("&Compare Options"));
    bar->addMenu(compareMenu_);
    compareDefaultsAction_ =
        addAction(compareMenu_, "compareDefaultsAction", QStringLiteral("Compare Against &Defaults"),
                  QStringLiteral("Compare the current settings against the defualt settings for Red Alert"));
    compareLastSavedAction_ =
        addAction(compareMenu_, "compareLastSavedAction", QStringLiteral("Compare Against &Last Saved Version"),
                  QStringLiteral("Compare the current settings against the previous version saved on disk."));
    compareFileAction_ = addAction(compareMenu_, "compareFileAction", QStringLiteral("Compare Against &File..."),
                                   QStringLiteral("Compare the current settings against another Vantor file"));
    compareGroup_ = new QActionGroup(this);
    compareGroup_->setExclusive(true);
    for (QAction* item : {compareDefaultsAction_, compareLastSavedAction_, compareFileAction_}) {
        item->setCheckable(true);
        compareGroup_->addAction(item);
    }
    // One item has to be ticked from the start because compareMode() and compare() read the ticks;
    // start() then sets the stored choice.
    compareDefaultsAction_->setChecked(true);
    compareMenu_->addSeparator();

    displayMenu_ = makeMenu(compareMenu_, "displayMenu", QStringLiteral("Display &Options"));
    compareMenu_->addMenu(displayMenu_);
    coloursMenu_ = makeMenu(displayMenu_, "coloursMenu", QStringLiteral("&Colours"));
    displayMenu_->addMenu(coloursMenu_);
    titleRowColourAction_ =
        addAction(coloursMenu_, "titleRowColourAction", QStringLiteral("Colour for &1st Row Headings"), QString());
    decreasedColourAction_ =
        addAction(coloursMenu_, "decreasedColourAction", QStringLiteral("Colour for &Decremented Values"),
                  QStringLiteral("Change the colours for values that have decreased"));
    headingColourAction_ = addAction(coloursMenu_, "headingColourAction", QStringLiteral("Colour for &Headings"),
                                     QStringLiteral("Sets the colour for the headings"));
    increasedColourAction_ =
        addAction(coloursMenu_, "increasedColourAction", QStringLiteral("Colour for &Incremented Values"),
                  QStringLiteral("Change the colours for values that have increased"));
    newValueColourAction_ = addAction(coloursMenu_, "newValueColourAction", QStringLiteral("Colour for &New Values"),
                                      QStringLiteral("Sets the colour of the values in the \"new\" column"));
    oldValueColourAction_ = addAction(coloursMenu_, "oldValueColourAction", QStringLiteral("Colour for &Old Values"),
                                      QStringLiteral("Sets the colour of the values in the \"old\" column"));
    changedColourAction_ = addAction(
        coloursMenu_, "changedColourAction", QStringLiteral("Colour for &Other Changed Values"),
        QStringLiteral("Change the colours for values that have been generally changed, i.e. True to False or "
                       "MCV to Ranger etc...."));
    titlesOnlyAction_ =
        addAction(displayMenu_, "titlesOnlyAction", QStringLiteral("&Only Display Titles of Changed Settings"),
                  QStringLiteral("Only display a list of the titles of the settings that have been changed."));
    titlesLikeRelationAction_ =
        addAction(displayMenu_, "titlesLikeRelationAction", QStringLiteral("Title &Same Colour as Relation"),
                  QStringLiteral("Makes the setting title the same colour as the relation."));
    verboseAction_ = addAction(displayMenu_, "verboseAction", QStringLiteral("&Verbose Descriptions"), QString());
    for (QAction* toggle : {titlesOnlyAction_, titlesLikeRelationAction_, verboseAction_}) toggle->setCheckable(true);

    viewMenu_ = makeMenu(bar, "viewMenu", QStringLiteral("&View"));
    bar->addMenu(viewMenu_);
    nextHeadingAction_ = addAction(viewMenu_, "nextHeadingAction", QStringLiteral("&Next Change"),
                                   QStringLiteral("Go to the next category or object heading"));
    nextHeadingAction_->setShortcut(QKeySequence(Qt::Key_F8));
    connect(nextHeadingAction_, &QAction::triggered, this, &MainWindow::goToNextHeading);
    previousHeadingAction_ = addAction(viewMenu_, "previousHeadingAction", QStringLiteral("&Previous Change"),
                                       QStringLiteral("Go to the previous category or object heading"));
    previousHeadingAction_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F8));
    connect(previousHeadingAction_, &QAction::triggered, this, &MainWindow::goToPreviousHeading);
    categoryMenu_ = makeMenu(viewMenu_, "categoryMenu", QStringLiteral("Go to &Category"),
                             QStringLiteral("Go to the heading of a category of the list"));
    viewMenu_->addMenu(categoryMenu_);
    viewMenu_->addSeparator();
    unreadKeysAction_ = addAction(viewMenu_, "unreadKeysAction", QStringLiteral("&Unread Keys..."),
                                  QStringLiteral("Lists the keys of the rules text that were not compared"));
    unreadKeysAction_->setEnabled(false);
    connect(unreadKeysAction_, &QAction::triggered, this, &MainWindow::showUnreadKeys);

    // The grid's own menu holds the Edit menu's commands on its rows.
    gridMenu_ = new QMenu(this);
    gridMenu_->setObjectName(QStringLiteral("gridMenu"));
    // These are the same QAction objects as in the Edit menu, so showRowCommands() enables or
    // disables both places at once.
    gridMenu_->addAction(copyAction_);
    gridMenu_->addAction(copyMarkdownAction_);
    gridMenu_->addSeparator();
    gridMenu_->addAction(selectAllAction_);

    helpMenu_ = makeMenu(bar, "helpMenu", QStringLiteral("&Help"));
    bar->addMenu(helpMenu_);
    helpAction_ = addAction(helpMenu_, "helpAction", QStringLiteral("On-line Help"),
                            QStringLiteral("See the online help for this window"));
    helpMenu_->addSeparator();
    aboutAction_ = addAction(helpMenu_, "aboutAction", QStringLiteral("About..."), QString());

    // Made after the menus and owned by the bar, so it outlives every menu.
    auto* menuStyle = new MenuStyle;
    menuStyle->setParent(bar);
    // findChildren() searches all levels and reaches the submenus because makeMenu() made each a
    // child of its parent menu. It must therefore run after the last menu is made. The grid's menu
    // belongs to the window, not the bar, and is set separately.
    for (QMenu* menu : bar->findChildren<QMenu*>()) menu->setStyle(menuStyle);
    gridMenu_->setStyle(menuStyle);

    connect(openAction_, &QAction::triggered, this, &MainWindow::openFile);
    connect(exitAction_, &QAction::triggered, this, &MainWindow::closeWindow);
    // Ticks set by the program, as in showOptionsInMenus(), emit toggled but not triggered.
    // Connecting the option items to triggered keeps such ticks from saving the option again or
    // starting a Compare.
    connect(compareDefaultsAction_, &QAction::triggered, this, &MainWindow::compareAgainstDefaults);
    connect(compareFileAction_, &QAction::triggered, this, &MainWindow::compareAgainstFile);
    connect(titleRowColourAction_, &QAction::triggered, this, &MainWindow::chooseTitleRowColour);
    connect(decreasedColourAction_, &QAction::triggered, this, &MainWindow::chooseDecreasedColour);
    connect(headingColourAction_, &QAction::triggered, this, &MainWindow::chooseHeadingColour);
    connect(increasedColourAction_, &QAction::triggered, this, &MainWindow::chooseIncreasedColour);
    connect(newValueColourAction_, &QAction::triggered, this, &MainWindow::chooseNewValueColour);
    connect(oldValueColourAction_, &QAction::triggered, this, &MainWindow::chooseOldValueColour);
    connect(changedColourAction_, &QAction::triggered, this, &MainWindow::chooseChangedColour);
    connect(titlesOnlyAction_, &QAction::triggered, this, &MainWindow::setTitlesOnly);
    connect(titlesLikeRelationAction_, &QAction::triggered, this, &MainWindow::setTitlesLikeRelation);
    connect(verboseAction_, &QAction::triggered, this, &MainWindow::setVerboseDescriptions);
    connect(helpAction_, &QAction::triggered, this, &MainWindow::showHelp);
    connect(aboutAction_, &QAction::triggered, this, &MainWindow::showAbout);
}

// Runs once, before the window is shown. The options are loaded ahead of the file, so the first
// Compare, made in firstShow(), already uses them.
void MainWindow::start(const QStringList& arguments) {
    grid_.writeTitles();
    options_ = LoadDisplayOptions();
    showOptionsInMenus();
    // Must follow showOptionsInMenus(), which sets the standard widths and would overwrite these.
    // at(col) relies on the list holding the number of widths asked for. columnsSized_ is set by
    // hand afterwards, so the widths are written again on closing.
    if (const std::optional<QList<int>> widths = LoadColumnWidths(GridColumnCount)) {
        sizingColumns_ = true;
        for (int col = 0; col < GridColumnCount; ++col) changesView_->setColumnWidth(col, widths->at(col));
        sizingColumns_ = false;
        columnsSized_ = true;
    }
    // No widget of the window carries a tool tip: hints go to the status bar
    // only. The buttons are QPushButtons, raised by nature.
    SetDefaultSettings(settings_);
    // Stays off until a file has been opened.
    compareButton_->setEnabled(false);
    compareLastSavedAction_->setEnabled(false);
    setWindowIcon(QApplication::windowIcon());
    closeButton_->setStatusTip(QStringLiteral("Close Kestrune"));
    // Help topics are compiled into the program; there is no help file to locate.
    applicationName_ = StartApplicationName;
    captionText_.clear();
    updateTitle();
    // Has to come before the file below is loaded: loadFile() adds to this list and saves it, and
    // starting from an empty list would overwrite the stored one.
    recentFiles_ = LoadRecentFiles();
    showRecentFiles();
    // "--against OLD FILE" compares FILE with OLD; otherwise the first
    // argument is the file.
    QStringList files = arguments;
    QString base;
    // With the arguments "--against", "old" and "new", base becomes "old" and files is left with
    // "new". With just "--against" and "old" the base is set and no file is loaded; "--against"
    // alone is taken as a file name.
    if (files.size() >= 2 && files.front() == QLatin1String("--against")) {
        base = files.at(1);
        files = files.mid(2);
    }
    if (!files.isEmpty()) {
        try {
            loadFile(files.front());
        } catch (const std::exception&) {
            // Start-up goes on with whatever the load left behind; the load's
            // own messages have been shown already.
        }
    }
    // Only remembers the base; the comparison itself follows in firstShow(). setBaseFile() catches
    // the loader's exceptions, so no try is needed here.
    if (!base.isEmpty()) setBaseFile(base);
    // Cut to 30 characters. It must be set before the window is shown, because firstShow() may
    // open the About window with it.
    versionText_ = GetFileVersionText().left(30);
}

void MainWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        // A show event also comes when a hidden window is shown again, but the first-show work may
        // run only once. The flag is raised before the call because firstShow() can open a modal
        // window, which lets further events through.
        shown_ = true;
        firstShow();
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    savePlacement();
    QMainWindow::closeEvent(event);
}

// Writes only what has changed: the place when it differs from the one at start-up, the column
// widths when the user dragged one or stored widths were in use.
void MainWindow::savePlacement() {
    if (WindowPlacementText(CurrentWindowPlacement(*this)) != startPlacement_) SaveWindowPlacement(*this);
    if (!columnsSized_) return;
    QList<int> widths;
    for (int col = 0; col < GridColumnCount; ++col) widths << changesView_->columnWidth(col);
    SaveColumnWidths(widths);
}

// Finishes start-up with the window on screen. With no file loaded it opens the About window.
// Otherwise the empty path switches the title to the full application name and leaves the caption
// of the loaded file in place.
void MainWindow::firstShow() {
    if (fileName_.empty())
        showAbout();
    else
        setMainCaption(QString());
    // Waits until now because the width inside the grid is settled only once the window is laid
    // out and shown.
    fitLastColumn();
    if (!fileName_.empty()) compare();
}

// Comparing against a file also gives Defaults here. Code that must tell the two apart tests
// basePath_, as reportLines() does for its header.
CompareMode MainWindow::compareMode() const {
    return compareLastSavedAction_->isChecked() ? CompareMode::LastSaved : CompareMode::Defaults;
}

// Composes the whole title from the stored parts, so call it after changing any of them. With
// mine.vnt loaded and base.vnt as base it ends in " - [mine] against [base]".
void MainWindow::updateTitle() {
    QString title = CompanyText + QLatin1Char(' ') + applicationName_ + captionText_;
    if (!basePath_.isEmpty()) title += QStringLiteral(" against [") + ShortenedFileName(basePath_) + QLatin1Char(']');
    setWindowTitle(title);
}

// An empty path keeps the caption text as it is and refreshes only the application name, which
// firstShow() relies on.
void MainWindow::setMainCaption(const QString& path) {
    applicationName_ = ApplicationTitleText();
    if (!path.isEmpty()) captionText_ = QStringLiteral(" - [") + ShortenedFileName(path) + QLatin1Char(']');
    updateTitle();
}

// Loads path into settings_ and makes the title, the recent files and the Compare button follow
// the outcome. It does not compare: callers do so when IsLoaded() accepts the outcome, or leave it
// to firstShow(). If loadInput() throws, none of the steps after it run.
LoadOutcome MainWindow::loadFile(const QString& path) {
    const LoadOutcome outcome = loadInput(settings_, fileName_, path, unread_);
    showUnreadCount();
    switch (outcome) {
    // The title and the rows stay as they were.
    case LoadOutcome::NotFound:
        break;
    case LoadOutcome::Refused:
        setMainCaption(QString());
        // The defaults are showing now, so the title names no file and the
        // rows of the file before are gone.
        captionText_.clear();
        updateTitle();
        clearGrid();
        break;
    case LoadOutcome::Converted:
    case LoadOutcome::Loaded:
    case LoadOutcome::LoadedWithError:
        setMainCaption(path);
        compareButton_->setEnabled(true);
        // Reached only for files that were loaded, so a mistyped or refused path does not enter
        // the list.
        addRecentFile(path);
        break;
    }
    return outcome;
}

void MainWindow::openFile() {
    const QString path = hooks_.openFileDialog(this, ToQtFileFilters(OpenDialogFilter));
    if (path.isEmpty()) return;
    openPath(path);
}

// Shared by File > Open, the recent files and a single dropped file. If loading throws, outcome
// keeps its first value, NotFound, so the message is shown and no comparison starts.
void MainWindow::openPath(const QString& path) {
    LoadOutcome outcome = LoadOutcome::NotFound;
    try {
        outcome = loadFile(path);
    } catch (const std::exception& e) {
        messages_.plain(e.what());
    }
    compareButton_->setEnabled(true);
    if (IsLoaded(outcome)) {
        // The grid never shows one file's rows under another's name.
        clearGrid();
        // compare() can return without touching the grid, when the base file cannot be read, so it
        // cannot be relied on to remove the old rows itself.
        compare();
    }
}

void MainWindow::openDroppedFiles(const QStringList& paths) {
    if (paths.size() == 1) {
        openPath(paths.front());
        return;
    }
    if (paths.size() != 2) return;
    // loadFile() is called directly instead of openPath(), which would already compare the file
    // against the former base before the second path is set.
    LoadOutcome outcome = LoadOutcome::NotFound;
    try {
        outcome = loadFile(paths.front());
    } catch (const std::exception& e) {
        messages_.plain(e.what());
    }
    compareButton_->setEnabled(true);
    if (!IsLoaded(outcome)) return;
    clearGrid();
    // A base that cannot be loaded leaves the mode as it was, and the new
    // file is compared in that mode.
    setBaseFile(paths.at(1));
    compare();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
    // An event that is not accepted here is refused by Qt, so no drop follows for such a drag.
    if (!DroppedFiles(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
    const QStringList paths = DroppedFiles(event->mimeData());
    if (paths.isEmpty()) return;
    event->acceptProposedAction();
    openDroppedFiles(paths);
}

// Rebuilds grid_ from settings_ and the base in force. A base file goes before the ticks in the
// menu, and the relation texts are written in the form the options ask for at this moment.
void MainWindow::compare() {
    BusyCursor busy(this);
    if (!basePath_.isEmpty()) {
        // The base is read again each time, so a file changed on disk since
        // it was chosen is compared as it is now.
        SettingsRecord base{};
        // setBaseFile() has just read the file, so its record is used once instead of reading the
        // file, and showing the loader's messages, a second time. Resetting it makes the next
        // Compare read from disk.
        if (freshBase_) {
            base = *freshBase_;
            freshBase_.reset();
        } else {
            std::string baseName;
            LoadOutcome outcome = LoadOutcome::NotFound;
            try {
                RulesNotes baseNotes;
                outcome = loadInput(base, baseName, basePath_, baseNotes);
            } catch (const std::exception& e) {
                messages_.plain(e.what());
            }
            // Leaves before the grid is touched, so the rows on screen stay as they are.
            if (outcome == LoadOutcome::NotFound || outcome == LoadOutcome::Refused) return;
        }
        DeferredMessages deferred;
        // The model has to hear of the change before the first cell is rewritten and again after
        // the last, because the view works from row counts and positions the model gave it.
        gridModel_->beginGridChange();
        GenerateChanges(base, settings_, grid_, options_.relationForm(), &deferred);
        gridModel_->endGridChange();
        deferred.replay(messages_);
    } else if (compareDefaultsAction_->isChecked()) {
        SettingsRecord defaults{};
        // Also takes the loaded record, unlike SetDefaultSettings() in start(), so the result may
        // depend on that file and is made anew for each Compare.
        MakeDefaultSettings(defaults, settings_);
        DeferredMessages deferred;
        gridModel_->beginGridChange();
        GenerateChanges(defaults, settings_, grid_, options_.relationForm(), &deferred);
        gridModel_->endGridChange();
        deferred.replay(messages_);
    }
    // clearGrid() leaves two rows when there are no changes, so two rows stand for an empty list.
    if (grid_.rowCount() != 2) {
        exportButton_->setEnabled(true);
        printButton_->setEnabled(true);
        printPreviewAction_->setEnabled(true);
    }
    showChangeCount();
}

// Gives a copy of the whole grid unless both the menu option is ticked and a filter is in force;
// then only the rows the filter lets through. Export, print and preview all take their rows from
// here.
ChangeGrid MainWindow::reportedGrid() const {
    if (!exportShownOnlyAction_->isChecked() || !gridModel_->isFiltered()) return grid_;
    return ExtractRows(grid_, gridModel_->filteredRows().rows);
}

// Gives the text report line by line, with the header first. Text export, printing and previewing
// share it, so they agree.
std::vector<std::string> MainWindow::reportLines(const ChangeGrid& grid) const {
    std::vector<std::string> lines;
    BuildReportLines(lines, grid, fileName_, compareMode(), settings_.FileDescription.view());
    // compareMode() cannot express a base file, so the header built above would name the wrong
    // base and is replaced. encodeName() puts the path in the same byte form as the name given to
    // the loader.
    if (!basePath_.isEmpty() && !lines.empty()) {
        // The header kestrune-report --against writes.
        lines.front() = AgainstHeaderLine(QFile::encodeName(basePath_).toStdString(), fileName_);
    }
    return lines;
}

// Hands the window's colour options to the HTML writers, so exported and copied tables follow the
// colours chosen for the grid.
ReportColours MainWindow::reportColours() const {
    ReportColours colours;
    colours.increased = options_.increasedColour;
    colours.decreased = options_.decreasedColour;
    colours.changed = options_.changedColour;
    colours.newValue = options_.newValueColour;
    colours.oldValue = options_.oldValueColour;
    colours.setting = options_.settingColour;
    colours.heading = options_.headingColour;
    colours.titleRow = options_.titleRowColour;
    colours.settingLikeRelation = options_.titlesLikeRelation;
    return colours;
}

// The rules fragment that, laid over the base of the comparison (the
// defaults or the base file), gives the loaded file.
std::string MainWindow::rulesFragmentText() {
    // The base is read again from disk, and into a local record, so neither settings_ nor the base
    // kept for the next Compare is disturbed.
    SettingsRecord base{};
    bool haveBase = false;
    if (!basePath_.isEmpty()) {
        std::string baseName;
        RulesNotes baseNotes;
        const LoadOutcome outcome = loadInput(base, baseName, basePath_, baseNotes);
        haveBase = outcome != LoadOutcome::NotFound && outcome != LoadOutcome::Refused;
    }
    // Covers both a comparison against the defaults and a base file that can no longer be read:
    // the fragment is then written relative to the defaults.
    if (!haveBase) MakeDefaultSettings(base, settings_);
    return WriteRulesFragment(settings_, base).text;
}

// Makes the complete contents of an export in memory. The grid comes from the caller, already
// narrowed to the shown rows where asked, and an empty base means a comparison against the
// defaults.
std::string MainWindow::exportBytes(const ExportType& type, const ChangeGrid& grid) {
    const std::string base = basePath_.isEmpty() ? std::string() : QFile::encodeName(basePath_).toStdString();
    const RelationForm form = options_.relationForm();
    std::string out;
    switch (type.format) {
    case ExportFormat::TextReport:
        for (const std::string& line : reportLines(grid)) out.append(line).append("\r\n");
        break;
    case ExportFormat::Csv: {
        CsvReport csv(CsvOptions{});
        csv.append(out, grid, fileName_);
        break;
    }
    case ExportFormat::Json: {
        // A missing base is passed as nullopt, which the writer can tell from a base with an empty
        // name. finish() has to come after the last append.
        JsonReport json(base.empty() ? std::nullopt : std::optional<std::string_view>(base), false);
        json.append(out, grid, fileName_);
        json.finish(out);
        break;
    }
    case ExportFormat::Markdown:
    case ExportFormat::Html: {
        // The subject holds a pointer to the caller's grid, so it must not be kept beyond this
        // call. The writers take a list of subjects, and the span makes a list of one.
        ReportSubject subject;
        subject.fileName = fileName_;
        subject.againstName = base;
        subject.description = settings_.FileDescription.view();
        subject.grid = &grid;
        if (type.format == ExportFormat::Markdown)
            AppendMarkdownReport(out, std::span(&subject, 1), form);
        else
            AppendHtmlReport(out, std::span(&subject, 1), reportColours(), form);
        break;
    }
    case ExportFormat::RulesFragment:
        // Built from the settings and not from the grid, so a filter or Export Shown Rows Only
        // does not shorten it.
        out = rulesFragmentText();
        break;
    }
    return out;
}

// The contents are made in a callback because they depend on the export type, which this call does
// not know yet. decodeName() undoes the encodeName() applied when the file was loaded.
void MainWindow::exportReport() {
    ExportTypedReport(
        this, [this](const ExportType& type) { return exportBytes(type, reportedGrid()); },
        QFile::decodeName(QByteArray::fromStdString(fileName_)), lastExportName_, hooks_.exportTypeDialog,
        hooks_.exportHooks);
}

void MainWindow::printReport() { PrintReport(this, reportLines(reportedGrid()), hooks_.printHooks); }

void MainWindow::previewReport() { PreviewReport(this, reportLines(reportedGrid()), hooks_.printHooks); }

// Also serves when the bar is already open: the focus goes back to the field and its text is
// selected, so typing replaces it.
void MainWindow::showFilter() {
    filterBar_->show();
    filterEdit_->setFocus(Qt::ShortcutFocusReason);
    filterEdit_->selectAll();
}

void MainWindow::filterChanges(const QString& text) {
    // The grid's texts are in code page 1252, so the typed text is converted to the same bytes
    // before it is matched.
    gridModel_->setFilter(QStringToCp1252(text));
    showChangeCount();
}

void MainWindow::closeFilter() {
    filterEdit_->clear(); // shows every row again through filterChanges
    filterBar_->hide();
    // The focus is given to the grid by hand because the field that had it has just been hidden.
    changesView_->setFocus(Qt::OtherFocusReason);
}

// Serves both as a command and as the slot for the item's own toggled signal. That does not loop,
// since setting a tick to the value it already has emits nothing.
void MainWindow::setExportShownRowsOnly(bool on) { exportShownOnlyAction_->setChecked(on); }

// Searches in model rows, so headings the filter hides are passed over, and translates each one to
// its grid row to learn its kind. The start row itself is not looked at. With headings at rows 0,
// 4 and 9, going from 4 gives 9 for step 1 and 0 for step -1; going on from 9 gives -1.
int MainWindow::headingRowFrom(int from, int step) const {
    for (int row = from + step; row >= 0 && row < gridModel_->rowCount(); row += step) {
        const RowKind kind = grid_.rowKind(gridModel_->gridRow(row));
        if (kind == RowKind::Category || kind == RowKind::Object) return row;
    }
    return -1;
}

void MainWindow::goToRow(int row, bool toTop) {
    // Also takes the -1 of a search that found nothing, and of goToLastRow() on an empty list, so
    // callers need not check.
    if (row < 0 || row >= gridModel_->rowCount()) return;
    const QModelIndex current = changesView_->currentIndex();
    // Keeps the column the user was in, so moving between headings does not jump sideways.
    const QModelIndex index = gridModel_->index(row, current.isValid() ? current.column() : 0);
    // The view's setCurrentIndex also moves the row a later Shift+click or
    // Shift+arrow extends the selection from. In extended selection it
    // would take the keys held down for the command (the Ctrl of Ctrl+End)
    // as a selection command; in single selection it selects the row alone.
    changesView_->setSelectionMode(QAbstractItemView::SingleSelection);
    changesView_->setCurrentIndex(index);
    changesView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    changesView_->scrollTo(index, toTop ? QAbstractItemView::PositionAtTop : QAbstractItemView::EnsureVisible);
}

void MainWindow::goToNextHeading() {
    // Without a current row the search starts above the first row.
    const QModelIndex current = changesView_->currentIndex();
    goToRow(headingRowFrom(current.isValid() ? current.row() : -1, 1), true);
}

void MainWindow::goToPreviousHeading() {
    const QModelIndex current = changesView_->currentIndex();
    // Without a current row there is nothing to search back from, so the command does nothing.
    if (current.isValid()) goToRow(headingRowFrom(current.row(), -1), true);
}

void MainWindow::goToFirstRow() { goToRow(0, false); }

void MainWindow::goToLastRow() { goToRow(gridModel_->rowCount() - 1, false); }

// The menu items hold grid rows, which a filter does not renumber. As the menu is made again at
// every model reset, a stored row still belongs to the heading the item names.
void MainWindow::goToCategory(int gridRow) { goToRow(gridModel_->modelRow(gridRow), true); }

// Goes through the shown rows only, so a category the filter hides gets no item.
void MainWindow::showCategories() {
    categoryMenu_->clear(); // deletes the items, which the menu owns
    int number = 0;
    for (int shown = 0; shown < gridModel_->rowCount(); ++shown) {
        const int row = gridModel_->gridRow(shown);
        if (grid_.rowKind(row) != RowKind::Category) continue;
        const QString title = Cp1252ToQString(grid_.headingText(row));
        QString caption = title;
        // A single & would turn into an access key, so it is doubled, and the one put in front
        // below makes the first letter the key: "Guns & Ammo" becomes "&Guns && Ammo". The hint
        // uses the title unchanged.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        const QByteArray name = "categoryAction" + QByteArray::number(++number);
        QAction* item = addAction(categoryMenu_, name.constData(), QLatin1Char('&') + caption,
                                  QStringLiteral("Go to the changes under ") + title, categoryMenu_);
        connect(item, &QAction::triggered, this, [this, row] { goToCategory(row); });
    }
    categoryMenu_->menuAction()->setEnabled(number > 0);
}

// Gives grid rows, not model rows, in ascending order and without repeats, ready for
// ExtractRows().
std::vector<int> MainWindow::rowsToCopy() const {
    std::vector<int> rows;
    for (const QModelIndex& index : changesView_->selectionModel()->selectedIndexes())
        rows.push_back(gridModel_->gridRow(index));
    // With nothing selected the row of the current cell is taken, so Copy works right after moving
    // with the keys.
    if (rows.empty() && changesView_->currentIndex().isValid())
        rows.push_back(gridModel_->gridRow(changesView_->currentIndex()));
    // The selection lists one index per cell in no certain order, so a selected row comes up once
    // for each column: 5, 5, 3, 3 becomes 3, 5. Sorting has to come first because unique() removes
    // only neighbours that are equal.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    // Drops the title row, row 0, and rows past the last change, such as the blank row of an empty
    // grid.
    std::erase_if(rows, [this](int row) { return row < 1 || row > grid_.changeRowCount(); });
    return rows;
}

// Runs after every model reset and every move of the selection or current cell. Copying also needs
// at least one row that rowsToCopy() accepts, so the copy commands can be off while the others are
// on.
void MainWindow::showRowCommands() {
    const bool anyRows = gridModel_->rowCount() > 0 && grid_.changeRowCount() > 0;
    for (QAction* command : {nextHeadingAction_, previousHeadingAction_, selectAllAction_})
        command->setEnabled(anyRows);
    const bool anyToCopy = anyRows && !rowsToCopy().empty();
    copyAction_->setEnabled(anyToCopy);
    copyMarkdownAction_->setEnabled(anyToCopy);
}

void MainWindow::copyRows() {
    const ChangeGrid rows = ExtractRows(grid_, rowsToCopy());
    // Leaves the clipboard with what it held before.
    if (rows.changeRowCount() == 0) return;
    const RelationForm form = options_.relationForm();
    std::string text;
    AppendTabSeparatedRows(text, rows, form);
    std::string html;
    AppendHtmlRows(html, rows, reportColours(), form);
    // The same rows go out in two forms, and the program that pastes picks the one it can use.
    // fromStdString() reads UTF-8, so the writers have to supply UTF-8. The clipboard takes
    // ownership of the object.
    auto* copied = new QMimeData;
    copied->setText(QString::fromStdString(text));
    copied->setHtml(QString::fromStdString(html));
    QGuiApplication::clipboard()->setMimeData(copied);
}

void MainWindow::copyRowsAsMarkdown() {
    const ChangeGrid rows = ExtractRows(grid_, rowsToCopy());
    if (rows.changeRowCount() == 0) return;
    std::string text;
    AppendMarkdownChanges(text, rows, options_.relationForm());
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

// Selects what the model shows, so with a filter in force only the filtered rows are then copied.
void MainWindow::selectAllRows() { changesView_->selectAll(); }

void MainWindow::showGridMenu(const QPoint& at) {
    // Not modal, so the window goes on while it is open.
    gridMenu_->popup(changesView_->viewport()->mapToGlobal(at));
}

// A filter goes first, even when it lets nothing through, and shows for example "3 of 12 changes".
// Call it after the grid or the filter changes, as nothing updates the label by itself.
void MainWindow::showChangeCount() {
    if (gridModel_->isFiltered()) {
        const FilteredRows& shown = gridModel_->filteredRows();
        summaryLabel_->setText(QStringLiteral("%1 of %2 changes").arg(shown.shownChanges).arg(shown.totalChanges));
    } else if (grid_.changeRowCount() > 0) {
        summaryLabel_->setText(QString::fromStdString(ChangeSummaryText(CountChanges(grid_))));
    } else {
        summaryLabel_->clear();
    }
}

void MainWindow::closeWindow() { close(); }

void MainWindow::showHelp() { hooks_.showHelp(HelpTopicContents, this); }

void MainWindow::showAbout() { hooks_.showAbout(this, versionText_); }

// Keeps both buttons at the right edge. In a panel 582 wide, Close goes to 582 - 85 = 497, which
// leaves 10 pixels beside its 75, and Compare goes to 497 - 75 - 5 = 417.
void MainWindow::placeButtons() {
    closeButton_->move(buttonsPanel_->width() - 85, ButtonTop);
    compareButton_->move(closeButton_->x() - compareButton_->width() - 5, ButtonTop);
}

// Gives the last column what the first three leave. With 560 pixels available and widths of 140,
// 109 and 64 it becomes 560 - 313 = 247. When nothing is left it keeps its width. The column
// numbers are written out here and in setColumnWidths(), so another column means changing both.
void MainWindow::fitLastColumn() {
    // The width inside the panel's bevels that the grid's cells can use.
    const int available = changesView_->maximumViewportSize().width();
    const int used = changesView_->columnWidth(0) + changesView_->columnWidth(1) + changesView_->columnWidth(2);
    if (available - used >= 1) {
        sizingColumns_ = true;
        changesView_->setColumnWidth(3, available - used);
        sizingColumns_ = false;
    }
}

// A message set here has no time limit and stays until the next hint; clearing it lets the change
// count show again.
void MainWindow::showHint(const QString& hint) {
    if (hint.isEmpty())
        statusBar_->clearMessage();
    else
        statusBar_->showMessage(hint);
}

// Takes the hints Qt sends for widgets and menus, so they follow the same path as the hovered
// items and the base class does not handle them a second time.
bool MainWindow::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        showHint(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Finds the button that answers a key such as Alt+L for "C&lose", or nullptr. Disabled and hidden
// buttons are passed over, which leaves the key to the menu bar. A caption without & has an empty
// mnemonic and so matches no key.
QPushButton* MainWindow::buttonWithAccessKey(const QKeySequence& key) const {
    for (QPushButton* button : {helpButton_, exportButton_, printButton_, compareButton_, closeButton_})
        if (button->isEnabled() && button->isVisible() && QKeySequence::mnemonic(button->text()) == key) return button;
    return nullptr;
}

// Returning true ends the event here, which is done only for the keys the window answers itself;
// the rest goes on to the watched widget.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == filterEdit_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        closeFilter();
        return true;
    }
    if (watched == changesView_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // The keypad flag is taken out so that Home and End on the keypad count like the others;
        // otherwise the comparisons below would fail for them.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        // Handled here so that the current column is kept, which goToRow() sees to.
        if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_Home) {
            goToFirstRow();
            return true;
        }
        if (modifiers == Qt::ControlModifier && key->key() == Qt::Key_End) {
            goToLastRow();
            return true;
        }
        // Copy is the window's command; the view's own would copy one cell
        // when there is nothing to copy.
        if (key->matches(QKeySequence::Copy)) return true;
    }
    if (event->type() == QEvent::Shortcut) {
        // An access key shared by a button and the menu bar ("&Help") would
        // otherwise alternate between focusing the button and opening the
        // menu; the button takes it, and is pressed.
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        // A key with a single owner is left to Qt. With none of the buttons fitting, the shared
        // key goes on as usual too.
        if (shortcut->isAmbiguous()) {
            if (QPushButton* button = buttonWithAccessKey(shortcut->key())) {
                button->animateClick();
                return true;
            }
        }
    }
    // Only looks on: the panel still receives its resize event.
    if (event->type() == QEvent::Resize) {
        if (watched == buttonsPanel_)
            placeButtons();
        else if (watched == changesPanel_)
            fitLastColumn();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Sets the standard widths, replacing any the user dragged. The third column grows from 64 to 100
// pixels for the longer verbose relation texts. The last gets 109 until fitLastColumn() next runs.
void MainWindow::setColumnWidths(bool verbose) {
    sizingColumns_ = true;
    changesView_->setColumnWidth(0, 140);
    changesView_->setColumnWidth(1, 109);
    changesView_->setColumnWidth(2, verbose ? 100 : 64);
    changesView_->setColumnWidth(3, 109);
    sizingColumns_ = false;
}

// The cells and the headings are drawn in two separate viewports, so each needs its own update;
// updating only the view around them would not redraw the cells.
void MainWindow::repaintGrid() {
    changesView_->viewport()->update();
    titleRow_->viewport()->update();
}

void MainWindow::addRecentFile(const QString& path) {
    recentFiles_ = WithRecentFile(recentFiles_, path);
    SaveRecentFiles(recentFiles_);
    showRecentFiles();
}

void MainWindow::clearRecentFiles() {
    recentFiles_.clear();
    SaveRecentFiles(recentFiles_);
    showRecentFiles();
}

// Fits the fixed set of menu items to the list by changing their text and visibility. The list it
// shortens is not saved here; it reaches the store with the next SaveRecentFiles().
void MainWindow::showRecentFiles() {
    // A file gone since it was listed leaves the list.
    recentFiles_ = ExistingFiles(recentFiles_);
    for (qsizetype i = 0; i < recentActions_.size(); ++i) {
        QAction* item = recentActions_.at(i);
        // Past the end of the list value() gives an empty path, which hides the item.
        const QString path = recentFiles_.value(i);
        item->setVisible(!path.isEmpty());
        QString shown = QDir::toNativeSeparators(path);
        shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The path is joined on after arg() has run, so a %1 within a file name is not taken for a
        // placeholder. The third file, a&b.vnt, gives "&3 a&&b.vnt", with 3 as its access key.
        item->setText(QStringLiteral("&%1 ").arg(i + 1) + shown);
        item->setStatusTip(QDir::toNativeSeparators(path));
    }
    recentSeparator_->setVisible(!recentFiles_.isEmpty());
    clearRecentAction_->setVisible(!recentFiles_.isEmpty());
}

// Empties the list but leaves the filter and the loaded settings alone.
void MainWindow::clearGrid() {
    gridModel_->beginGridChange();
    // Going down to one row and back to two leaves a fresh blank row under the titles, and two is
    // the count compare() takes for an empty list.
    grid_.setChangeRowCount(0);
    grid_.setRowCount(1); // empties every change row
    grid_.setRowCount(2);
    gridModel_->endGridChange();
    showChangeCount();
}

void MainWindow::saveOption(const QString& name, const QString& value) {
    // A failed write is not reported: the option still holds for this run.
    (void)WriteStoredText(OptionsKey, name, value);
}

void MainWindow::showOptionsInMenus() {
    verboseAction_->setChecked(options_.verboseDescriptions);
    setColumnWidths(options_.verboseDescriptions);
    showCompareMode();
    titlesOnlyAction_->setChecked(options_.titlesOnly);
    titlesLikeRelationAction_->setChecked(options_.titlesLikeRelation);
}

// Clicking an item of the exclusive group moves the tick before its handler runs. This puts the
// tick back on the mode really in force when the user cancels or a base cannot be loaded; a base
// file goes before the stored option.
void MainWindow::showCompareMode() {
    if (!basePath_.isEmpty())
        compareFileAction_->setChecked(true);
    else if (options_.compareMode == CompareMode::Defaults)
        compareDefaultsAction_->setChecked(true);
    else
        compareLastSavedAction_->setChecked(true);
}

void MainWindow::compareAgainstDefaults() {
    // Noted before basePath_ is cleared, since the last line needs to know whether the rows on
    // screen were made against a file.
    const bool leftFile = !basePath_.isEmpty();
    basePath_.clear();
    freshBase_.reset();
    baseLabel_->hide();
    updateTitle();
    compareDefaultsAction_->setChecked(true);
    options_.compareMode = CompareMode::Defaults;
    saveOption(CompareModeName, CompareModeText(CompareMode::Defaults));
    // The rows against the base go with it.
    if (leftFile) compare();
}

// A cancelled dialog and a base that cannot be loaded end the same way: the former mode and its
// rows stay.
void MainWindow::compareAgainstFile() {
    const QString path = hooks_.openFileDialog(this, ToQtFileFilters(OpenDialogFilter));
    if (path.isEmpty() || !setBaseFile(path)) {
        showCompareMode();
        return;
    }
    compare();
}

// Reads the base into a local record, so a failure leaves the former base in force and settings_
// untouched. On success the path, record, label, tick and title change together, but comparing is
// left to the caller. The choice is not saved as an option, and the base's unread keys do not
// enter the count in the status bar.
bool MainWindow::setBaseFile(const QString& path) {
    SettingsRecord base{};
    std::string baseName;
    LoadOutcome outcome = LoadOutcome::NotFound;
    try {
        RulesNotes baseNotes;
        outcome = loadInput(base, baseName, path, baseNotes);
    } catch (const std::exception& e) {
        messages_.plain(e.what());
    }
    if (outcome == LoadOutcome::NotFound || outcome == LoadOutcome::Refused) {
        showCompareMode();
        return false;
    }
    basePath_ = path;
    freshBase_ = base;
    baseLabel_->setText(QStringLiteral("Base: ") + QDir::toNativeSeparators(path));
    baseLabel_->show();
    compareFileAction_->setChecked(true);
    updateTitle();
    return true;
}

void MainWindow::setTitlesOnly(bool on) {
    titlesOnlyAction_->setChecked(on);
    options_.titlesOnly = on;
    saveOption(TitlesOnlyName, FlagText(on));
}

// The colour is looked up when a cell is painted, so a repaint is enough and no new Compare is
// needed.
void MainWindow::setTitlesLikeRelation(bool on) {
    titlesLikeRelationAction_->setChecked(on);
    options_.titlesLikeRelation = on;
    saveOption(TitlesLikeRelationName, FlagText(on));
    repaintGrid();
}

void MainWindow::setVerboseDescriptions(bool on) {
    verboseAction_->setChecked(on);
    options_.verboseDescriptions = on;
    saveOption(VerboseDescriptionsName, FlagText(on));
    setColumnWidths(on);
    // The relation texts are written by Compare, so the grid is made again
    // in the new form; titles only shows no relations, so it waits.
    if (!options_.titlesOnly) compare();
}

// option refers to a member of options_, which the delegate and the title row read while painting,
// so assigning it and repainting shows the new colour. A cancelled dialog changes and saves
// nothing.
void MainWindow::chooseColour(ColourValue& option, const QString& valueName) {
    const std::optional<ColourValue> chosen = hooks_.chooseColour(this, option);
    if (!chosen) return;
    saveOption(valueName, ColourText(*chosen));
    option = *chosen;
    repaintGrid();
}

void MainWindow::chooseTitleRowColour() { chooseColour(options_.titleRowColour, TitleRowColourName); }
void MainWindow::chooseDecreasedColour() { chooseColour(options_.decreasedColour, DecreasedColourName); }
void MainWindow::chooseHeadingColour() { chooseColour(options_.headingColour, HeadingColourName); }
void MainWindow::chooseIncreasedColour() { chooseColour(options_.increasedColour, IncreasedColourName); }
void MainWindow::chooseNewValueColour() { chooseColour(options_.newValueColour, NewValueColourName); }
void MainWindow::chooseOldValueColour() { chooseColour(options_.oldValueColour, OldValueColourName); }
void MainWindow::chooseChangedColour() { chooseColour(options_.changedColour, ChangedColourName); }

} // namespace kestrune

namespace kestrune {

// A rules text is read whole, up to a size no rules text comes near, so a
// huge file picked by mistake cannot exhaust memory.
constexpr qint64 MaxRulesTextSize = qint64{64} << 20;

// Reads a rules text or a settings file into the record it is given. Apart from messages_ it uses
// no state of the window, so it serves both the loaded file and the base. Which of the two kinds
// it is, IsRulesTextInput() decides from name and contents; notes are emptied first and filled
// only for a rules text.
LoadOutcome MainWindow::loadInput(SettingsRecord& record, std::string& name, const QString& path, RulesNotes& notes) {
    notes = {};
    const std::string nativeName = QFile::encodeName(path).toStdString();
    // Only a regular file can be a rules text; anything else goes to the
    // settings loader, which has a message for each case.
    if (QFileInfo(path).isFile()) {
        QFile file(path);
        // A file that cannot be opened is not reported here but falls through to LoadFile() below.
        if (file.open(QIODevice::ReadOnly)) {
            // At most 64 << 20 = 67,108,864 bytes are read. text is only a view into bytes, so
            // bytes must last until the rules have been laid and the map name found.
            const QByteArray bytes = file.read(MaxRulesTextSize);
            const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
            if (IsRulesTextInput(nativeName, text)) {
                // The record starts from the defaults, so keys the text does not mention keep
                // their default value and nothing from an earlier file remains.
                record = SettingsRecord{};
                SetDefaultSettings(record);
                LayRulesText(record, RulesSource{nativeName, text}, notes);
                // The report's file description is the map's name.
                record.FileDescription.assign(FindMapName(text).value_or(std::string()));
                name = nativeName;
                return LoadOutcome::Loaded;
            }
        }
    }
    return LoadFile(record, name, nativeName, messages_);
}

// The label goes by the count and the menu item by the list, each tested on its own. One key gives
// "1 key not compared", three give "3 keys not compared". loadFile() calls this after every load,
// so a file without unread keys hides the label again.
void MainWindow::showUnreadCount() {
    unreadKeysAction_->setEnabled(!unread_.listed.empty());
    if (unread_.count == 0) {
        unreadLabel_->hide();
        return;
    }
    unreadLabel_->setText(QString::number(unread_.count) + (unread_.count == 1 ? QStringLiteral(" key not compared")
                                                                               : QStringLiteral(" keys not compared")));
    unreadLabel_->show();
}

void MainWindow::showUnreadKeys() {
    // The dialog lives on the stack, so a hook may use it only during its call.
    UnreadKeysDialog dialog(unread_, this);
    if (hooks_.showUnreadKeys)
        hooks_.showUnreadKeys(dialog);
    else
        dialog.exec();
}

} // namespace kestrune
