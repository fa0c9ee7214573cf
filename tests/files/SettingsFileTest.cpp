// Loading settings files: the version probe, version-6 reads, version-5
// conversion and every refusal, each checked for its outcome, the record
// bytes, the current file name and the exact messages.
#include <gtest/gtest.h>

#ifdef _WIN32
#include <random>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#endif

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "files/SettingsFile.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune {
namespace {

using testing::Bytes;
using testing::RecordingMessages;
using testing::WriteFile;
using Message = RecordingMessages::Message;
using ByteVector = std::vector<unsigned char>;

namespace fs = std::filesystem;

// Byte positions in the record image. The time stamp fills bytes 514 to 521, inside the part that
// version 5 also has, so a converted file brings its own stamp along.
constexpr std::size_t TimeStampOffset = 0x0202;
constexpr std::size_t TimeStampSize = 8;
// 0x2CC2 is 11458, the size of a version-5 record: the origin name starts at the first byte that
// such a file does not supply.
constexpr std::size_t OriginNameOffset = 0x2CC2;

// The tests compare messages as whole strings, so this wording must match the loader's to the last
// blank.
const std::string RefusedText =
    "Due to the new file structure the Kestrune cannot convert previous versions of Vantor files. "
    "However, future releases will be able to convert from this format. Sorry.";
const std::string ConvertedText = "File was successfully converted from version 5 to 6.";

std::string NotFoundText(const std::string& path) { return "The file \"" + path + "\" was not found."; }
std::string LoadErrorText(const std::string& path) { return "An error occured when loading a file.\n" + path; }
std::string NewerVersionText(int version) {
    return "The saved file is version " + std::to_string(version) +
           " - This version of Vantor needs version 6. See www page for an update or contact Quenbury at the "
           " address in the Read Me File. (Click on help for more info)";
}

// A file image whose every byte depends on its offset, so a byte that lands
// in the wrong place or is skipped cannot go unnoticed.
ByteVector PatternImage(std::size_t size, std::int16_t version, unsigned multiplier = 7) {
    ByteVector bytes(size);
    // The factors used, 7 and 13, are odd, so the low byte takes all 256 values before it repeats.
    // With 7, offsets 0, 1 and 2 give 3, 10 and 17, and offset 256 gives 3 again.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<unsigned char>((i * multiplier + 3) & 0xFF);
    // The version overwrites the pattern's first two bytes, low byte first. Going through an
    // unsigned type makes -1 the bytes FF FF. Images of zero or one byte take only what fits.
    const auto v = static_cast<std::uint16_t>(version);
    if (size > 0) bytes[0] = static_cast<unsigned char>(v & 0xFF);
    if (size > 1) bytes[1] = static_cast<unsigned char>(v >> 8);
    return bytes;
}

// What the record held before the load: differs from both the defaults and
// every file image, so "unchanged" and "reset" are told apart.
SettingsRecord PreviousRecord() {
    SettingsRecord r{};
    // Factor 13 instead of 7 sets this content apart from the file images: offset 2 holds 29 here
    // and 17 there.
    const ByteVector image = PatternImage(SettingsRecordSize, 6, 13);
    std::memcpy(RecordBytes(r), image.data(), image.size());
    return r;
}

// Not empty and not a path used by a test, so a name left alone differs from one that was cleared
// or replaced.
const std::string PreviousName = "previous.vnt";

// Bytes of the record reset to the defaults over `before`, apart from the
// time stamp, which takes the time of the reset.
ByteVector DefaultsOver(const SettingsRecord& before) {
    // The reset runs over a copy of the earlier record, not over a blank one. Any byte the reset
    // does not write then has the same value here as in the record the loader reset.
    SettingsRecord r = before;
    SetDefaultSettings(r);
    ByteVector bytes = Bytes(r);
    std::fill_n(bytes.begin() + TimeStampOffset, TimeStampSize, 0);
    return bytes;
}

// The counterpart of DefaultsOver for the actual record. The expected and the loaded record are
// reset at different moments, so their stamps may differ; both sides are cleared before they are
// compared.
ByteVector WithoutTimeStamp(const SettingsRecord& r) {
    ByteVector bytes = Bytes(r);
    std::fill_n(bytes.begin() + TimeStampOffset, TimeStampSize, 0);
    return bytes;
}

// Owns a new folder for the length of a test and removes it with its contents. Copying is disabled
// because two owners would both remove the same folder.
class TempDir {
public:
    TempDir() {
#ifdef _WIN32
        // No mkdtemp here; create_directory refuses a folder that exists,
        // which makes a random name just as much our own.
        std::random_device random;
        // A name already taken makes create_directory return false and leaves path_ empty, so the
        // next round tries another number. The loop ends at the first folder created or after 100
        // tries.
        for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
            const fs::path candidate = fs::temp_directory_path() / ("kestrune-files-" + std::to_string(random()));
            if (fs::create_directory(candidate)) path_ = candidate;
        }
        if (path_.empty()) throw std::runtime_error("no temporary folder");
#else
        std::string pattern = (fs::temp_directory_path() / "kestrune-files-XXXXXX").string();
        // mkdtemp writes the final name over the X characters in the string's own buffer, so
        // pattern must be a modifiable string and holds the folder's real path afterwards.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
#endif
    }
    ~TempDir() {
        // The overloads that take an error code report failures through it, so cleaning up does
        // not throw out of the destructor. The owner's rights are added first, because a folder
        // without them could not be emptied.
        std::error_code ignored;
        fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

// What the record must hold after a load. ShortFileImage is the file's bytes followed by the
// earlier record's tail; Converted is the version-5 bytes with version 6 and a new origin name.
enum class Record { Unchanged, Defaults, FileImage, ShortFileImage, Converted };
// What the current file name must be after a load: left alone, set to the path as given, or
// cleared.
enum class Name { Unchanged, Path, Empty };

// One row of the table that drives both the file and the bytes tests. The label is also the file
// name and the googletest case name, so it must be unique and made of letters, digits or
// underscores.
struct LoadCase {
    const char* label;
    std::optional<ByteVector> content; // nullopt: nothing is created at the path
    LoadOutcome outcome;
    Record record;
    Name name;
    // The expected messages, given the path handed to LoadFile.
    std::function<std::vector<Message>(const std::string&)> messages;
};

// Lets googletest print a case by its label instead of dumping the bytes of the object.
std::ostream& operator<<(std::ostream& os, const LoadCase& c) { return os << c.label; }

// These builders share the signature of LoadCase::messages, so the table can name them directly,
// and those that do not use the path still accept it. Newer also needs the version, which the
// table binds in advance.
std::vector<Message> None(const std::string&) { return {}; }
std::vector<Message> Refusal(const std::string&) { return {{"information", RefusedText, 0}}; }
std::vector<Message> Newer(int version, const std::string&) { return {{"warning", NewerVersionText(version), 45}}; }
std::vector<Message> LoadError(const std::string& path) { return {{"information", LoadErrorText(path), 7}}; }
std::vector<Message> Success(const std::string&) { return {{"information", ConvertedText, 0}}; }
std::vector<Message> NotFound(const std::string& path) { return {{"plain", NotFoundText(path), 0}}; }

// Covers the limits of version and length. Versions below 5 and files too short for a version word
// are refused with one text, versions above 6 with another. One missing byte matters differently
// by version: a version-6 file is still loaded with an error, a version-5 file is refused and the
// record reset. Version5FullSize shows that the version word, not the file's size, selects the
// conversion.
std::vector<LoadCase> LoadCases() {
    using namespace std::placeholders;
    return {
        {"Empty", ByteVector{}, LoadOutcome::Refused, Record::Defaults, Name::Empty, Refusal},
        {"OneByte", ByteVector{6}, LoadOutcome::Refused, Record::Defaults, Name::Empty, Refusal},
        {"VersionMinus1", PatternImage(SettingsRecordSize, -1), LoadOutcome::Refused, Record::Defaults, Name::Empty,
         Refusal},
        {"Version0", PatternImage(SettingsRecordSize, 0), LoadOutcome::Refused, Record::Defaults, Name::Empty, Refusal},
        {"Version4", PatternImage(SettingsRecordSize, 4), LoadOutcome::Refused, Record::Defaults, Name::Empty, Refusal},
        {"Version7", PatternImage(SettingsRecordSize, 7), LoadOutcome::Refused, Record::Defaults, Name::Empty,
         std::bind(Newer, 7, _1)},
        {"Version100", PatternImage(SettingsRecordSize, 100), LoadOutcome::Refused, Record::Defaults, Name::Empty,
         std::bind(Newer, 100, _1)},
        {"Version6Short", PatternImage(SettingsRecordSize - 1, 6), LoadOutcome::LoadedWithError, Record::ShortFileImage,
         Name::Path, LoadError},
        {"Version6Exact", PatternImage(SettingsRecordSize, 6), LoadOutcome::Loaded, Record::FileImage, Name::Path,
         None},
        {"Version6Long", PatternImage(SettingsRecordSize + 1, 6), LoadOutcome::Loaded, Record::FileImage, Name::Path,
         None},
        {"Version5Short", PatternImage(Version5RecordSize - 1, 5), LoadOutcome::Refused, Record::Defaults, Name::Empty,
         LoadError},
        {"Version5Exact", PatternImage(Version5RecordSize, 5), LoadOutcome::Converted, Record::Converted, Name::Path,
         Success},
        {"Version5FullSize", PatternImage(SettingsRecordSize, 5), LoadOutcome::Converted, Record::Converted, Name::Path,
         Success},
        {"Missing", std::nullopt, LoadOutcome::NotFound, Record::Unchanged, Name::Unchanged, NotFound},
    };
}

class LoadFileCases : public ::testing::TestWithParam<LoadCase> {};

TEST_P(LoadFileCases, OutcomeRecordNameAndMessages) {
    const LoadCase& c = GetParam();
    TempDir dir;
    // The doubled separator shows that the path reaches the name and the
    // messages exactly as it was given.
    const std::string path = dir.path().string() + "//" + c.label + ".vnt";
    // A case without content leaves the path empty, which is how Missing comes about; an empty
    // ByteVector does create a file, of zero bytes.
    if (c.content) WriteFile(path, *c.content);

    const SettingsRecord previous = PreviousRecord();
    SettingsRecord current = previous;
    std::string name = PreviousName;
    RecordingMessages messages;

    EXPECT_EQ(LoadFile(current, name, path, messages), c.outcome);
    EXPECT_EQ(messages.messages, c.messages(path));

    switch (c.name) {
    case Name::Unchanged:
        EXPECT_EQ(name, PreviousName);
        break;
    case Name::Path:
        EXPECT_EQ(name, path);
        break;
    case Name::Empty:
        EXPECT_EQ(name, "");
        break;
    }

    const ByteVector after = Bytes(current);
    switch (c.record) {
    case Record::Unchanged:
        EXPECT_EQ(after, Bytes(previous));
        break;
    case Record::Defaults:
        // DefaultsOver has already cleared its time stamp, so only the loaded record needs it done
        // here.
        EXPECT_EQ(WithoutTimeStamp(current), DefaultsOver(previous));
        break;
    case Record::FileImage:
        // Cut to the record's size because Version6Long has one byte more, which the load must
        // leave unread or ignore.
        EXPECT_EQ(after, ByteVector(c.content->begin(), c.content->begin() + SettingsRecordSize));
        break;
    case Record::ShortFileImage: {
        const ByteVector before = Bytes(previous);
        ByteVector expected = *c.content;
        // The file supplies the front and the earlier record the rest. With SettingsRecordSize - 1
        // bytes in the file, exactly one byte, the last, must survive from before the load.
        expected.insert(expected.end(), before.begin() + static_cast<long>(expected.size()), before.end());
        EXPECT_EQ(after, expected);
        break;
    }
    case Record::Converted: {
        EXPECT_EQ(current.FormatVersion.get(), 6);
        // Starts at offset 2 because the version word changes from 5 to 6; the remaining bytes of
        // the version-5 record must come through unchanged.
        EXPECT_EQ(ByteVector(after.begin() + 2, after.begin() + Version5RecordSize),
                  ByteVector(c.content->begin() + 2, c.content->begin() + Version5RecordSize));
        // The origin name is stored as a length byte followed by its characters, and the text
        // below has 31 of them, counting both blanks after "Default".
        EXPECT_EQ(after[OriginNameOffset], 31);
        EXPECT_EQ(current.OriginName.view(), "Default  (Was a Version 5 File)");
        break;
    }
    }
}

// The same file image handed over as bytes gives what loading the file
// gives: the outcome, the messages, the name and the record.
class LoadBytesCases : public ::testing::TestWithParam<LoadCase> {};

// Loads one image both ways from equal starting states and compares the two results with each
// other; LoadFileCases ties the file side to fixed expectations. The bytes call still needs the
// path, for the name and the messages.
TEST_P(LoadBytesCases, BytesAlreadyReadLoadAsTheFileDoes) {
    const LoadCase& c = GetParam();
    TempDir dir;
    const std::string path = dir.path().string() + "//" + c.label + ".vnt";
    // Reads the content without a check, so this suite may only be given cases that have one;
    // LoadCasesWithContent sees to that.
    WriteFile(path, *c.content);

    SettingsRecord fromFile = PreviousRecord(), fromBytes = PreviousRecord();
    std::string fileName = PreviousName, bytesName = PreviousName;
    RecordingMessages fileMessages, bytesMessages;
    EXPECT_EQ(LoadSettingsBytes(fromBytes, bytesName, *c.content, path, bytesMessages),
              LoadFile(fromFile, fileName, path, fileMessages));
    EXPECT_EQ(bytesMessages.messages, fileMessages.messages);
    EXPECT_EQ(bytesName, fileName);
    // A refused image resets both records, one after the other, so their time stamps may differ
    // and are left out.
    EXPECT_EQ(WithoutTimeStamp(fromBytes), WithoutTimeStamp(fromFile));
}

INSTANTIATE_TEST_SUITE_P(Files, LoadFileCases, ::testing::ValuesIn(LoadCases()),
                         [](const auto& info) { return std::string(info.param.label); });

// Every case that has a file has bytes to hand over.
std::vector<LoadCase> LoadCasesWithContent() {
    std::vector<LoadCase> cases = LoadCases();
    std::erase_if(cases, [](const LoadCase& c) { return !c.content; });
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Files, LoadBytesCases, ::testing::ValuesIn(LoadCasesWithContent()),
                         [](const auto& info) { return std::string(info.param.label); });

// Everything a load can change, gathered so that a test can check it after the call.
struct Loaded {
    LoadOutcome outcome;
    SettingsRecord record;
    std::string name;
    RecordingMessages messages;
};

// Starts every load from the same earlier record and name, so tests can compare with a fresh
// PreviousRecord(). The initial outcome is replaced by the result of LoadFile.
Loaded LoadOver(const std::string& path) {
    Loaded l{LoadOutcome::NotFound, PreviousRecord(), PreviousName, {}};
    l.outcome = LoadFile(l.record, l.name, path, l.messages);
    return l;
}

void ExpectNotFoundAndUnchanged(const Loaded& l, const std::string& path) {
    EXPECT_EQ(l.outcome, LoadOutcome::NotFound);
    EXPECT_EQ(l.messages.messages, NotFound(path));
    EXPECT_EQ(l.name, PreviousName);
    // Compares the whole record, time stamp included, so even a reset to the defaults would be
    // noticed.
    EXPECT_EQ(Bytes(l.record), Bytes(PreviousRecord()));
}

TEST(LoadFile, FolderIsNotFound) {
    TempDir dir;
    const std::string path = (dir.path() / "Folder.vnt").string();
    fs::create_directory(path);
    ExpectNotFoundAndUnchanged(LoadOver(path), path);
}

TEST(LoadFile, DeviceIsNotFound) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no /dev/zero";
#else
    // The device exists, opens and yields zero bytes without end. Read as a file it would have
    // version 0 and be refused with the record reset; the expected result is that of a missing
    // file, with nothing changed.
    ExpectNotFoundAndUnchanged(LoadOver("/dev/zero"), "/dev/zero");
#endif
}

TEST(LoadFile, EmptyPathIsNotFound) { ExpectNotFoundAndUnchanged(LoadOver(""), ""); }

TEST(LoadFile, FifoIsNotFoundAndNeverBlocks) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows has no FIFOs (mkfifo)";
#else
    TempDir dir;
    const std::string path = (dir.path() / "Pipe.vnt").string();
    ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);

    // Opening a pipe for reading normally waits for a writer, and none comes here. The load
    // therefore runs on a second thread, so a blocked load shows as a timeout after 10 seconds
    // instead of hanging the test.
    auto loading = std::async(std::launch::async, [&] { return LoadOver(path); });
    if (loading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        // Keep giving the blocked reader a writer until loading ends, then fail.
        do {
            // Without blocking, this open fails at once when no reader is waiting. When one is,
            // opening and closing the write end releases it. The loop has to go on until the load
            // ends, because the future's destructor waits for the thread.
            const int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) close(fd);
        } while (loading.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready);
        FAIL() << "loading a pipe blocked";
    }
    ExpectNotFoundAndUnchanged(loading.get(), path);
