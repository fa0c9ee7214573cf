#include "WindowMessages.h"

#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

#include <utility>

#include "HelpWindow.h"

namespace kestrune {

void ShowMessageBox(QWidget* parent, const MessageBoxRequest& request) {
    QMessageBox box(parent);
    box.setWindowTitle(request.caption);
    box.setText(request.text);
    box.setTextFormat(Qt::PlainText);
    switch (request.kind) {
    case MessageBoxRequest::Kind::Plain:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MessageBoxRequest::Kind::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MessageBoxRequest::Kind::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    box.setDefaultButton(ok);
    QPushButton* help = request.helpTopic != 0 ? box.addButton(QMessageBox::Help) : nullptr;
    // Every button closes a QMessageBox; Help must leave the message up, so
    // the box comes back after the topic has been opened.
    for (;;) {
        box.exec();
        if (help == nullptr || box.clickedButton() != help) break;
        ShowHelpTopic(request.helpTopic, parent);
    }
}

QString MessageText(std::string_view text) {
    return QString::fromLocal8Bit(text.data(), static_cast<qsizetype>(text.size()));
}

QWidget* MessageParent(QWidget* window) {
    // Until the window is on screen a box centred on it would stand where
    // the window has not yet appeared, so start-up messages go to the
    // middle of the screen; later ones are centred on the window.
    return window != nullptr && window->isVisible() ? window : nullptr;
}

WindowMessages::WindowMessages(QWidget* parent, QString caption, MessageBoxHook hook)
    : parent_(parent), caption_(std::move(caption)), hook_(std::move(hook)) {}

void WindowMessages::show(MessageBoxRequest::Kind kind, const QString& text, int helpTopic) {
    MessageBoxRequest request;
    request.kind = kind;
    request.caption = caption_;
    request.text = text;
    request.helpTopic = helpTopic;
    hook_(MessageParent(parent_), request);
}

void WindowMessages::plain(std::string_view text) { show(MessageBoxRequest::Kind::Plain, MessageText(text), 0); }

void WindowMessages::information(std::string_view text, int helpTopic) {
    show(MessageBoxRequest::Kind::Information, MessageText(text), helpTopic);
}

void WindowMessages::warning(std::string_view text, int helpTopic) {
    show(MessageBoxRequest::Kind::Warning, MessageText(text), helpTopic);
}

} // namespace kestrune
