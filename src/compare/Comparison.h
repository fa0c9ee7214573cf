// The comparison both faces ask for: which file, against what (the default
// rules or an older file), with which rules texts laid under it. The
// session loads every input once and compares them into a change grid;
// the window and kestrune-report only say what to compare and present
// what comes back.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "compare/InputFile.h"
#include "report/ChangeGrid.h"
#include "report/RelationForm.h"
#include "report/TextReport.h"
#include "rules/RulesTextReader.h"
#include "settings/SettingsRecord.h"

namespace kestrune {

class MessageSink;

// The result of one comparison: the grid of differences and what the
// writers need to name it. It refers to the session's inputs, so it is
// valid until the session loads another file or base.
struct Comparison {
    ChangeGrid grid;
    const InputFile* file = nullptr;
    const InputFile* base = nullptr;            // the older file; null for the defaults
    const RulesNotes* underNotes = nullptr;     // what the rules texts laid under `file` left aside
    const SettingsRecord* baseRecord = nullptr; // what `file` was compared with
    // What the text report's header names when the base is the defaults.
    CompareMode headerMode = CompareMode::Defaults;

    // The file and the base as the user named them; the base is empty for
    // the defaults.
    std::string_view fileName() const noexcept { return file ? std::string_view(file->path) : std::string_view(); }
    std::string_view baseName() const noexcept { return base ? std::string_view(base->path) : std::string_view(); }
    std::string_view description() const noexcept {
        return file ? std::string_view(file->description) : std::string_view();
    }
    // Whether a rules text made either side: such a comparison has a list
    // of unread keys, possibly empty.
    bool involvesRulesText() const noexcept { return (file && file->rulesText) || (base && base->rulesText); }
    // What the reads of rules text left aside, in the order the texts were
    // laid: the texts under the file, the file, the base.
    std::vector<const RulesNotes*> unreadKeys() const;
    // How many keys those reads left aside, listed or not.
    std::size_t unreadKeyCount() const;
};

// Loads the inputs of comparisons and compares them. One session serves a
// window for its lifetime or a command line's whole batch: the defaults
// are built once and the rules texts laid under each file are read once.
class ComparisonSession {
public:
    // Inputs are loaded from `sources`: regular files only for the window,
    // also pipes and devices for the command line.
    explicit ComparisonSession(MessageSink& messages, InputSources sources = InputSources::RegularFiles);
    ~ComparisonSession();
    ComparisonSession(const ComparisonSession&) = delete;
    ComparisonSession& operator=(const ComparisonSession&) = delete;

    // Reads the rules texts `paths` and lays them, in order, over the
    // defaults; every rules-text file loaded later starts from the result
    // (a settings file holds every setting itself and takes none). Returns
    // the first failure as a text ("cannot read NAME: reason", "NAME is not
    // a rules text"), or an empty text when all were laid.
    std::string layUnder(std::span<const std::string> paths);
    // What each of those texts left aside, in the order laid (for their
    // messages), and all of it together (for the reports).
    const std::vector<RulesNotes>& underNotes() const noexcept { return underNotes_; }
    const RulesNotes& allUnderNotes() const noexcept { return underNotesJoined_; }

    // Loads `path` as the file to compare, with the load's messages.
    const InputFile& loadFile(const std::string& path);
    const InputFile& file() const noexcept { return *file_; }

    // Loads `path` as the base. A base that cannot be used is dropped (the
    // defaults are the base again); its outcome is returned either way.
    LoadOutcome loadBase(const std::string& path);
    // Compares with the default rules from now on.
    void useDefaults() noexcept { haveBase_ = false; }
    bool hasBase() const noexcept { return haveBase_; }
    const InputFile& base() const noexcept { return *base_; }

    // Compares the loaded file with the base (or the defaults) into
    // `result.grid`, in `form`. When nothing differs, `messages` (if
    // given) gets the information "There are no changes to display".
    void compare(Comparison& result, RelationForm form, MessageSink* messages);
    // Fills in what `compare` does except the grid: the inputs and the
    // record the file is compared with, for a writer that needs only those
    // (the rules fragment).
    void prepare(Comparison& result);

private:
    MessageSink& messages_;
    InputSources sources_;
    std::unique_ptr<SettingsRecord> defaults_;   // the built-in defaults, built once
    std::unique_ptr<SettingsRecord> underStart_; // the defaults with the texts laid under
    std::unique_ptr<SettingsRecord> compared_;   // the defaults the file is compared with
    std::unique_ptr<InputFile> file_;
    std::unique_ptr<InputFile> base_;
    bool haveBase_ = false;
    std::vector<RulesNotes> underNotes_;
    RulesNotes underNotesJoined_;
};

} // namespace kestrune
