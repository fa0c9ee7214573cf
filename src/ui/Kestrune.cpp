/*
 * Runs the main window: it loads a settings file, compares it with the defaults, shows the
 * differences in a grid and hands them on as report lines for export and print. The constructor
 * builds the widgets, then FormCreate restores the stored options and loads the first argument;
 * the first show ends with a Compare when a file name is set, and with the About box otherwise.
 * Grid and Options are shared by reference with the model, the title row and the cell delegate, so
 * Grid is rewritten between the model's begin and end calls, while a colour change needs just a
 * repaint. Dialogs and messages go through hooks_.
 */
#include "Kestrune.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QColorDialog>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QPushButton>
#include <QShortcutEvent>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>
#include <utility>
#include <vector>

#include "AppVersion.h"
#include "ChangeCellDelegate.h"
#include "ChangeGridModel.h"
#include "HelpWindow.h"
#include "convab.h"
#include "files/SettingsFile.h"
#include "report/TextReport.h"

namespace kestrune {

namespace {

constexpr int ClientWidth = 582;
constexpr int ClientHeight = 256;
constexpr int ButtonsPanelHeight = 29;
constexpr int StatusBarHeight = 19;
constexpr int RowHeight = 24;
constexpr int ButtonTop = 3;
// The buttons have no layout to fit them: 3 + 25 = 28 keeps them inside the 29-pixel panel, so
// change these two together with ButtonsPanelHeight.
constexpr int ButtonHeight = 25;

// The length is passed along, so the conversion does not depend on a terminating null.
QString ApplicationTitleText() {
    return QString::fromLatin1(ApplicationTitle.data(), static_cast<qsizetype>(ApplicationTitle.size()));
}

// Spells out both cases of each letter, so the match does not depend on how the platform compares
// names: "*.VNT" becomes "*.[Vv][Nn][Tt]".
QString QtPattern(const QString& pattern) {
    if (pattern == QLatin1String("*.*"))
        return QStringLiteral("*");
    QString out;
    for (QChar c : pattern) {
        // Digits, dots, stars and letters without a case fail this test and are copied unchanged.
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toUpper() + c.toLower() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

// Collects what the core says during a Compare so the message boxes come up
// only after the grid is complete again (a modal box lets the view repaint).
class DeferredMessages : public MessageSink {
public:
    // The view passed in may not outlive the call, so the queue keeps its own copy of the text. A
    // plain message has no help topic; its 0 is not read by replay.
    void plain(std::string_view text) override { queue_.push_back({0, std::string(text), 0}); }
    void information(std::string_view text, int helpTopic) override {
        queue_.push_back({1, std::string(text), helpTopic});
    }
    void warning(std::string_view text, int helpTopic) override { queue_.push_back({2, std::string(text), helpTopic}); }

    // Sends the messages on in the order they arrived, each through the call it came in by. The
    // queue is emptied at the end, so a second replay would show nothing twice.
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
    struct Message {
        // 0 for plain, 1 for information; replay treats any other value as a warning, which is
        // queued as 2.
        int kind;
        std::string text;
        int topic;
    };
    std::vector<Message> queue_;
};

// The hourglass over the window while a Compare runs.
class BusyCursor {
public:
    // The destructor takes the cursor away, so the hourglass also goes when a Compare ends in an
    // exception. Copying is ruled out because the first copy destroyed would end the wait cursor
    // early. The window is not owned and has to outlive this object.
    explicit BusyCursor(QWidget* window) : window_(window) { window_->setCursor(Qt::WaitCursor); }
    ~BusyCursor() { window_->unsetCursor(); }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    QWidget* window_;
};

// Menus let the pointer and the arrow keys rest on a disabled item, so its
// hint reaches the status bar like any other; it still cannot be chosen.
class MenuStyle : public QProxyStyle {
public:
    // A nonzero answer means yes for this hint; the other hints keep the answer of the underlying
    // style.
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

// Fills in each hook the caller left empty and keeps those that were set. The window calls its
// hooks without testing them first, and calling an empty std::function throws, so a new hook needs
// its default here. The nested export and print hooks are filled one by one, so a caller may
// replace a single one of them.
WindowHooks WithDefaults(WindowHooks hooks) {
    if (!hooks.showMessage)
        hooks.showMessage = ShowMessageBox;
    if (!hooks.showAbout)
        hooks.showAbout = [](QWidget* parent, const QString& versionText) {
            // The About window deletes itself when it closes.
            (new TConverterAbout(parent, versionText))->exec();
        };
    if (!hooks.openFileDialog)
        hooks.openFileDialog = [](QWidget* parent, const QStringList& filters) {
            QFileDialog dialog(parent);
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            // A name typed for a file that is gone is still handed on, so the
            // load reports it as not found.
            dialog.setFileMode(QFileDialog::AnyFile);
            dialog.setNameFilters(filters);
            dialog.setOption(QFileDialog::HideNameFilterDetails);
            // Cancelling gives an empty string, which MnuFileOpenClick takes as nothing chosen.
            if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
                return QString();
            return dialog.selectedFiles().front();
        };
    if (!hooks.chooseColour)
        hooks.chooseColour = [](QWidget* parent, ColourValue current) -> std::optional<ColourValue> {
            const QColor chosen = QColorDialog::getColor(ColourOf(current), parent);
            // Cancelling the colour dialog gives an invalid colour. It becomes nullopt, so that
            // black, a valid choice with the value 0, is not mistaken for a cancel.
            if (!chosen.isValid())
                return std::nullopt;
            // Red goes in the lowest byte, green in the next and blue in the third: red 255, green
            // 128, blue 0 gives 255 + 128 * 256 = 33023.
            return static_cast<ColourValue>(chosen.red() | (chosen.green() << 8) | (chosen.blue() << 16));
        };
    if (!hooks.showHelp)
        hooks.showHelp = [](int topic, QWidget* parent) { ShowHelpTopic(topic, parent); };

    const ExportHooks exportDefaults = DefaultExportHooks();
    if (!hooks.exportHooks.saveDialog)
        hooks.exportHooks.saveDialog = exportDefaults.saveDialog;
    if (!hooks.exportHooks.errorBox)
        hooks.exportHooks.errorBox = exportDefaults.errorBox;
    const PrintHooks printDefaults = DefaultPrintHooks();
    if (!hooks.printHooks.notice)
        hooks.printHooks.notice = printDefaults.notice;
    if (!hooks.printHooks.pageSetup)
        hooks.printHooks.pageSetup = printDefaults.pageSetup;
    if (!hooks.printHooks.errorBox)
        hooks.printHooks.errorBox = printDefaults.errorBox;
    return hooks;
}

} // namespace

// Reads the parts two at a time, description then patterns; a last part without a partner is left
// out, and an empty text gives no filters. "Rules text (*.ini *.mpr)|*.INI;*.MPR" becomes "Rules
// text (*.ini *.mpr) (*.[Ii][Nn][Ii] *.[Mm][Pp][Rr])".
QStringList ToQtFileFilters(const QString& pipeFilter) {
    const QStringList parts = pipeFilter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            patterns << QtPattern(p.trimmed());
        // The original description is kept whole; the dialog hides the
        // pattern list that follows it (HideNameFilterDetails).
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

// The cut goes by count and does not look for a dot: "alpha.vnt" gives "alpha", "abc" stays as it
// is, and a name of exactly four characters becomes empty.
QString ShortenedFileName(const QString& path) {
    QString name = FileNamePart(path);
    if (name.size() >= 4)
        name.chop(4);
    return name;
}

// messages_ takes its box function from hooks_, and members are initialised in the order of their
// declaration, so hooks_ has to be declared ahead of messages_. The widgets must exist before
// FormCreate, which sets check marks, column widths and button states.
TChangesFrm::TChangesFrm(const QStringList& arguments, WindowHooks hooks, QWidget* parent)
    : QMainWindow(parent),
      hooks_(WithDefaults(std::move(hooks))),
      messages_(this, ApplicationTitleText(), hooks_.showMessage) {
    buildWindow();
    FormCreate(arguments);
}

TChangesFrm::~TChangesFrm() {
    // The grid view, its header, delegate and model refer to Grid and
    // Options, which are gone before QWidget's destructor deletes children.
    delete ChangesDisp;
    // Deleting a child also removes it from its parent, so the QWidget destructor does not delete
    // the view or the model a second time.
    delete gridModel_;
}

// Creates the grid, the button row, the status bar and then the menus. The order matters at the
// end: the event filters and the final size use the buttons and the filled menu bar. Grid and
// Options are still at their initial values here; FormCreate fills in the titles and the stored
// options.
void TChangesFrm::buildWindow() {
    setObjectName(QStringLiteral("ChangesFrm"));
    setFont(WindowFont());

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Raised outer bevel, a 2-pixel border, and the grid's own sunken frame
    // as the lowered inner bevel.
    ChangesBacking = new QFrame(central);
    ChangesBacking->setObjectName(QStringLiteral("ChangesBacking"));
    ChangesBacking->setFrameStyle(QFrame::Panel | QFrame::Raised);
    ChangesBacking->setLineWidth(1);
    auto* backingLayout = new QVBoxLayout(ChangesBacking);
    backingLayout->setContentsMargins(2, 2, 2, 2);
    backingLayout->setSpacing(0);

    gridModel_ = new ChangeGridModel(Grid, this);
    ChangesDisp = new QTableView(ChangesBacking);
    ChangesDisp->setObjectName(QStringLiteral("ChangesDisp"));
    ChangesDisp->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    ChangesDisp->setLineWidth(1);
    titleRow_ = new TitleRowHeader(Grid, Options, ChangesDisp);
    titleRow_->setObjectName(QStringLiteral("ChangesDispTitleRow"));
    // Takes the place of the view's own header, so the section settings further down are made on
    // titleRow_.
    ChangesDisp->setHorizontalHeader(titleRow_);
    ChangesDisp->setModel(gridModel_);
    cellDelegate_ = new ChangeCellDelegate(Grid, Options, ChangesDisp);
    ChangesDisp->setItemDelegate(cellDelegate_);
    // The grid just displays results: cells can be neither edited nor selected.
    ChangesDisp->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ChangesDisp->setSelectionMode(QAbstractItemView::NoSelection);
    ChangesDisp->setShowGrid(true);
    ChangesDisp->setWordWrap(false);
    ChangesDisp->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    // The vertical scroll bar keeps its place even when there is nothing to
    // scroll, so the stretched last column never slides under it when a
    // Compare fills the grid (which would bring up a horizontal bar).
    ChangesDisp->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ChangesDisp->verticalHeader()->hide();
    ChangesDisp->verticalHeader()->setMinimumSectionSize(RowHeight);
    ChangesDisp->verticalHeader()->setDefaultSectionSize(RowHeight);
    // Fixed keeps the rows at RowHeight, the same height the title row gets below.
    ChangesDisp->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    titleRow_->setSectionResizeMode(QHeaderView::Interactive);
    // The last column is not stretched by Qt; ChangesBackingResize works out its width instead.
    // The user can still drag the columns, down to a single pixel.
    titleRow_->setStretchLastSection(false);
    titleRow_->setSectionsClickable(false);
    titleRow_->setHighlightSections(false);
    titleRow_->setMinimumSectionSize(1);
    titleRow_->setFixedHeight(RowHeight);
    backingLayout->addWidget(ChangesDisp);
    // The stretch factor gives the grid all extra height, as the button row has a fixed one.
    column->addWidget(ChangesBacking, 1);

    ButtonsPanel = new QWidget(central);
    ButtonsPanel->setObjectName(QStringLiteral("ButtonsPanel"));
    ButtonsPanel->setFixedHeight(ButtonsPanelHeight);
    column->addWidget(ButtonsPanel);

    // Buttons are placed by coordinates within ButtonsPanel. The two created with a left edge of 0
    // get their real place from FormResize, which keeps them at the right-hand side.
    auto makeButton = [this](const char* name, const QString& caption, const QString& hint, int left, int width,
                             QStyle::StandardPixmap picture) {
        auto* button = new QPushButton(style()->standardIcon(picture), caption, ButtonsPanel);
        button->setObjectName(QString::fromLatin1(name));
        button->setStatusTip(hint);
        button->setGeometry(left, ButtonTop, width, ButtonHeight);
        button->setIconSize(QSize(12, 12));
        button->setAutoDefault(false);
        return button;
    };
    HelpButton = makeButton("HelpButton", QStringLiteral("&Help"), QStringLiteral("Get help"), 6, 65,
                            QStyle::SP_DialogHelpButton);
    ExportButton = makeButton("ExportButton", QStringLiteral("Export"), QStringLiteral("Save changes as a text file"),
                              80, 75, QStyle::SP_DialogSaveButton);
    B_Print = makeButton("B_Print", QStringLiteral("Print Report"), QStringLiteral("Print out the changes to a printer"),
                         160, 89, QStyle::SP_FileDialogDetailedView);
    B_Compare = makeButton("B_Compare", QStringLiteral("Compare"), QStringLiteral("Generate list of changes"), 0, 75,
                           QStyle::SP_BrowserReload);
    CloseButton = makeButton("CloseButton", QStringLiteral("C&lose"), QString(), 0, 75, QStyle::SP_DialogCloseButton);
    // There is nothing to export or print yet; B_CompareClick turns both on.
    ExportButton->setEnabled(false);
    B_Print->setEnabled(false);

    connect(HelpButton, &QPushButton::clicked, this, &TChangesFrm::HelpButtonClick);
    connect(ExportButton, &QPushButton::clicked, this, &TChangesFrm::ExportButtonClick);
    connect(B_Print, &QPushButton::clicked, this, &TChangesFrm::B_PrintClick);
    connect(B_Compare, &QPushButton::clicked, this, &TChangesFrm::B_CompareClick);
    connect(CloseButton, &QPushButton::clicked, this, &TChangesFrm::CloseButtonClick);

    setCentralWidget(central);

    SB_Status = new QStatusBar(this);
    SB_Status->setObjectName(QStringLiteral("SB_Status"));
    SB_Status->setFixedHeight(StatusBarHeight);
    setStatusBar(SB_Status);

    buildMenus();

    // The panel and the grid's frame are watched for Resize, the menu bar and the buttons for
    // ambiguous access keys. Both cases are handled in eventFilter, so a new button with an access
    // key has to be added here and in buttonWithAccessKey.
    ButtonsPanel->installEventFilter(this);
    ChangesBacking->installEventFilter(this);
    menuBar()->installEventFilter(this);
    for (QPushButton* button : {HelpButton, ExportButton, B_Print, B_Compare, CloseButton})
        button->installEventFilter(this);

    // The client area (below the menu bar) is 582 x 256.
    resize(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    // Places the right-hand buttons a first time; later widths arrive through the event filter.
    FormResize();
}

// The action belongs to the window, since adding it to a menu does not transfer ownership. The
// object name is the fixed identifier, while the caption may change.
QAction* TChangesFrm::addAction(QMenu* menu, const char* name, const QString& caption, const QString& hint) {
    auto* action = new QAction(caption, this);
    action->setObjectName(QString::fromLatin1(name));
    action->setStatusTip(hint);
    // Hovering an item shows its hint, or clears the bar when it has none.
    connect(action, &QAction::hovered, this, [this, action] { HintHndler(action->statusTip()); });
    menu->addAction(action);
    return action;
}

void TChangesFrm::buildMenus() {
    QMenuBar* bar = menuBar();
    // The parent decides who deletes the menu, but does not make it appear: the caller still has
    // to add it to the bar or to the menu above. The action that opens it gets its own name, such
    // as "MnuFileItem" for "MnuFile". Resting on it clears the hint of the item visited before.
    auto makeMenu = [this](QWidget* parentMenu, const char* name, const QString& caption) {
        auto* menu = new QMenu(caption, parentMenu);
        menu->setObjectName(QString::fromLatin1(name));
        menu->menuAction()->setObjectName(QString::fromLatin1(name) + QStringLiteral("Item"));
        connect(menu->menuAction(), &QAction::hovered, this, [this] { HintHndler(QString()); });
        return menu;
    };
    auto separator = [](QMenu* menu, const char* name) {
        QAction* s = menu->addSeparator();
        s->setObjectName(QString::fromLatin1(name));
        return s;
    };

    MnuFile = makeMenu(bar, "MnuFile", QStringLiteral("&File"));
    bar->addMenu(MnuFile);
    MnuFileOpen = addAction(MnuFile, "MnuFileOpen", QStringLiteral("&Open..."),
                            QStringLiteral("Load a Vantor file to Compare against Defaults"));
    N1 = separator(MnuFile, "N1");
    MnuFileExit = addAction(MnuFile, "MnuFileExit", QStringLiteral("E&xit"), QStringLiteral("Close Kestrune"));

    MnuCompareOptions = makeMenu(bar, "MnuCompareOptions", QStringLiteral("&Compare Options"));
    bar->addMenu(MnuCompareOptions);
    MnuCompareDefs = addAction(MnuCompareOptions, "MnuCompareDefs", QStringLiteral("Compare Against &Defaults"),
                               QStringLiteral("Compare the current settings against the defualt settings for Red Alert"));
    MnuCompareLS = addAction(MnuCompareOptions, "MnuCompareLS", QStringLiteral("Compare Against &Last Saved Version"),
                             QStringLiteral("Compare the current settings against the previous version saved on disk."));
    // Exclusive means that checking one item unchecks the other, so looking at MnuCompareDefs
    // alone is enough to tell the mode.
    compareGroup_ = new QActionGroup(this);
    compareGroup_->setExclusive(true);
    for (QAction* item : {MnuCompareDefs, MnuCompareLS}) {
        item->setCheckable(true);
        compareGroup_->addAction(item);
    }
    // A starting value; GetSettingsFromRegistry replaces it with the stored choice.
    MnuCompareDefs->setChecked(true);
    MnuCompOptsSep1 = separator(MnuCompareOptions, "MnuCompOptsSep1");

    MnuCompDispOpts = makeMenu(MnuCompareOptions, "MnuCompDispOpts", QStringLiteral("Display &Options"));
    MnuCompareOptions->addMenu(MnuCompDispOpts);
    MnuCompareCols = makeMenu(MnuCompDispOpts, "MnuCompareCols", QStringLiteral("&Colours"));
    MnuCompDispOpts->addMenu(MnuCompareCols);
    Colourfor1stRowHeadings1 =
        addAction(MnuCompareCols, "Colourfor1stRowHeadings1", QStringLiteral("Colour for &1st Row Headings"), QString());
    MnuCompareColsDec = addAction(MnuCompareCols, "MnuCompareColsDec", QStringLiteral("Colour for &Decremented Values"),
                                  QStringLiteral("Change the colours for values that have decreased"));
    MnuCompareColsHdrs = addAction(MnuCompareCols, "MnuCompareColsHdrs", QStringLiteral("Colour for &Headings"),
                                   QStringLiteral("Sets the colour for the headings"));
    MnuCompareColsInc = addAction(MnuCompareCols, "MnuCompareColsInc", QStringLiteral("Colour for &Incremented Values"),
                                  QStringLiteral("Change the colours for values that have increased"));
    MnuCompareColsNew = addAction(MnuCompareCols, "MnuCompareColsNew", QStringLiteral("Colour for &New Values"),
                                  QStringLiteral("Sets the colour of the values in the \"new\" column"));
    MnuCompareColsOld = addAction(MnuCompareCols, "MnuCompareColsOld", QStringLiteral("Colour for &Old Values"),
                                  QStringLiteral("Sets the colour of the values in the \"old\" column"));
    MnuCompareColsChanged =
        addAction(MnuCompareCols, "MnuCompareColsChanged", QStringLiteral("Colour for &Other Changed Values"),
                  QStringLiteral("Change the colours for values that have been generally changed, i.e. True to False or "
                                 "MCV to Ranger etc...."));
    MnuCompNamesOnly =
        addAction(MnuCompDispOpts, "MnuCompNamesOnly", QStringLiteral("&Only Display Titles of Changed Settings"),
                  QStringLiteral("Only display a list of the titles of the settings that have been changed."));
    MnuCompareOptsTitleColours =
        addAction(MnuCompDispOpts, "MnuCompareOptsTitleColours", QStringLiteral("Title &Same Colour as Relation"),
                  QStringLiteral("Makes the setting title the same colour as the relation."));
    MnuCompareVerbose = addAction(MnuCompDispOpts, "MnuCompareVerbose", QStringLiteral("&Verbose Descriptions"), QString());
    for (QAction* toggle : {MnuCompNamesOnly, MnuCompareOptsTitleColours, MnuCompareVerbose})
        toggle->setCheckable(true);

    MnuHelp = makeMenu(bar, "MnuHelp", QStringLiteral("&Help"));
    bar->addMenu(MnuHelp);
    OnlineHelp1 = addAction(MnuHelp, "OnlineHelp1", QStringLiteral("On-line Help"),
                            QStringLiteral("See the online help for this window"));
    MnuHelpSep = separator(MnuHelp, "MnuHelpSep");
    MnuHelpAbout = addAction(MnuHelp, "MnuHelpAbout", QStringLiteral("About..."), QString());

    // Made after the menus and owned by the bar, so it outlives every menu.
    auto* menuStyle = new MenuStyle;
    menuStyle->setParent(bar);
    // The search is recursive, so the nested Display Options and Colours menus get the style too.
    // setStyle does not take ownership, which is why the style needed a parent. A menu added after
    // this loop would miss it.
    for (QMenu* menu : bar->findChildren<QMenu*>())
        menu->setStyle(menuStyle);

    // The handlers hang on triggered, which a user's choice sends but setChecked does not.
    // Restoring the check marks at start-up therefore neither writes the options back nor starts a
    // Compare. File > Exit shares the Close button's handler, and On-line Help that of the Help
    // button.
    connect(MnuFileOpen, &QAction::triggered, this, &TChangesFrm::MnuFileOpenClick);
    connect(MnuFileExit, &QAction::triggered, this, &TChangesFrm::CloseButtonClick);
    connect(MnuCompareDefs, &QAction::triggered, this, &TChangesFrm::MnuCompareDefsClick);
    connect(Colourfor1stRowHeadings1, &QAction::triggered, this, &TChangesFrm::Colourfor1stRowHeadings1Click);
    connect(MnuCompareColsDec, &QAction::triggered, this, &TChangesFrm::MnuCompareColsDecClick);
    connect(MnuCompareColsHdrs, &QAction::triggered, this, &TChangesFrm::MnuCompareColsHdrsClick);
    connect(MnuCompareColsInc, &QAction::triggered, this, &TChangesFrm::MnuCompareColsIncClick);
    connect(MnuCompareColsNew, &QAction::triggered, this, &TChangesFrm::MnuCompareColsNewClick);
    connect(MnuCompareColsOld, &QAction::triggered, this, &TChangesFrm::MnuCompareColsOldClick);
    connect(MnuCompareColsChanged, &QAction::triggered, this, &TChangesFrm::MnuCompareColsChangedClick);
    connect(MnuCompNamesOnly, &QAction::triggered, this, &TChangesFrm::MnuCompNamesOnlyClick);
    connect(MnuCompareOptsTitleColours, &QAction::triggered, this, &TChangesFrm::MnuCompareOptsTitleColoursClick);
    connect(MnuCompareVerbose, &QAction::triggered, this, &TChangesFrm::MnuCompareVerboseClick);
    connect(OnlineHelp1, &QAction::triggered, this, &TChangesFrm::HelpButtonClick);
    connect(MnuHelpAbout, &QAction::triggered, this, &TChangesFrm::MnuHelpAboutClick);
}

// Prepares the state behind the widgets. The options are read and the default settings put in
// place before a file is loaded, so a start without a file, or with one that cannot be found,
// still has complete settings to work on.
void TChangesFrm::FormCreate(const QStringList& arguments) {
    Grid.writeTitles();
    GetSettingsFromRegistry();
    // No widget of the window carries a tool tip: hints go to the status bar
    // only. The buttons are QPushButtons, raised by nature.
    SetDefaultSettings(CurrentSettings);
    // Stays off until a file is chosen; LoadFile turns it on when the load succeeds.
    B_Compare->setEnabled(false);
    MnuFile->menuAction()->setVisible(true);
    MnuCompareLS->setEnabled(false);
    MnuHelpSep->setVisible(true);
    MnuHelpAbout->setVisible(true);
    setWindowIcon(QApplication::windowIcon());
    CloseButton->setStatusTip(QStringLiteral("Close Kestrune"));
    // Help topics are compiled into the program; there is no help file to locate.
    applicationName_ = StartApplicationName;
    captionText_.clear();
    // Gives a title without a file name for now. SetMainCaption later swaps in the name from
    // ApplicationTitleText.
    updateTitle();
    if (!arguments.isEmpty()) {
        try {
            // Just the first argument is used; further ones are ignored.
            LoadFile(arguments.front());
        } catch (const std::exception&) {
            // Start-up goes on with whatever the load left behind; the load's
            // own messages have been shown already.
        }
    }
    // Longer version texts are cut to 30 characters. This is set before the first show, where
    // FormShow may already pass it to the About box.
    versionText_ = GetFileVersionText().left(30);
}

// Qt sends a show event each time the window appears again, for instance after being hidden, but
// FormShow may run just once. The flag is set before the call because FormShow can open a modal
// box, whose event loop could deliver another show event.
void TChangesFrm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
}

// Without a file the About box greets the user. With one, the empty path refreshes the application
// name and keeps the file name that LoadFile put in the title. The columns are fitted before the
// Compare, so the results appear at their final width.
void TChangesFrm::FormShow() {
    if (CurrentFileName.empty())
        MnuHelpAboutClick();
    else
        SetMainCaption(QString());
    ChangesBackingResize();
    if (!CurrentFileName.empty())
        B_CompareClick();
}

// Reads the check mark, not Options.CompareMode, so the report names the mode the menu shows.
CompareMode TChangesFrm::compareMode() const {
    return MnuCompareDefs->isChecked() ? CompareMode::Defaults : CompareMode::LastSaved;
}

// captionText_ brings its own leading " - ", so it can be empty without leaving a stray separator.
void TChangesFrm::updateTitle() { setWindowTitle(CompanyText + QLatin1Char(' ') + applicationName_ + captionText_); }

// For "alpha.vnt" the caption becomes " - [alpha]". An empty path leaves the previous caption
// standing, so a caller that wants no file name has to clear captionText_ itself.
void TChangesFrm::SetMainCaption(const QString& path) {
    applicationName_ = ApplicationTitleText();
    if (!path.isEmpty())
        captionText_ = QStringLiteral(" - [") + ShortenedFileName(path) + QLatin1Char(']');
    updateTitle();
}

// encodeName turns the path into the bytes the file system uses; ExportButtonClick reverses this
// with decodeName. The namespace in the call is needed because the plain name would find this
// method instead of the function that loads. An exception is passed on to the caller: start-up
// goes on quietly, while MnuFileOpenClick shows its text.
void TChangesFrm::LoadFile(const QString& path) {
    const std::string bytes = QFile::encodeName(path).toStdString();
    switch (kestrune::LoadFile(CurrentSettings, CurrentFileName, bytes, messages_)) {
    case LoadOutcome::NotFound:
        // Title and button keep describing whatever was loaded before.
        break;
    case LoadOutcome::Refused:
        SetMainCaption(QString());
        // The defaults are showing now, so the title names no file.
        captionText_.clear();
        updateTitle();
        break;
    case LoadOutcome::Converted:
    case LoadOutcome::Loaded:
    // A load that met an error still counts as loaded: its file is named in the title and can be
    // compared.
    case LoadOutcome::LoadedWithError:
        SetMainCaption(path);
        B_Compare->setEnabled(true);
        break;
    }
}

void TChangesFrm::MnuFileOpenClick() {
    const QString path = hooks_.openFileDialog(this, ToQtFileFilters(OpenDialogFilter));
    // After a cancel, the settings, the title and the buttons stay as they are.
    if (path.isEmpty())
        return;
    try {
        LoadFile(path);
    } catch (const std::exception& e) {
        messages_.plain(e.what());
    }
    B_Compare->setEnabled(true);
}

// Fills Grid with the differences between freshly made defaults and CurrentSettings. It runs from
// the button, from the first show and from MnuCompareVerboseClick, so it has to cope with a Grid
// that already holds earlier results.
void TChangesFrm::B_CompareClick() {
    {
        BusyCursor busy(this);
        if (MnuCompareDefs->isChecked()) {
            SettingsRecord defaults{};
            MakeDefaultSettings(defaults, CurrentSettings);
            DeferredMessages deferred;
            // Tells the model that Grid is about to be rewritten. The view must not read cells
            // while GenerateChanges works, and endGridChange has to come before replay, because a
            // message box runs an event loop in which the view may paint.
            gridModel_->beginGridChange();
            GenerateChanges(defaults, CurrentSettings, Grid, Options.VerboseDescriptions, &deferred);
            gridModel_->endGridChange();
            deferred.replay(messages_);
        }
        // Any row count other than 2 turns both buttons on, for example 3. With exactly 2 they
        // keep the state they had.
        if (Grid.rowCount() != 2) {
            ExportButton->setEnabled(true);
            B_Print->setEnabled(true);
        }
    }
}

// The lines are built anew on each click from what Grid holds now, so they match the last Compare.
// lastExportName_ is a member handed to the export function, so it lasts from one export to the
// next. The leading namespace selects that function, as the plain name would find this method.
void TChangesFrm::ExportButtonClick() {
    std::vector<std::string> lines;
    BuildReportLines(lines, Grid, CurrentFileName, compareMode(), CurrentSettings.FileDescription.view());
    ::kestrune::ExportButtonClick(this, lines, QFile::decodeName(QByteArray::fromStdString(CurrentFileName)),
                                  lastExportName_, hooks_.exportHooks);
}

// Uses the same BuildReportLines call as the export, so both start from the same text.
void TChangesFrm::B_PrintClick() {
    std::vector<std::string> lines;
    BuildReportLines(lines, Grid, CurrentFileName, compareMode(), CurrentSettings.FileDescription.view());
    ::kestrune::B_PrintClick(this, lines, hooks_.printHooks);
}

void TChangesFrm::CloseButtonClick() { close(); }

void TChangesFrm::HelpButtonClick() { hooks_.showHelp(HelpTopicContents, this); }

void TChangesFrm::MnuHelpAboutClick() { hooks_.showAbout(this, versionText_); }

// Keeps the two buttons at the right edge. Compare is placed from Close, so Close has to move
// first. In a panel 582 wide, Close goes to 582 - 85 = 497 and Compare to 497 - 75 - 5 = 417.
void TChangesFrm::FormResize() {
    CloseButton->move(ButtonsPanel->width() - 85, ButtonTop);
    B_Compare->move(CloseButton->x() - B_Compare->width() - 5, ButtonTop);
}

// Gives the last column what the first three leave over. With the non-verbose widths 140 + 109 +
// 64 = 313 and 560 available, it becomes 247 wide. When less than one pixel is left, it keeps its
// width and the grid can scroll sideways.
void TChangesFrm::ChangesBackingResize() {
    // The width inside the panel's bevels that the grid's cells can use.
    const int available = ChangesDisp->maximumViewportSize().width();
    const int used = ChangesDisp->columnWidth(0) + ChangesDisp->columnWidth(1) + ChangesDisp->columnWidth(2);
    if (available - used >= 1)
        ChangesDisp->setColumnWidth(3, available - used);
}

// The one place that writes hints. Without a timeout a hint stays until the next one replaces it
// or an empty one clears it.
void TChangesFrm::HintHndler(const QString& hint) {
    if (hint.isEmpty())
        SB_Status->clearMessage();
    else
        SB_Status->showMessage(hint);
}

// Hints of the buttons arrive as StatusTip events passed up from the widget under the pointer.
// Handling them here sends them through HintHndler like the menu hints; returning true stops
// QMainWindow from processing them as well.
bool TChangesFrm::event(QEvent* event) {
    if (event->type() == QEvent::StatusTip) {
        HintHndler(static_cast<QStatusTipEvent*>(event)->tip());
        return true;
    }
    return QMainWindow::event(event);
}

// Returns the first button that can be pressed now and whose caption carries this key: "&Help"
// answers to Alt+H, "C&lose" to Alt+L. A caption without an ampersand has an empty sequence and
// does not match. With nullptr the shortcut takes Qt's normal course.
QPushButton* TChangesFrm::buttonWithAccessKey(const QKeySequence& key) const {
    for (QPushButton* button : {HelpButton, ExportButton, B_Print, B_Compare, CloseButton})
        if (button->isEnabled() && button->isVisible() && QKeySequence::mnemonic(button->text()) == key)
            return button;
    return nullptr;
}

bool TChangesFrm::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut) {
        // An access key shared by a button and the menu bar ("&Help") would
        // otherwise alternate between focusing the button and opening the
        // menu; the button takes it, and is pressed.
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (shortcut->isAmbiguous()) {
            if (QPushButton* button = buttonWithAccessKey(shortcut->key())) {
                // Shows the button pressed and sends clicked a moment later, so the handler runs
                // after this filter has returned.
                button->animateClick();
                return true;
            }
        }
    }
    // Qt stores the new size before it sends the event, so FormResize already reads the new panel
    // width. The event is not consumed, and the widget goes on to handle it.
    if (event->type() == QEvent::Resize) {
        if (watched == ButtonsPanel)
            FormResize();
        else if (watched == ChangesBacking)
            ChangesBackingResize();
    }
    return QMainWindow::eventFilter(watched, event);
}

// Column 2 needs more room for verbose text, 100 instead of 64, which brings the four columns to
// 458 or 422 in total. At start-up ChangesBackingResize then adjusts the last one.
void TChangesFrm::setColumnWidths(bool verbose) {
    ChangesDisp->setColumnWidth(0, 140);
    ChangesDisp->setColumnWidth(1, 109);
    ChangesDisp->setColumnWidth(2, verbose ? 100 : 64);
    ChangesDisp->setColumnWidth(3, 109);
}

// Enough for changes in colour, since the title row and the delegate refer to Options. The header
// has a viewport of its own and would keep its old colours if just the grid were updated.
void TChangesFrm::repaintGrid() {
    ChangesDisp->viewport()->update();
    titleRow_->viewport()->update();
}

void TChangesFrm::SaveSettingToReg(const QString& name, const QString& value) {
    // A failed write is not reported: the option still holds for this run.
    (void)WriteRegString(OptionsKey, name, value);
}

// Loads each option and brings the menus and column widths into line with it. The value names are
// the ones the click handlers save under; a name changed in one place alone would lose the user's
// choice at the next start.
void TChangesFrm::GetSettingsFromRegistry() {
    auto read = [](const char* name, const QString& defaultText) {
        return ReadRegString(OptionsKey, QString::fromLatin1(name), defaultText);
    };
    // The fallback serves twice: as text for the read and as the result when the stored text is no
    // colour.
    auto colour = [&read](const char* name, ColourValue fallback) {
        return ParseColourText(read(name, ColourText(fallback)), fallback);
    };
    Options.IncreasedColour = colour("Inc", DefaultIncreasedColour);
    Options.DecreasedColour = colour("Dec", DefaultDecreasedColour);
    Options.ChangedColour = colour("Chg", DefaultChangedColour);
    Options.NewValueColour = colour("New", DefaultBlackColour);
    Options.FirstRowColour = colour("Fst", DefaultBlackColour);
    Options.OldValueColour = colour("Old", DefaultBlackColour);
    Options.SettingColour = colour("Set", DefaultBlackColour);
    Options.HeadingColour = colour("Hdr", DefaultBlackColour);

    Options.VerboseDescriptions = ParseVerboseText(read("Verbose", QStringLiteral("1")));
    MnuCompareVerbose->setChecked(Options.VerboseDescriptions);
    // Has to follow the read of the flag, because the width of column 2 depends on it.
    setColumnWidths(Options.VerboseDescriptions);

    Options.CompareMode = ParseCompareText(read("CompAgainst", QStringLiteral("Defs")));
    (Options.CompareMode == CompareMode::Defaults ? MnuCompareDefs : MnuCompareLS)->setChecked(true);

    Options.DisplayOnlyTitles = ParseOnlyTitlesText(read("DispOnlyTitles", QStringLiteral("0")));
    MnuCompNamesOnly->setChecked(Options.DisplayOnlyTitles);

    Options.TitleSameAsRelation = ParseTitleSameText(read("TitleSameAsRel", QStringLiteral("0")));
    MnuCompareOptsTitleColours->setChecked(Options.TitleSameAsRelation);
}

// Stores the choice without starting a Compare; the grid keeps its rows until the next one.
void TChangesFrm::MnuCompareDefsClick() {
    MnuCompareDefs->setChecked(true);
    Options.CompareMode = CompareMode::Defaults;
    SaveSettingToReg(QStringLiteral("CompAgainst"), CompareText(CompareMode::Defaults));
}

void TChangesFrm::MnuCompNamesOnlyClick() {
    // Qt switches the check mark before it sends triggered, so isChecked already gives the new
    // state here and in the two handlers below.
    Options.DisplayOnlyTitles = MnuCompNamesOnly->isChecked();
    SaveSettingToReg(QStringLiteral("DispOnlyTitles"), FlagText(Options.DisplayOnlyTitles));
}

void TChangesFrm::MnuCompareOptsTitleColoursClick() {
    Options.TitleSameAsRelation = MnuCompareOptsTitleColours->isChecked();
    SaveSettingToReg(QStringLiteral("TitleSameAsRel"), FlagText(Options.TitleSameAsRelation));
    // The option affects colours and not the text in Grid, so painting again is enough.
    repaintGrid();
}

// The flag goes into GenerateChanges, so the texts in Grid have to be made again and a repaint
// would not do. When only titles are displayed, that Compare is left out.
void TChangesFrm::MnuCompareVerboseClick() {
    Options.VerboseDescriptions = MnuCompareVerbose->isChecked();
    SaveSettingToReg(QStringLiteral("Verbose"), FlagText(Options.VerboseDescriptions));
    setColumnWidths(Options.VerboseDescriptions);
    if (!Options.DisplayOnlyTitles)
        B_CompareClick();
}

// option refers to a field of Options, so the assignment reaches the painting code directly and
// must come before the repaint. A cancelled dialog changes neither the stored value nor the field.
void TChangesFrm::changeColour(ColourValue& option, const QString& valueName) {
    const std::optional<ColourValue> chosen = hooks_.chooseColour(this, option);
    if (!chosen)
        return;
    SaveSettingToReg(valueName, ColourText(*chosen));
    option = *chosen;
    repaintGrid();
}

// Each handler pairs a field with the value name that GetSettingsFromRegistry reads it from. A new
// colour needs a line here, a read there and a connected menu item.
void TChangesFrm::Colourfor1stRowHeadings1Click() { changeColour(Options.FirstRowColour, QStringLiteral("Fst")); }
void TChangesFrm::MnuCompareColsDecClick() { changeColour(Options.DecreasedColour, QStringLiteral("Dec")); }
void TChangesFrm::MnuCompareColsHdrsClick() { changeColour(Options.HeadingColour, QStringLiteral("Hdr")); }
void TChangesFrm::MnuCompareColsIncClick() { changeColour(Options.IncreasedColour, QStringLiteral("Inc")); }
void TChangesFrm::MnuCompareColsNewClick() { changeColour(Options.NewValueColour, QStringLiteral("New")); }
void TChangesFrm::MnuCompareColsOldClick() { changeColour(Options.OldValueColour, QStringLiteral("Old")); }
void TChangesFrm::MnuCompareColsChangedClick() { changeColour(Options.ChangedColour, QStringLiteral("Chg")); }

} // namespace kestrune
