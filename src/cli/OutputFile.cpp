#include "cli/OutputFile.h"

#include <cerrno>
#include <system_error>
#include <utility>

namespace kestrune {

namespace fs = std::filesystem;

namespace {

// The most symbolic links followed to reach a file, as Linux and the BSDs
// follow at most 40 in one name: a longer chain, or a loop, is refused as
// redirection refuses it.
constexpr int MaxLinksFollowed = 40;

// The file a name leads to, in `target`: links followed one by one, each
// relative link read from the folder of the link. A dangling link leads to
// the name that would be created. False when it takes more links than
// MaxLinksFollowed (a loop does).
bool FollowLinks(const fs::path& path, fs::path& target) {
    fs::path current = path;
    for (int hop = 0; hop <= MaxLinksFollowed; ++hop) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error)) || error) {
            target = current;
            return true;
        }
        if (hop == MaxLinksFollowed) break;
        const fs::path next = fs::read_symlink(current, error);
        if (error) {
            target = current;
            return true;
        }
        current = next.is_absolute() ? next : current.parent_path() / next;
    }
    return false;
}

} // namespace

OutputFile::OutputFile(const std::string& path) : path_(path) {}

OutputFile::~OutputFile() { abandon(); }

bool OutputFile::write(std::string_view data) {
    if (failed_ || (fd_ < 0 && !open())) return false;
    if (!platform::WriteAll(fd_, data)) return fail(errno);
    return true;
}

bool OutputFile::commit() {
    if (failed_ || (fd_ < 0 && !open())) return false;
    if (inPlace_) {
        if (!platform::CloseFile(std::exchange(fd_, -1))) return fail(errno);
        return true;
    }
    if (!platform::SyncFile(fd_)) return fail(errno);
    if (!platform::CloseFile(std::exchange(fd_, -1))) return fail(errno);
    if (!platform::MoveOver(temporary_, target_.native())) return fail(errno);
    temporary_.clear();
    platform::ForgetOnSignal();
    return true;
}

bool OutputFile::open() {
    if (path_.filename().empty()) return fail(EISDIR);
    if (!FollowLinks(path_, target_)) return fail(ELOOP);

    std::error_code statusError;
    const fs::file_status status = fs::status(target_, statusError);
    const bool exists = !statusError && fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        // A device, FIFO, terminal (or a folder, which refuses): written in
        // place, as `> OUT` would. A FIFO waits here for its reader.
        const int fd = platform::OpenDeviceForWriting(target_.native());
        if (fd >= 0) {
            fd_ = fd;
            inPlace_ = true;
            return true;
        }
        if (errno != 0) return fail(errno);
        // It became a regular file meanwhile: replaced like one.
    }
    // A file the user may not write is not replaced either, though its
    // folder would allow the rename: redirection refuses it too.
    if (exists && !platform::MayWrite(target_.native())) return fail(errno);

    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    // Built piece by piece in the system's own characters: g++ 12 at -O3
    // warns falsely (-Wrestrict) about "." + std::string, and a Windows
    // name need not fit the narrow code page.
    platform::NativeString hidden(1, '.');
    hidden.append(target_.filename().native()).push_back('.');
    hidden.append(6, 'X');
    platform::NativeString temporary = (folder / hidden).native();
    if (temporary.size() >= platform::PendingNameLimit) return fail(ENAMETOOLONG);

    const platform::SignalsHeld held;
    const int fd = platform::CreateUniqueFile(temporary, exists ? &target_.native() : nullptr);
    if (fd < 0) return fail(errno);
    fd_ = fd;
    temporary_ = std::move(temporary);
    platform::RemoveOnSignal(temporary_, fd_);
    return true;
}

bool OutputFile::fail(int error) {
    abandon();
    failed_ = true;
    error_ = error;
    return false;
}

void OutputFile::abandon() {
    if (fd_ >= 0) platform::CloseFile(std::exchange(fd_, -1));
    if (!temporary_.empty()) {
        platform::RemoveFile(temporary_);
        temporary_.clear();
        platform::ForgetOnSignal();
    }
}

Output::Output(const std::optional<std::string>& path) {
    if (path) file_ = std::make_unique<OutputFile>(*path);
    // Someone watching a terminal sees each report as it is made.
    eager_ = !file_ && platform::IsTerminal(platform::StandardOutput());
    buffer_.reserve(ChunkSize + ChunkSize / 4);
}

bool Output::pass() {
    if (buffer_.size() < ChunkSize && !eager_) return true;
    return send();
}

bool Output::finish() {
    if (!send()) return false;
    if (file_ && !file_->commit()) {
        error_ = file_->error();
        return false;
    }
    return true;
}

std::string Output::errorText() const { return platform::ErrorText(error_); }

bool Output::send() {
    bool ok;
    if (file_) {
        ok = file_->write(buffer_);
        if (!ok) error_ = file_->error();
    } else {
        ok = platform::WriteAll(platform::StandardOutput(), buffer_);
        if (!ok) error_ = errno;
    }
    buffer_.clear();
    return ok;
}

bool SameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    const bool same = fs::equivalent(fs::path(a), fs::path(b), error);
    return same && !error;
}

} // namespace kestrune
