// What the core tells the user. The window shows message boxes (a Help
// button opens the topic); the command-line tool writes to standard error.
#pragma once

#include <string_view>

namespace kestrune {

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // No icon, OK button.
    virtual void plain(std::string_view text) = 0;
    // Information icon; helpTopic 0 means OK only, otherwise OK and Help.
    virtual void information(std::string_view text, int helpTopic = 0) = 0;
    // Warning icon, OK and Help.
    virtual void warning(std::string_view text, int helpTopic) = 0;
};

// Help topics the messages and the window refer to.
inline constexpr int HelpTopicLoadError = 7;
inline constexpr int HelpTopicContents = 41;
inline constexpr int HelpTopicNewerVersion = 45;

} // namespace kestrune
