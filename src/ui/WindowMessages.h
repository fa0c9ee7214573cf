// Message boxes for what the core tells the user.
#pragma once

#include <QString>

#include <functional>
#include <string_view>

#include "common/MessageSink.h"

class QWidget;

namespace kestrune {

// One message box as the window would show it.
struct MessageBoxRequest {
    enum class Kind { Plain, Information, Warning };
    Kind kind = Kind::Plain;
    QString caption;
    QString text;
    int helpTopic = 0; // 0: OK only; otherwise OK and Help opening this topic
};

// Shows a request modally; tests replace it with a recorder.
using MessageBoxHook = std::function<void(QWidget* parent, const MessageBoxRequest& request)>;

// The real message box: no icon, information or warning icon, an OK button
// and, for a help topic, a Help button that opens the topic and leaves the
// message on screen.
void ShowMessageBox(QWidget* parent, const MessageBoxRequest& request);

// Message texts from the core are 8-bit texts in the local encoding (the
// paths in them are the file system's bytes).
QString MessageText(std::string_view text);

// The parent a message box of `window` gets: none (the box is centred on
// the screen) while the window is not shown yet, the window afterwards.
QWidget* MessageParent(QWidget* window);

class WindowMessages : public MessageSink {
public:
    WindowMessages(QWidget* parent, QString caption, MessageBoxHook hook);

    void plain(std::string_view text) override;
    void information(std::string_view text, int helpTopic = 0) override;
    void warning(std::string_view text, int helpTopic) override;

    void show(MessageBoxRequest::Kind kind, const QString& text, int helpTopic);

private:
    QWidget* parent_;
    QString caption_;
    MessageBoxHook hook_;
};

} // namespace kestrune
