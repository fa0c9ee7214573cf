/*
 * Wraps descriptor, file and signal calls of POSIX and Windows behind one set of functions. To
 * replace a file, OutputFile holds signals with SignalsHeld, creates a temporary file and
 * registers it with RemoveOnSignal, then writes, syncs, closes and moves it over the target, and
 * ends with ForgetOnSignal. The pending name is global state shared with the signal handler, and a
 * non-empty first character means there is a file to remove. There is one such slot, so a second
 * registration overwrites the first.
 */
#include "cli/Platform.h"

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
#include <fcntl.h>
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

// With no pending name this just ends the process, which matters because the handlers stay
// installed after ForgetOnSignal.
extern "C" void RemovePendingFile(int signal) {
    if (g_pendingName[0]) {
#ifdef _WIN32
        if (g_pendingFd >= 0) _close(g_pendingFd);
        _wunlink(g_pendingName);
#else
        // POSIX permits unlink, signal and raise inside a signal handler; calls that allocate
        // memory or take locks do not belong here.
        unlink(g_pendingName);
#endif
    }
    // The default action is put back before raising, or the handler would run again. On POSIX the
    // signal is blocked while its handler runs, so the raised one arrives on return and the parent
    // sees a death by that signal.
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

#ifndef _WIN32
// Every signal whose default action ends the process and that a handler
// may catch: those of a user (interrupt, quit, termination, hang-up, the
// user signals), of limits (CPU time, file size under `ulimit -f`, timers)
// and of faults, after which the temporary file is removed all the same.
// The real-time signals end the process too, and are added where there are.
constexpr int TerminatingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGILL,  SIGTRAP, SIGABRT, SIGBUS,    SIGFPE,  SIGUSR1, SIGSEGV,
    SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM, SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGSYS,
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
};

// The real-time range is walked in a loop because SIGRTMIN may be a run-time value, as in glibc,
// and then cannot stand in the constexpr table.
template <class Each>
void ForEachTerminatingSignal(Each&& each) {
    for (int s : TerminatingSignals) each(s);
#ifdef SIGRTMIN
    for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) each(s);
#endif
}
#endif