#endif
}

TEST(LoadFile, LongPathLoadsAndNameKeeps255Characters) {
    TempDir dir;
    // Adds folders of 60 characters, 61 with the separator, until the path has at least 260. From
    // /tmp/kestrune-files-XXXXXX, 26 characters, four of them give 270.
    fs::path folder = dir.path();
    while (folder.string().size() < 260) folder /= std::string(60, 'd');
    fs::create_directories(folder);
    // Appending an empty name adds the closing separator. In the same example that makes 271, so
    // 25 letters and ".vnt" bring the path to exactly 300.
    std::string path = (folder / "").string();
    path += std::string(300 - path.size() - 4, 'n') + ".vnt";
    ASSERT_EQ(path.size(), 300u);
    const ByteVector image = PatternImage(SettingsRecordSize, 6);
    WriteFile(path, image);

    const Loaded l = LoadOver(path);
    EXPECT_EQ(l.outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(l.messages.messages.empty());
    // The file must be opened by its full path; only the name kept afterwards is cut to its first
    // 255 characters.
    EXPECT_EQ(l.name, path.substr(0, 255));
    EXPECT_EQ(Bytes(l.record), image);
}

TEST(LoadFile, ReadOnlyFileLoads) {
    TempDir dir;
    const std::string path = (dir.path() / "ReadOnly.vnt").string();
    const ByteVector image = PatternImage(SettingsRecordSize, 6);
    WriteFile(path, image);
    // Without further options permissions() replaces the whole mode, so no write right remains,
    // and for an ordinary user an open that asked for one would fail.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    const Loaded l = LoadOver(path);
    EXPECT_EQ(l.outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(l.messages.messages.empty());
    EXPECT_EQ(l.name, path);
    EXPECT_EQ(Bytes(l.record), image);
}

TEST(LoadFile, SameVersion5FileConvertsEveryTime) {
    TempDir dir;
    const std::string path = (dir.path() / "Old.vnt").string();
    const ByteVector image = PatternImage(Version5RecordSize, 5);
    WriteFile(path, image);

    SettingsRecord current = PreviousRecord();
    std::string name;
    RecordingMessages messages;
    EXPECT_EQ(LoadFile(current, name, path, messages), LoadOutcome::Converted);
    const ByteVector first = Bytes(current);
    // The second load goes over the record the first one converted and must give the same bytes.
    // The time stamp needs no masking, since it comes from the file. The sink is not cleared, so
    // it holds both messages.
    EXPECT_EQ(LoadFile(current, name, path, messages), LoadOutcome::Converted);
    EXPECT_EQ(messages.messages,
              (std::vector<Message>{{"information", ConvertedText, 0}, {"information", ConvertedText, 0}}));
    EXPECT_EQ(Bytes(current), first);
    EXPECT_EQ(name, path);
}

TEST(LoadFile, LoadedFilesKeepTheirBytesAndModificationTime) {
    TempDir dir;
    // One image for each way through the loader: loaded whole, converted, loaded short with an
    // error, and refused as too new.
    const std::vector<ByteVector> images = {PatternImage(SettingsRecordSize, 6), PatternImage(Version5RecordSize, 5),
                                            PatternImage(SettingsRecordSize - 1, 6), PatternImage(100, 7)};
    for (std::size_t i = 0; i < images.size(); ++i) {
        const std::string path = (dir.path() / ("File" + std::to_string(i) + ".vnt")).string();
        WriteFile(path, images[i]);
        // Sets the file's time 400 days back, so that a write during a load would move it visibly.
        // The time is then read back, because the file system may store it more coarsely than it
        // was given.
        const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24 * 400);
        fs::last_write_time(path, past);
        const auto before = fs::last_write_time(path);

        LoadOver(path);
        // Loads again, so that the second load meets whatever the first may have left behind.
        LoadOver(path);

        EXPECT_EQ(fs::last_write_time(path), before) << path;
        EXPECT_EQ(testing::ReadFileBytes(path), std::string(images[i].begin(), images[i].end())) << path;
    }
    // Nothing was created beside the files either.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
              static_cast<long>(images.size()));
}

