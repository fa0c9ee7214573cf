#include "OutputFile.h"

#include <utility>

namespace kestrune {

AtomicFile::AtomicFile(const std::string& path) : target_(path) {}

AtomicFile::~AtomicFile() { abandon(); }

bool AtomicFile::write(std::string_view data) {
    if (failed_ || (fd_ < 0 && !open())) return false;
    if (!platform::WriteAll(fd_, data)) return fail();
    return true;
}

bool AtomicFile::commit() {
    if (failed_ || (fd_ < 0 && !open())) return false;
    bool ok = platform::SyncFile(fd_);
    ok = platform::CloseFile(std::exchange(fd_, -1)) && ok;
    ok = ok && platform::MoveOver(temporary_, target_.native());
    if (!ok) return fail();
    temporary_.clear();
    platform::ForgetOnSignal();
    return true;
}

bool AtomicFile::open() {
    namespace fs = std::filesystem;
    if (target_.filename().empty()) return fail();
    const fs::path folder = target_.parent_path().empty() ? fs::path(".") : target_.parent_path();
    // Built piece by piece in the system's own characters: g++ 12 at -O3
    // warns falsely (-Wrestrict) about "." + std::string, and a Windows
    // name need not fit the narrow code page.
    platform::NativeString hidden(1, '.');
    hidden.append(target_.filename().native()).push_back('.');
    hidden.append(6, 'X');
    platform::NativeString temporary = (folder / hidden).native();
    if (temporary.size() >= platform::PendingNameLimit) return fail();

    const int fd = platform::CreateUniqueFile(temporary);
    if (fd < 0) return fail();
    fd_ = fd;
    temporary_ = std::move(temporary);
    platform::RemoveOnSignal(temporary_, fd_);
    return true;
}

bool AtomicFile::fail() {
    abandon();
    failed_ = true;
    return false;
}

void AtomicFile::abandon() {
    if (fd_ >= 0) platform::CloseFile(std::exchange(fd_, -1));
    if (!temporary_.empty()) {
        platform::RemoveFile(temporary_);
        temporary_.clear();
        platform::ForgetOnSignal();
    }
}

Output::Output(const std::optional<std::string>& path) {
    if (path) file_ = std::make_unique<AtomicFile>(*path);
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
    return !file_ || file_->commit();
}

bool Output::send() {
    const bool ok = file_ ? file_->write(buffer_) : platform::WriteAll(platform::StandardOutput(), buffer_);
    buffer_.clear();
    return ok;
}

} // namespace kestrune
