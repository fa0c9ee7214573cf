// The main window: the change grid and every command of the program.
#pragma once

#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "RegAccess.h"
#include "ReportOutput.h"
#include "WindowMessages.h"
#include "report/GenerateChanges.h"
#include "settings/SettingsRecord.h"

class QAction;
class QActionGroup;
class QFrame;
class QKeySequence;
class QMenu;
class QPushButton;
class QStatusBar;
class QTableView;

namespace kestrune {

class ChangeGridModel;
class ChangeCellDelegate;
class TitleRowHeader;

inline const QString CompanyText = QStringLiteral("Zem");
inline const QString StartApplicationName = QStringLiteral("Kestrune");

// The File > Open filter in its original form, and the same in Qt's form.
inline const QString OpenDialogFilter =
    QStringLiteral("Vantor File (*.Vnt)|*.VNT|Vantor Template (*.Vnp)|*.VNP|All Files|*.*");
// Turns "Text|*.a;*.b|..." pairs into Qt's "Text (patterns)" entries. The
// patterns match whatever the letter case (*.VNT also finds a.vnt), and
// "*.*" becomes "*" so names without a dot are listed as before.
QStringList ToQtFileFilters(const QString& pipeFilter);

// The file name part of a path with its last four characters (the dot and
// a three-letter extension) deleted; shorter names stay whole.
QString ShortenedFileName(const QString& path);

// Every modal dialog the window opens goes through one of these, so tests
// can answer them. Members left empty get the real dialogs.
struct WindowHooks {
    MessageBoxHook showMessage;
    // The About window, shown modally.
    std::function<void(QWidget* parent, const QString& versionText)> showAbout;
    // The open dialog; an empty result means cancelled.
    std::function<QString(QWidget* parent, const QStringList& filters)> openFileDialog;
    // The colour dialog preset to `current`; nullopt means cancelled.
    std::function<std::optional<ColourValue>(QWidget* parent, ColourValue current)> chooseColour;
    std::function<void(int topic, QWidget* parent)> showHelp;
    ExportHooks exportHooks;
    PrintHooks printHooks;
};

class TChangesFrm : public QMainWindow {
    Q_OBJECT
public:
    // `arguments` are the command-line arguments after the program name;
    // only the first is used.
    explicit TChangesFrm(const QStringList& arguments = {}, WindowHooks hooks = {}, QWidget* parent = nullptr);
    ~TChangesFrm() override;

    // State the window owns.
    const SettingsRecord& currentSettings() const noexcept { return CurrentSettings; }
    const std::string& currentFileName() const noexcept { return CurrentFileName; }
    const DisplayOptions& displayOptions() const noexcept { return Options; }
    const ChangeGrid& changeGrid() const noexcept { return Grid; }
    CompareMode compareMode() const;

    // The three texts the title is composed of: company, application name
    // and caption text, joined as "Zem" + " " + name + caption text.
    QString companyText() const { return CompanyText; }
    QString applicationNameText() const { return applicationName_; }
    QString captionText() const { return captionText_; }
    QString versionText() const { return versionText_; }

    // Commands and handlers, callable as the menu items and buttons call them.
    void LoadFile(const QString& path);
    void SetMainCaption(const QString& path);
    void B_CompareClick();
    void MnuFileOpenClick();
    void MnuHelpAboutClick();
    void HelpButtonClick();
    void ExportButtonClick();
    void B_PrintClick();
    void CloseButtonClick();
    void FormResize();
    void ChangesBackingResize();
    void HintHndler(const QString& hint);
    void SaveSettingToReg(const QString& name, const QString& value);

    // Display and Compare Options handlers.
    void MnuCompareDefsClick();
    void MnuCompNamesOnlyClick();
    void MnuCompareOptsTitleColoursClick();
    void MnuCompareVerboseClick();
    void Colourfor1stRowHeadings1Click();
    void MnuCompareColsDecClick();
    void MnuCompareColsHdrsClick();
    void MnuCompareColsIncClick();
    void MnuCompareColsNewClick();
    void MnuCompareColsOldClick();
    void MnuCompareColsChangedClick();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildWindow();
    void buildMenus();
    void FormCreate(const QStringList& arguments);
    void FormShow();
    void GetSettingsFromRegistry();
    void setColumnWidths(bool verbose);
    QPushButton* buttonWithAccessKey(const QKeySequence& key) const;
    void changeColour(ColourValue& option, const QString& valueName);
    void repaintGrid();
    void updateTitle();
    QAction* addAction(QMenu* menu, const char* name, const QString& caption, const QString& hint);

    WindowHooks hooks_;
    WindowMessages messages_;

    // The program's state (one window, so one of each).
    SettingsRecord CurrentSettings{};
    std::string CurrentFileName;
    DisplayOptions Options;
    ChangeGrid Grid;

    QString applicationName_;
    QString captionText_;
    QString versionText_;
    QString lastExportName_;
    bool shown_ = false;

    QFrame* ChangesBacking = nullptr;
    QTableView* ChangesDisp = nullptr;
    ChangeGridModel* gridModel_ = nullptr;
    ChangeCellDelegate* cellDelegate_ = nullptr;
    TitleRowHeader* titleRow_ = nullptr;
    QWidget* ButtonsPanel = nullptr;
    QStatusBar* SB_Status = nullptr;
    QPushButton* HelpButton = nullptr;
    QPushButton* ExportButton = nullptr;
    QPushButton* B_Print = nullptr;
    QPushButton* B_Compare = nullptr;
    QPushButton* CloseButton = nullptr;

    QMenu* MnuFile = nullptr;
    QAction* MnuFileOpen = nullptr;
    QAction* N1 = nullptr;
    QAction* MnuFileExit = nullptr;
    QMenu* MnuCompareOptions = nullptr;
    QActionGroup* compareGroup_ = nullptr;
    QAction* MnuCompareDefs = nullptr;
    QAction* MnuCompareLS = nullptr;
    QAction* MnuCompOptsSep1 = nullptr;
    QMenu* MnuCompDispOpts = nullptr;
    QMenu* MnuCompareCols = nullptr;
    QAction* Colourfor1stRowHeadings1 = nullptr;
    QAction* MnuCompareColsDec = nullptr;
    QAction* MnuCompareColsHdrs = nullptr;
    QAction* MnuCompareColsInc = nullptr;
    QAction* MnuCompareColsNew = nullptr;
    QAction* MnuCompareColsOld = nullptr;
    QAction* MnuCompareColsChanged = nullptr;
    QAction* MnuCompNamesOnly = nullptr;
    QAction* MnuCompareOptsTitleColours = nullptr;
    QAction* MnuCompareVerbose = nullptr;
    QMenu* MnuHelp = nullptr;
    QAction* OnlineHelp1 = nullptr;
    QAction* MnuHelpSep = nullptr;
    QAction* MnuHelpAbout = nullptr;
};

} // namespace kestrune
