// Where kestrune-report's output goes: standard output, or the file OUT.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "cli/Platform.h"

namespace kestrune {

// The file OUT, written as shell redirection would write it, except that a
// regular file is replaced as a whole or not at all:
// - a regular file (or none yet): everything goes to a temporary file
//   beside it, which takes its mode (and owner, where allowed) and is
//   renamed over it once complete, so readers see the old file or the whole
//   new one, never a part, and a failure leaves the old one as it was; a
//   file the process may not write is refused, as redirection refuses it;
// - a symbolic link: the same for the file it leads to; the link stays;
// - a device, FIFO or terminal: opened and written in place.
// Nothing is opened or created before the first write or the commit.
class OutputFile {
public:
    explicit OutputFile(const std::string& path);
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;
    ~OutputFile();

    bool write(std::string_view data);
    // Puts the file in place; until then a regular OUT is as it was.
    bool commit();

    // Why the last write or commit failed: the system's error number.
    int error() const noexcept { return error_; }

private:
    bool open();
    bool fail(int error);
    void abandon();

    std::filesystem::path path_;
    std::filesystem::path target_; // path_ with its links followed
    platform::NativeString temporary_;
    int fd_ = -1;
    bool inPlace_ = false;
    bool failed_ = false;
    int error_ = 0;
};

// Where the reports go: standard output or OUT. Reports are appended to
// buffer() and leave in chunks of at least ChunkSize; OUT is only opened
// once there is something to put in it.
class Output {
public:
    static constexpr std::size_t ChunkSize = std::size_t{1} << 20;

    explicit Output(const std::optional<std::string>& path);

    std::string& buffer() noexcept { return buffer_; }

    // Sends the buffer on when it is full enough; false if that failed.
    bool pass();
    // Sends the rest and puts OUT in place.
    bool finish();

    // The system's text for why sending or finishing failed.
    std::string errorText() const;

private:
    bool send();

    std::unique_ptr<OutputFile> file_;
    std::string buffer_;
    bool eager_ = false;
    int error_ = 0;
};

// Whether the two names lead to the same file (the same device and inode,
// through links); false when either does not exist.
bool SameFile(const std::string& a, const std::string& b);

} // namespace kestrune