struct VersionCase {
    const char* label;
    std::optional<ByteVector> content;
    std::int16_t version;
};

class ReadFileVersionCases : public ::testing::TestWithParam<VersionCase> {};

// The version is two bytes, low byte first, with a sign: 5, 1 gives 5 + 256 = 261, and 00 80 gives
// -32768. A missing file or one with fewer than two bytes gives 0, the same as a file whose
// version is 0.
TEST_P(ReadFileVersionCases, ReadsSignedLittleEndianWord) {
    TempDir dir;
    const std::string path = (dir.path() / "v.vnt").string();
    if (GetParam().content) WriteFile(path, *GetParam().content);
    EXPECT_EQ(ReadFileVersion(path), GetParam().version);
}

INSTANTIATE_TEST_SUITE_P(
    Files, ReadFileVersionCases,
    ::testing::Values(VersionCase{"Missing", std::nullopt, 0}, VersionCase{"Empty", ByteVector{}, 0},
                      VersionCase{"OneByte", ByteVector{6}, 0}, VersionCase{"Six", ByteVector{6, 0}, 6},
                      VersionCase{"Five", ByteVector{5, 0, 9, 9}, 5}, VersionCase{"HighByte", ByteVector{5, 1}, 261},
                      VersionCase{"MinusOne", ByteVector{0xFF, 0xFF}, -1},
                      VersionCase{"Lowest", ByteVector{0x00, 0x80}, -32768}),
    [](const auto& info) { return std::string(info.param.label); });

