#include "HelpWindow.h"

#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace kestrune {

namespace {
QPointer<THelpWindow> helpWindow;
}

bool HelpTopicExists(int topic)
{
    return topic == 7 || topic == 41 || topic == 45;
}

QString HelpTopicSource(int topic)
{
    return QStringLiteral("qrc:/help/topic%1.html").arg(HelpTopicExists(topic) ? topic : 41);
}

THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setAttribute(Qt::WA_DeleteOnClose);
    browser_ = new QTextBrowser(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(560, 480);
}

void THelpWindow::showTopic(int topic)
{
    topic_ = HelpTopicExists(topic) ? topic : 41;
    browser_->setSource(QUrl(HelpTopicSource(topic_)));
}

THelpWindow* HelpWindowInstance()
{
    return helpWindow.data();
}

void ShowHelpTopic(int topic, QWidget* parent)
{
    if (!helpWindow)
        helpWindow = new THelpWindow(parent);
    helpWindow->showTopic(topic);
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

} // namespace kestrune
