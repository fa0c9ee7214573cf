// The operating-system calls of kestrune-report that standard C++ lacks:
// descriptors, an exclusive new file, a durable replace and clean-up on a
// terminating signal. POSIX and Windows variants live side by side in
// Platform.cpp; nothing else in the tool includes a system header.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kestrune::platform {

// File names as the system spells them: bytes on POSIX, UTF-16 on Windows.
using NativeChar = std::filesystem::path::value_type;
using NativeString = std::filesystem::path::string_type;

// Failed calls leave the reason in errno, Windows ones included; this is
// the system's text for it, e.g. "Permission denied".
std::string ErrorText(int error);

// Writes go to standard output through this descriptor. On Windows it is
// switched to binary mode first, so the CR LF of a text report and the LF
// of csv and json leave unchanged, as they do on POSIX.
int StandardOutput();
// Messages go to standard error through this descriptor, also in binary
// mode on Windows: their lines end in LF there too, so a script reads the
// same bytes on every system.
int StandardError();

bool IsTerminal(int fd);

// Whether the existing file `name` (its links followed) is the file open
// on `fd`; false when either cannot be looked at.
bool IsFileOf(const NativeString& name, int fd);
// Whether the two descriptors are open on the same file.
bool IsSameFile(int a, int b);

// Standard input's descriptor.
int StandardInput();

// Writes all of `data`, retrying after interruptions; false on an error.
bool WriteAll(int fd, std::string_view data);

// Opens a file, or standard input for "-", for reading in binary; -1
// (errno set) when it cannot be opened. A folder opens, and fails to read.
int OpenForReading(const NativeString& name);
// Reads up to `count` bytes, retrying after interruptions: how many
// arrived (0 at the end), or -1 (errno set).
long long ReadSome(int fd, char* into, std::size_t count);
// The size of the regular file open on `fd`, or -1 for anything else (a
// pipe, a device, a terminal).
long long RegularFileSize(int fd);
// Closes what OpenForReading opened; standard input stays open.
void CloseInput(int fd);

// Creates a file that did not exist, for writing. `name` ends in six 'X'
// characters, which are replaced by the characters that made it unique.
// The file gets the permissions any new file of the user gets, or, when
// `like` names an existing file, that file's permission bits and, where the
// process may set them, its owner and group. Returns the descriptor, or -1
// (errno set) with `name` unspecified.
int CreateUniqueFile(NativeString& name, const NativeString* like = nullptr);

// Whether the process may write to the existing file `name`; false (errno
// set) when it may not.
bool MayWrite(const NativeString& name);

// Opens an existing file for writing as shell redirection does, without
// creating or truncating it: for devices, FIFOs and terminals, which are
// written in place. A FIFO blocks until it has a reader. Returns -1 (errno
// set) when it cannot be opened, and also, with errno 0, when it turned out
// to be a regular file after all (it changed since it was looked at).
int OpenDeviceForWriting(const NativeString& name);

// Puts the written data on the disk before the file takes another's place.
bool SyncFile(int fd);
bool CloseFile(int fd);

// Moves `from` over `to` in one step, replacing `to` when it exists.
bool MoveOver(const NativeString& from, const NativeString& to);
bool RemoveFile(const NativeString& name);

// A name of this many characters or more cannot be left for a signal to
// remove; such a temporary file is refused.
inline constexpr std::size_t PendingNameLimit = 4096;

// Until ForgetOnSignal, a signal that ends the program first removes
// `name`, a name shorter than PendingNameLimit, then ends it as it would
// have. On POSIX systems that is every such signal a handler may catch
// (interrupt, quit, termination, hang-up, broken pipe, the user signals,
// the CPU-time and file-size limits, the timers, the faults and the
// real-time signals); on Windows, Ctrl+C and Ctrl+Break, and since Windows
// cannot remove a file that is still open, `fd` is closed first. A signal
// that was ignored when the program started stays ignored, so a run under
// nohup survives its hang-up.
void RemoveOnSignal(const NativeString& name, int fd);
void ForgetOnSignal();

// While one lives, the terminating signals other than faults wait: held
// from before a temporary file is created until RemoveOnSignal knows its
// name, none can end the program with the file left behind.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    alignas(8) unsigned char saved_[256]; // the signal mask before
};

} // namespace kestrune::platform