// Paths that exist but are no ordinary files also give 0, without an error.
TEST(ReadFileVersion, FolderAndDeviceGiveZero) {
    TempDir dir;
    EXPECT_EQ(ReadFileVersion(dir.path().string()), 0);
#ifndef _WIN32
    EXPECT_EQ(ReadFileVersion("/dev/zero"), 0);
#endif
}

TEST(ReadVersion5File, ReadsTheFirst11458Bytes) {
    TempDir dir;
    const std::string path = (dir.path() / "Old.vnt").string();
    // Twenty bytes more than a version-5 record: the surplus must neither fail the read nor cause
    // a message.
    const ByteVector image = PatternImage(Version5RecordSize + 20, 5);
    WriteFile(path, image);
    Version5Settings read{};
    RecordingMessages messages;
    EXPECT_TRUE(ReadVersion5File(path, read, messages));
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(ByteVector(read.begin(), read.end()), ByteVector(image.begin(), image.begin() + Version5RecordSize));
}

TEST(ReadVersion5File, MissingAndShortFilesReportAndFail) {
    TempDir dir;
    const std::string missing = (dir.path() / "Missing.vnt").string();
    const std::string shortFile = (dir.path() / "Short.vnt").string();
    WriteFile(shortFile, PatternImage(Version5RecordSize - 1, 5));
    Version5Settings read{};
    // One sink serves both calls, so the final comparison also checks the order: the missing file
    // first, then the short one.
    RecordingMessages messages;
    EXPECT_FALSE(ReadVersion5File(missing, read, messages));
    EXPECT_FALSE(ReadVersion5File(shortFile, read, messages));
    EXPECT_EQ(messages.messages, (std::vector<Message>{{"plain", NotFoundText(missing), 0},
                                                       {"information", LoadErrorText(shortFile), 7}}));
}

