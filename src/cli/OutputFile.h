// Where kestrune-report's output goes: standard output, or the file OUT,
// which is replaced as a whole or not at all.
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "Platform.h"

namespace kestrune {

// A file that replaces `path` as a whole or not at all: everything goes to
// a temporary file beside it, which is renamed over `path` once complete,
// so readers see the old file or the whole new one, never a part.
class AtomicFile {
public:
    explicit AtomicFile(const std::string& path);
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;
    ~AtomicFile();

    bool write(std::string_view data);
    // Puts the file in place; until then `path` is as it was.
    bool commit();

private:
    bool open();
    bool fail();
    void abandon();

    std::filesystem::path target_;
    platform::NativeString temporary_;
    int fd_ = -1;
    bool failed_ = false;
};

// Where the reports go: standard output or OUT. Reports are appended to
// buffer() and leave in chunks of at least ChunkSize; OUT is only created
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

private:
    bool send();

    std::unique_ptr<AtomicFile> file_;
    std::string buffer_;
    bool eager_ = false;
};

} // namespace kestrune
