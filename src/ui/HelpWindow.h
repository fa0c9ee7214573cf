// The program's own help window: HTML topics compiled into the resources,
// shown in one browser window that is reused and raised for every request.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace kestrune {

// Opens the help window at the numbered topic; an unknown topic shows the
// contents (41). The window is created on first use and raised afterwards.
void ShowHelpTopic(int topic, QWidget* parent = nullptr);

// The topics the help window knows, and the resource page of each.
bool HelpTopicExists(int topic);
QString HelpTopicSource(int topic);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QWidget* parent = nullptr);

    void showTopic(int topic);
    int currentTopic() const noexcept { return topic_; }
    QTextBrowser* browser() const noexcept { return browser_; }

private:
    QTextBrowser* browser_ = nullptr;
    int topic_ = 0;
};

// The open help window, or nullptr when none is open.
HelpWindow* HelpWindowInstance();

} // namespace kestrune