// The record may be changed only once the whole version-5 file has been read. LoadFile differs
// here: for the same short file it resets the record to the defaults.
TEST(ConvertVersion5, FailureLeavesTheRecordUntouched) {
    TempDir dir;
    const std::string path = (dir.path() / "Short.vnt").string();
    WriteFile(path, PatternImage(Version5RecordSize - 1, 5));
    SettingsRecord current = PreviousRecord();
    RecordingMessages messages;
    EXPECT_FALSE(ConvertVersion5(current, path, messages));
    EXPECT_EQ(Bytes(current), Bytes(PreviousRecord()));
    EXPECT_EQ(messages.messages, LoadError(path));
}

// A file replaced while it loads, again and again, by a version-5 and a
// version-6 file: each load sees one of them whole, so it is converted
// with its message or loaded without one, and never refused in silence (a
// version read from one file and contents from the other did that).
TEST(LoadFile, AFileReplacedWhileLoadingGivesOneOfItsVersions) {
    TempDir dir;
    const fs::path path = dir.path() / "Changing.vnt";
    const fs::path five = dir.path() / "five", six = dir.path() / "six", next = dir.path() / "next";
    WriteFile(five.string(), PatternImage(Version5RecordSize, 5));
    WriteFile(six.string(), PatternImage(SettingsRecordSize, 6));
    // Puts a file at the path before the thread starts, so that the first load finds one.
    fs::copy_file(six, path);

    // Written by this thread while the other reads it, hence atomic.
    std::atomic<bool> stop{false};
    std::thread replacer([&] {
        for (unsigned n = 0; !stop; ++n) {
            std::error_code ignored;
            // The copy goes to a side file that is then renamed over the path. Copying straight to
            // the path would let a load see a half-written file. Errors are ignored because the
            // next round tries again.
            fs::copy_file(n % 2 ? six : five, next, fs::copy_options::overwrite_existing, ignored);
            fs::rename(next, path, ignored);
        }
    });
    // How the loads divide between the two versions depends on timing, so no count is expected for
    // either alone.
    int converted = 0, loaded = 0;
    for (int i = 0; i < 1000; ++i) {
        Loaded l = LoadOver(path.string());
        if (l.outcome == LoadOutcome::Converted) {
            ++converted;
            EXPECT_EQ(l.messages.messages, Success(path.string()));
        } else {
            ++loaded;
            // The checks in this loop are EXPECT, not ASSERT: an early return would destroy the
            // thread before it is joined, and that ends the program.
            EXPECT_EQ(l.outcome, LoadOutcome::Loaded) << "load " << i;
            EXPECT_EQ(l.messages.messages, None(path.string())) << "load " << i;
        }
    }
    // The flag must be set before join(), or the replacer would never finish. Joining also ends
    // its file work before the temporary folder is removed.
    stop = true;
    replacer.join();
    EXPECT_EQ(converted + loaded, 1000);
}

TEST(ConvertSettingsFile, SuccessMessageOnlyAfterAConversion) {
    TempDir dir;
    const std::string v5 = (dir.path() / "Five.vnt").string();
    const std::string v7 = (dir.path() / "Seven.vnt").string();
    WriteFile(v5, PatternImage(Version5RecordSize, 5));
    // Only as long as a version-5 record: the newer version must be reported before the length
    // matters, with the warning alone and no success message.
    WriteFile(v7, PatternImage(Version5RecordSize, 7));
    SettingsRecord current = PreviousRecord();
    RecordingMessages messages;
    EXPECT_TRUE(ConvertSettingsFile(current, v5, messages));
    EXPECT_FALSE(ConvertSettingsFile(current, v7, messages));
    EXPECT_EQ(messages.messages,
              (std::vector<Message>{{"information", ConvertedText, 0}, {"warning", NewerVersionText(7), 45}}));
}

} // namespace
} // namespace kestrune
