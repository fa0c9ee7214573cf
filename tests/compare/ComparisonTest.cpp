// The comparison session: one loader for settings files and rules texts,
// the base, the rules texts laid under a file, and what a comparison hands
// back to the window and kestrune-report.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "RecordBuilder.h"
#include "compare/Comparison.h"
#include "compare/InputFile.h"

namespace kestrune {
namespace {

using testing::Bytes;
using testing::DefaultRecord;
using testing::RecordingMessages;
using testing::SetField;
using testing::SetText;

class ComparisonTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kestrune-compare-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string path(const std::string& name) const { return (dir_ / name).string(); }
    std::string writeText(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
        return path(name);
    }
    std::string writeRecord(const std::string& name, const SettingsRecord& record) const {
        testing::WriteFile(path(name), Bytes(record));
        return path(name);
    }

    std::filesystem::path dir_;
};

SettingsRecord TanksRecord() {
    SettingsRecord r = DefaultRecord();
    SetText(r, "Header", 0, "FileDescription", "Bigger tanks");
    SetField(r, "Vehicles", 3, "Strength", 900);
    return r;
}

TEST_F(ComparisonTest, LoadsEachKindOfInputWithItsDescription) {
    struct Case {
        const char* name;
        std::string content;
        LoadOutcome outcome;
        bool rulesText;
        const char* description;
    };
    const std::string record(reinterpret_cast<const char*>(Bytes(TanksRecord()).data()), SettingsRecordSize);
    const std::vector<Case> cases = {
        {"tanks.vnt", record, LoadOutcome::Loaded, false, "Bigger tanks"},
        // Named as a rules text, read as one whatever it holds.
        {"map.mpr", "[Basic]\nName=Island Wars\n[3TNK]\nStrength=900\n", LoadOutcome::Loaded, true, "Island Wars"},
        // Not named as one, but it is not a settings file and starts with a section.
        {"rules.txt", "; my rules\n\n[3TNK]\nStrength=900\n", LoadOutcome::Loaded, true, ""},
        // A settings file cut short: what it holds is loaded, with an error.
        {"short.vnt", record.substr(0, 300), LoadOutcome::LoadedWithError, false, "Bigger tanks"},
        {"old.vnt", std::string("\x04\x00", 2) + std::string(100, 'x'), LoadOutcome::Refused, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingMessages messages;
        InputFile input;
        const SettingsRecord start = DefaultRecord();
        LoadInputFile(input, writeText(c.name, c.content), start, start, messages);
        EXPECT_EQ(input.outcome, c.outcome);
        EXPECT_EQ(input.rulesText, c.rulesText);
        EXPECT_EQ(input.description, c.description);
        EXPECT_EQ(input.path, path(c.name));
        if (c.outcome == LoadOutcome::Loaded) {
            EXPECT_TRUE(messages.messages.empty());
            EXPECT_EQ(testing::GetField(input.record, "Vehicles", 3, "Strength"), 900);
        } else {
            EXPECT_EQ(messages.messages.size(), 1u);
        }
    }
}

TEST_F(ComparisonTest, MissingFilesAndFoldersAreNotFoundWithTheLoadersMessage) {
    std::filesystem::create_directories(path("folder.vnt"));
    for (const std::string name : {"missing.vnt", "folder.vnt", "missing.ini"}) {
        SCOPED_TRACE(name);
        RecordingMessages messages;
        InputFile input;
        const SettingsRecord start = DefaultRecord();
        LoadInputFile(input, path(name), start, start, messages);
        EXPECT_EQ(input.outcome, LoadOutcome::NotFound);
        EXPECT_FALSE(input.usable());
        ASSERT_EQ(messages.messages.size(), 1u);
        EXPECT_EQ(messages.messages[0].text, "The file \"" + path(name) + "\" was not found.");
    }
}

TEST_F(ComparisonTest, ASettingsFileIsReadOnlyAsFarAsItsRecord) {
    // A settings record followed by a large tail (a sparse file, so the
    // test costs no disk): the tail is never read, so the file loads as a
    // whole record, not as a short one.
    const std::string file = writeRecord("long.vnt", TanksRecord());
    std::filesystem::resize_file(file, std::uintmax_t{1} << 30);
    RecordingMessages messages;
    InputFile input;
    const SettingsRecord start = DefaultRecord();
    LoadInputFile(input, file, start, start, messages);
    EXPECT_EQ(input.outcome, LoadOutcome::Loaded);
    EXPECT_TRUE(messages.messages.empty());
    EXPECT_EQ(testing::GetField(input.record, "Vehicles", 3, "Strength"), 900);
}

TEST_F(ComparisonTest, ARulesTextLargerThanTheCapIsRefusedWithAMessage) {
    const std::string file = writeText("huge.ini", "[3TNK]\nStrength=900\n");
    std::filesystem::resize_file(file, MaxRulesTextSize + 1);
    RecordingMessages messages;
    InputFile input;
    const SettingsRecord start = DefaultRecord();
    LoadInputFile(input, file, start, start, messages);
    EXPECT_EQ(input.outcome, LoadOutcome::Refused);
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text,
              "The file \"" + file + "\" is larger than 64 MiB, more than any rules text holds; it was not read.");

    // Exactly at the cap it is read.
    std::filesystem::resize_file(file, MaxRulesTextSize);
    LoadInputFile(input, file, start, start, messages);
    EXPECT_EQ(input.outcome, LoadOutcome::Loaded);
}

TEST_F(ComparisonTest, ComparesWithTheDefaultsOrABaseAndTellsWhatWasCompared) {
    RecordingMessages messages;
    ComparisonSession session(messages);
    const std::string tanks = writeRecord("tanks.vnt", TanksRecord());
    ASSERT_TRUE(session.loadFile(tanks).usable());

    Comparison comparison;
    session.compare(comparison, RelationForm::Words, &messages);
    EXPECT_EQ(comparison.fileName(), tanks);
    EXPECT_EQ(comparison.baseName(), "");
    EXPECT_EQ(comparison.description(), "Bigger tanks");
    EXPECT_EQ(comparison.base, nullptr);
    EXPECT_EQ(comparison.grid.changeRowCount(), 3); // category, object, value
    EXPECT_FALSE(comparison.involvesRulesText());

    // Against itself nothing differs, and the sink hears so.
    EXPECT_EQ(session.loadBase(tanks), LoadOutcome::Loaded);
    ASSERT_TRUE(session.hasBase());
    session.compare(comparison, RelationForm::Arrows, &messages);
    EXPECT_EQ(comparison.baseName(), tanks);
    EXPECT_EQ(comparison.grid.changeRowCount(), 0);
    ASSERT_FALSE(messages.messages.empty());
    EXPECT_EQ(messages.messages.back().text, "There are no changes to display");

    // A base that cannot be loaded leaves the defaults as the base.
    EXPECT_EQ(session.loadBase(path("gone.vnt")), LoadOutcome::NotFound);
    EXPECT_FALSE(session.hasBase());
    session.compare(comparison, RelationForm::Words, nullptr);
    EXPECT_EQ(comparison.grid.changeRowCount(), 3);

    session.loadBase(tanks);
    session.useDefaults();
    session.compare(comparison, RelationForm::Words, nullptr);
    EXPECT_EQ(comparison.base, nullptr);
    EXPECT_EQ(comparison.grid.changeRowCount(), 3);
}

TEST_F(ComparisonTest, TextsLaidUnderARulesTextButNotUnderASettingsFile) {
    RecordingMessages messages;
    ComparisonSession session(messages);
    const std::string mod = writeText("mod.ini", "[3TNK]\nStrength=900\nBogus=1\n");
    const std::vector<std::string> under{mod};
    ASSERT_EQ(session.layUnder(under), "");
    ASSERT_EQ(session.underNotes().size(), 1u);
    EXPECT_EQ(session.underNotes()[0].count, 1u);

    // The map changes nothing of its own: laid over the mod, it equals the mod.
    session.loadFile(writeText("map.mpr", "[ThemeControl]\nintro=yes\n"));
    Comparison comparison;
    session.compare(comparison, RelationForm::Words, nullptr);
    EXPECT_EQ(comparison.grid.changeRowCount(), 3); // the mod's Strength, against the defaults
    ASSERT_TRUE(comparison.involvesRulesText());
    const std::vector<const RulesNotes*> unread = comparison.unreadKeys();
    ASSERT_EQ(unread.size(), 2u); // the text under, then the map
    EXPECT_EQ(unread[0]->listed.at(0).key, "Bogus");
    EXPECT_EQ(unread[1]->listed.at(0).key, "intro");
    EXPECT_EQ(comparison.unreadKeyCount(), 2u);

    // A settings file holds every setting: nothing is laid under it.
    session.loadFile(writeRecord("plain.vnt", DefaultRecord()));
    session.compare(comparison, RelationForm::Words, nullptr);
    EXPECT_EQ(comparison.grid.changeRowCount(), 0);
    EXPECT_TRUE(comparison.unreadKeys().empty());
}

TEST_F(ComparisonTest, TextsThatCannotBeLaidUnderSayWhy) {
    const std::string settings = writeRecord("plain.vnt", DefaultRecord());
    struct Case {
        std::string path;
        std::string failure;
    };
    const std::vector<Case> cases = {
        {path("none.ini"), "cannot read " + path("none.ini") + ": No such file or directory"},
        {settings, settings + " is not a rules text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        RecordingMessages messages;
        ComparisonSession session(messages);
        const std::vector<std::string> under{c.path};
        EXPECT_EQ(session.layUnder(under), c.failure);
    }
}

} // namespace
} // namespace kestrune
