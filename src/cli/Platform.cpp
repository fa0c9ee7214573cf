#include "Platform.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <sys/stat.h>
#else
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace kestrune::platform {

namespace {

// The temporary file of an output in progress, for the signal handler.
NativeChar g_pendingName[PendingNameLimit];
#ifdef _WIN32
volatile std::sig_atomic_t g_pendingFd = -1;
#endif

extern "C" void RemovePendingFile(int signal) {
    if (g_pendingName[0]) {
#ifdef _WIN32
        if (g_pendingFd >= 0) _close(g_pendingFd);
        _wunlink(g_pendingName);
#else
        unlink(g_pendingName);
#endif
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void CatchTerminatingSignals() {
#ifdef _WIN32
    // Ctrl+C and Ctrl+Break in a console; Windows sends no other.
    for (int s : {SIGINT, SIGTERM, SIGBREAK}) std::signal(s, RemovePendingFile);
#else
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) std::signal(s, RemovePendingFile);
#endif
}

#ifdef _WIN32
// splitmix64: enough to spread a few seeds over the names tried.
std::uint64_t Mix(std::uint64_t x) {
    x += 0x9E3779B97F4A7C15u;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9u;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBu;
    return x ^ (x >> 31);
}
#endif

} // namespace

int StandardOutput() {
#ifdef _WIN32
    static const int fd = [] {
        const int out = _fileno(stdout);
        if (out >= 0) _setmode(out, _O_BINARY);
        return out;
    }();
    return fd;
#else
    return STDOUT_FILENO;
#endif
}

bool IsTerminal(int fd) {
#ifdef _WIN32
    return _isatty(fd) != 0;
#else
    return isatty(fd) == 1;
#endif
}

bool WriteAll(int fd, std::string_view data) {
    while (!data.empty()) {
#ifdef _WIN32
        // _write takes an unsigned int count.
        const auto piece = static_cast<unsigned int>(std::min<std::size_t>(data.size(), std::size_t{1} << 30));
        const int n = _write(fd, data.data(), piece);
#else
        const ssize_t n = ::write(fd, data.data(), data.size());
#endif
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

int CreateUniqueFile(NativeString& name) {
#ifdef _WIN32
    constexpr std::size_t Free = 6;
    if (name.size() < Free || name.compare(name.size() - Free, Free, L"XXXXXX") != 0) {
        errno = EINVAL;
        return -1;
    }
    static constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr std::uint64_t AlphabetSize = sizeof Alphabet - 1;
    LARGE_INTEGER now{};
    QueryPerformanceCounter(&now);
    std::uint64_t state = Mix((std::uint64_t{GetCurrentProcessId()} << 32) ^ static_cast<std::uint64_t>(now.QuadPart));
    for (int attempt = 0; attempt < 100; ++attempt) {
        state = Mix(state);
        std::uint64_t bits = state;
        for (std::size_t i = name.size() - Free; i < name.size(); ++i) {
            name[i] = static_cast<wchar_t>(Alphabet[bits % AlphabetSize]);
            bits /= AlphabetSize;
        }
        int fd = -1;
        const errno_t error = _wsopen_s(&fd, name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT,
                                        _SH_DENYNO, _S_IREAD | _S_IWRITE);
        if (error == 0) return fd;
        if (error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
#else
    const int fd = mkstemp(name.data());
    if (fd < 0) return -1;
    // mkstemp makes the file private; the report is an ordinary file.
    const mode_t mask = umask(0);
    umask(mask);
    if (fchmod(fd, 0666 & ~mask) != 0) {
        close(fd);
        unlink(name.c_str());
        return -1;
    }
    return fd;
#endif
}

bool SyncFile(int fd) {
#ifdef _WIN32
    return _commit(fd) == 0;
#else
    return fsync(fd) == 0;
#endif
}

bool CloseFile(int fd) {
#ifdef _WIN32
    return _close(fd) == 0;
#else
    return close(fd) == 0;
#endif
}

bool MoveOver(const NativeString& from, const NativeString& to) {
#ifdef _WIN32
    // rename() refuses an existing target on Windows.
    return MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
#else
    return std::rename(from.c_str(), to.c_str()) == 0;
#endif
}

bool RemoveFile(const NativeString& name) {
#ifdef _WIN32
    return _wunlink(name.c_str()) == 0;
#else
    return unlink(name.c_str()) == 0;
#endif
}

void RemoveOnSignal(const NativeString& name, int fd) {
    if (name.size() >= PendingNameLimit) return;
    CatchTerminatingSignals();
    std::memcpy(g_pendingName, name.c_str(), (name.size() + 1) * sizeof(NativeChar));
#ifdef _WIN32
    g_pendingFd = fd;
#else
    (void)fd;
#endif
}

void ForgetOnSignal() {
    g_pendingName[0] = 0;
#ifdef _WIN32
    g_pendingFd = -1;
#endif
}

} // namespace kestrune::platform
