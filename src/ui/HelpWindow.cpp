/*
 * Shows the built-in help pages in one shared browser window. ShowHelpTopic builds the window when
 * openWindow is null, then loads the page and brings the window to the front. The constructor
 * registers the page resources first, so the qrc address that showTopic sets can be found.
 */
#include "HelpWindow.h"

#include "common/MessageSink.h"

#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

// The help pages live in a static library; without an explicit reference
// the linker would drop their resource object.
static void InitHelpResources() { Q_INIT_RESOURCE(kestrune); }

namespace kestrune {

namespace {

// Turns null by itself when the window is deleted. Because closing the window deletes it, the next
// request then builds a new one.
QPointer<HelpWindow> openWindow;

} // namespace

bool HelpTopicExists(int topic) {
    return topic == HelpTopicContents || topic == HelpTopicLoadError || topic == HelpTopicNewerVersion;
}

QString HelpTopicSource(int topic) {
    return QStringLiteral("qrc:/help/topic%1.html").arg(HelpTopicExists(topic) ? topic : HelpTopicContents);
}

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    InitHelpResources();
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName(QStringLiteral("HelpWindow"));
    setWindowTitle(QStringLiteral("Vantor Kestrune Help"));
    browser_ = new QTextBrowser(this);
    browser_->setObjectName(QStringLiteral("helpBrowser"));
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(600, 520);
}

void HelpWindow::showTopic(int topic) {
    topic_ = HelpTopicExists(topic) ? topic : HelpTopicContents;
    browser_->setSource(QUrl(HelpTopicSource(topic_)));
}

HelpWindow* HelpWindowInstance() { return openWindow.data(); }

void ShowHelpTopic(int topic, QWidget* parent) {
    // The parent counts at creation; a reused window keeps its first one.
    if (!openWindow) openWindow = new HelpWindow(parent);
    openWindow->showTopic(topic);
    openWindow->show();
    openWindow->raise();
    openWindow->activateWindow();
}

} // namespace kestrune