void CatchTerminatingSignals() {
#ifdef _WIN32
    // Ctrl+C and Ctrl+Break in a console; Windows sends no other. There is
    // no asking without setting, so an ignored signal is set back.
    for (int s : {SIGINT, SIGTERM, SIGBREAK}) {
        if (std::signal(s, RemovePendingFile) == SIG_IGN) std::signal(s, SIG_IGN);
    }
#else
    ForEachTerminatingSignal([](int s) {
        struct sigaction current {};
        // Asks for the present action without changing it, so an ignored signal is never caught,
        // even briefly. Running this again for a later file just installs the same handler once
        // more.
        if (sigaction(s, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) return;
        struct sigaction handler {};
        handler.sa_handler = RemovePendingFile;
        sigemptyset(&handler.sa_mask);
        sigaction(s, &handler, nullptr);
    });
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

std::string ErrorText(int error) { return std::strerror(error); }

int StandardOutput() {
#ifdef _WIN32
    // The static initializer switches the mode once, on the first call, however often the
    // descriptor is asked for.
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

int StandardError() {
#ifdef _WIN32
    static const int fd = [] {
        const int err = _fileno(stderr);
        if (err >= 0) _setmode(err, _O_BINARY);
        return err;
    }();
    return fd;
#else
    return STDERR_FILENO;
#endif
}

bool IsTerminal(int fd) {
#ifdef _WIN32
    return _isatty(fd) != 0;
#else
    return isatty(fd) == 1;
#endif
}

int StandardInput() {
#ifdef _WIN32
    return _fileno(stdin);
#else
    return STDIN_FILENO;
#endif
}

#ifdef _WIN32
namespace {

bool FileInformationOf(int fd, BY_HANDLE_FILE_INFORMATION& info) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    return handle != INVALID_HANDLE_VALUE && GetFileInformationByHandle(handle, &info);
}

bool SameFileInformation(const BY_HANDLE_FILE_INFORMATION& a, const BY_HANDLE_FILE_INFORMATION& b) {
    // The file index is unique only within its volume and comes in two 32-bit halves, so all three
    // fields must agree.
    return a.dwVolumeSerialNumber == b.dwVolumeSerialNumber && a.nFileIndexHigh == b.nFileIndexHigh &&
           a.nFileIndexLow == b.nFileIndexLow;
}

} // namespace
#endif

bool IsSameFile(int a, int b) {
#ifdef _WIN32
    BY_HANDLE_FILE_INFORMATION first{};
    BY_HANDLE_FILE_INFORMATION second{};
    return FileInformationOf(a, first) && FileInformationOf(b, second) && SameFileInformation(first, second);
#else
    struct stat first {};
    struct stat second {};
    return fstat(a, &first) == 0 && fstat(b, &second) == 0 && first.st_dev == second.st_dev &&
           first.st_ino == second.st_ino;
#endif
}

bool IsFileOf(const NativeString& name, int fd) {
#ifdef _WIN32
    BY_HANDLE_FILE_INFORMATION open{};
    if (!FileInformationOf(fd, open)) return false;
    // Access 0 asks for the file's attributes only, and full sharing lets this succeed while
    // others have it open. The backup flag is what allows a folder to be opened.
    const HANDLE named = CreateFileW(name.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (named == INVALID_HANDLE_VALUE) return false;
    BY_HANDLE_FILE_INFORMATION info{};
    const bool known = GetFileInformationByHandle(named, &info);
    CloseHandle(named);
    return known && SameFileInformation(info, open);
#else
    struct stat named {};
    struct stat open {};
    return stat(name.c_str(), &named) == 0 && fstat(fd, &open) == 0 && named.st_dev == open.st_dev &&
           named.st_ino == open.st_ino;
#endif
}

bool WriteAll(int fd, std::string_view data) {
    // A write may take fewer bytes than offered: if 4 of 10 are taken, the next turn offers the
    // other 6. Empty data succeeds without a system call.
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

int OpenForReading(const NativeString& name) {
    // Exactly "-" means standard input; a file of that name can still be reached as "./-".
    const bool standardInput = name.size() == 1 && name[0] == '-';
#ifdef _WIN32
    if (standardInput) {
        const int fd = _fileno(stdin);
        if (fd >= 0) _setmode(fd, _O_BINARY);
        return fd;
    }
    int fd = -1;
    const errno_t error = _wsopen_s(&fd, name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0);
    if (error != 0) {
        // _wsopen_s returns its error code, so it is copied to errno, where callers look.
        errno = error;
        return -1;
    }
    return fd;
#else
    return standardInput ? STDIN_FILENO : open(name.c_str(), O_RDONLY | O_CLOEXEC);
#endif
}

long long ReadSome(int fd, char* into, std::size_t count) {
    for (;;) {
#ifdef _WIN32
        // _read takes an unsigned int count.
        const int n = _read(fd, into, static_cast<unsigned>(std::min<std::size_t>(count, std::size_t{1} << 30)));
#else
        const ssize_t n = ::read(fd, into, count);
#endif
        // errno counts only when n is negative, so the end of the file (0) is returned at once and
        // never mistaken for an interruption.
        if (n >= 0 || errno != EINTR) return n;
    }
}

long long RegularFileSize(int fd) {
#ifdef _WIN32
    struct _stat64 status {};
    if (_fstat64(fd, &status) != 0 || (status.st_mode & _S_IFMT) != _S_IFREG) return -1;
#else
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) return -1;
#endif
    return static_cast<long long>(status.st_size);
}

void CloseInput(int fd) {
#ifdef _WIN32
    if (fd != _fileno(stdin)) _close(fd);
#else
    if (fd != STDIN_FILENO) close(fd);
#endif
}

int CreateUniqueFile(NativeString& name, const NativeString* like) {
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
    // The process number fills the high half and the counter varies the low bits, so two processes
    // starting together still try different names.
    std::uint64_t state = Mix((std::uint64_t{GetCurrentProcessId()} << 32) ^ static_cast<std::uint64_t>(now.QuadPart));
    for (int attempt = 0; attempt < 100; ++attempt) {
        state = Mix(state);
        std::uint64_t bits = state;
        for (std::size_t i = name.size() - Free; i < name.size(); ++i) {
            // Takes base-62 digits, lowest first: bits of 125 give 125 % 62 = 1, 'B', then 2, 'C',
            // then zeros, so the name ends in "BCAAAA".
            name[i] = static_cast<wchar_t>(Alphabet[bits % AlphabetSize]);
            bits /= AlphabetSize;
        }
        int fd = -1;
        // A read-only OUT stays read-only: the mode applies once the file
        // is closed, and the replace itself is allowed.
        int mode = _S_IREAD | _S_IWRITE;
        struct _stat64 old {};
        if (like && _wstat64(like->c_str(), &old) == 0 && !(old.st_mode & _S_IWRITE)) mode = _S_IREAD;
        const errno_t error =
            _wsopen_s(&fd, name.c_str(), _O_CREAT | _O_EXCL | _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, mode);
        // _O_EXCL makes an existing name fail with EEXIST, which leads to another attempt; a
        // different error would recur and ends the search.
        if (error == 0) return fd;
        if (error != EEXIST) {
            errno = error;
            return -1;
        }
    }
    errno = EEXIST;
    return -1;
#else
    // mkstemp writes the chosen characters into the caller's string, which afterwards holds the
    // real name to register and rename.
    const int fd = mkstemp(name.data());
    if (fd < 0) return -1;
    // mkstemp makes the file private; the report is an ordinary file, or
    // takes the place of one whose mode and owner it keeps.
    struct stat old {};
    mode_t mode;
    if (like && stat(like->c_str(), &old) == 0 && S_ISREG(old.st_mode)) {
        // Owner first: changing it may clear the set-user and set-group bits.
        // Someone else's file keeps its group where the user belongs to it.
        if (fchown(fd, old.st_uid, old.st_gid) != 0) {
            [[maybe_unused]] const int ignored = fchown(fd, static_cast<uid_t>(-1), old.st_gid);
        }
        // Keeps the permission, set-user, set-group and sticky bits and drops the file type:
        // 0100644 becomes 0644.
        mode = old.st_mode & 07777;
    } else {
        // The mask can only be read by setting it, so it is put back at once. With a mask of 022
        // the mode is 0666 & ~022 = 0644.
        const mode_t mask = umask(0);
        umask(mask);
        mode = 0666 & ~mask;
    }
    if (fchmod(fd, mode) != 0) {
        // close and unlink may overwrite errno, so the reason for the failure is saved around
        // them.
        const int error = errno;
        close(fd);
        unlink(name.c_str());
        errno = error;
        return -1;
    }
    return fd;
#endif
}

bool MayWrite(const NativeString& name) {
#ifdef _WIN32
    return _waccess(name.c_str(), 2) == 0;
#else
    return access(name.c_str(), W_OK) == 0;
#endif
}

int OpenDeviceForWriting(const NativeString& name) {
#ifdef _WIN32
    int fd = -1;
    if (_wsopen_s(&fd, name.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0) != 0) return -1;
    struct _stat64 info {};
    if (_fstat64(fd, &info) == 0 && (info.st_mode & _S_IFREG)) {
        _close(fd);
        errno = 0;
        return -1;
    }
    return fd;
#else
    // O_NOCTTY keeps a terminal opened here from becoming the controlling terminal of the process.
    const int fd = open(name.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return -1;
    struct stat info {};
    // The check is made on the open descriptor, so it describes the very file that would be
    // written, whatever the name leads to by now.
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        close(fd);
        // Set after close, which may change errno itself; 0 tells OutputFile::open to go on and
        // replace the file.
        errno = 0;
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

// The result matters, since some file systems report a failed write only at close. Callers give up
// the descriptor whatever the result, so it is not closed twice.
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
    if (MoveFileExW(from.c_str(), to.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return true;
    // Callers read errno, which MoveFileExW does not set, so the common causes are translated and
    // the rest become EACCES.
    switch (GetLastError()) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
        errno = ENOENT;
        break;
    case ERROR_DISK_FULL:
        errno = ENOSPC;
        break;
    default:
        errno = EACCES;
        break;
    }
    return false;
#else
    // rename is atomic but works only within one file system, which is why OutputFile puts the
    // temporary file in the target's folder.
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

SignalsHeld::SignalsHeld() {
#ifndef _WIN32
    sigset_t held;
    sigemptyset(&held);
    ForEachTerminatingSignal([&held](int s) { sigaddset(&held, s); });
    // The faults stay deliverable: holding them back is undefined.
    for (int s : {SIGILL, SIGTRAP, SIGBUS, SIGFPE, SIGSEGV, SIGSYS}) sigdelset(&held, s);
    static_assert(sizeof(sigset_t) <= sizeof(saved_));
    sigset_t before;
    sigprocmask(SIG_BLOCK, &held, &before);
    // The mask is kept as raw bytes so that the header can declare the class without a system
    // header.
    std::memcpy(saved_, &before, sizeof before);
#endif
}

SignalsHeld::~SignalsHeld() {
#ifndef _WIN32
    sigset_t before;
    std::memcpy(&before, saved_, sizeof before);
    // Restores the whole earlier mask rather than unblocking the set, so signals the caller had
    // blocked stay blocked. A signal that waited is delivered here, when the handler already knows
    // the file.
    sigprocmask(SIG_SETMASK, &before, nullptr);
#endif
}

void RemoveOnSignal(const NativeString& name, int fd) {
    if (name.size() >= PendingNameLimit) return;
    CatchTerminatingSignals();
    // The count includes the terminating null: the longest name accepted, 4095 characters, fills
    // the 4096 places exactly.
    std::memcpy(g_pendingName, name.c_str(), (name.size() + 1) * sizeof(NativeChar));
#ifdef _WIN32
    g_pendingFd = fd;
#else
    (void)fd;
#endif
}

void ForgetOnSignal() {
    // Clearing the first character is enough for the handler to see no file. Callers do this after
    // the rename or removal, so until then a signal still cleans up.
    g_pendingName[0] = 0;
#ifdef _WIN32
    g_pendingFd = -1;
#endif
}

} // namespace kestrune::platform
