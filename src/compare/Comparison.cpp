/*
 * Loads a FILE and an optional base into records the session owns, then points a Comparison at the
 * pair and fills its grid with the differences. Texts to lay under must be given before the files
 * they apply to, because loading a file picks its starting record at that moment. A Comparison
 * borrows the session's storage, so the session must outlive it, and the next load overwrites what
 * it points to.
 */
#include "compare/Comparison.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include "common/MessageSink.h"
#include "report/GenerateChanges.h"

namespace kestrune {

std::vector<const RulesNotes*> Comparison::unreadKeys() const {
    std::vector<const RulesNotes*> notes;
    // Notes count only for rules text; those of the texts laid under come first, matching the
    // order of laying.
    if (file && file->rulesText) {
        if (underNotes) notes.push_back(underNotes);
        notes.push_back(&file->notes);
    }
    if (base && base->rulesText) notes.push_back(&base->notes);
    return notes;
}

std::size_t Comparison::unreadKeyCount() const {
    std::size_t count = 0;
    for (const RulesNotes* notes : unreadKeys()) count += notes->count;
    return count;
}

ComparisonSession::ComparisonSession(MessageSink& messages, InputSources sources)
    : messages_(messages), sources_(sources), defaults_(std::make_unique<SettingsRecord>()),
      compared_(std::make_unique<SettingsRecord>()), file_(std::make_unique<InputFile>()),
      base_(std::make_unique<InputFile>()) {
    // Heap records: a few of them would crowd a small stack.
    SetDefaultSettings(*defaults_);
}

ComparisonSession::~ComparisonSession() = default;

// Returns an empty string on success, otherwise the reason the first failing path stopped the
// loop. Texts before it stay laid and keep their notes, one entry per path in order, so a caller
// can still report them.
std::string ComparisonSession::layUnder(std::span<const std::string> paths) {
    for (const std::string& path : paths) {
        std::string content;
        int error = 0;
        switch (ReadRulesTextInput(path, sources_, content, error)) {
        case RulesTextRead::Read:
            break;
        case RulesTextRead::CannotRead:
            return "cannot read " + path + ": " + std::strerror(error != 0 ? error : EIO);
        case RulesTextRead::TooBig:
            return path + " is larger than 64 MiB, more than any rules text holds";
        case RulesTextRead::NotRulesText:
            return path + " is not a rules text";
        case RulesTextRead::NotCp1252:
            return path + " is UTF-16 text with characters outside code page 1252";
        }
        // A copy, so the plain defaults stay intact for loading a base; it stays null when no text
        // is given.
        if (!underStart_) underStart_ = std::make_unique<SettingsRecord>(*defaults_);
        RulesNotes& notes = underNotes_.emplace_back();
        LayRulesText(*underStart_, RulesSource{path, content}, notes);
        // The count takes in every note though the list is capped: texts with 3 and 2 notes give
        // 5, even if fewer are listed.
        underNotesJoined_.count += notes.count;
        for (const RulesNote& note : notes.listed)
            if (underNotesJoined_.listed.size() < RulesNotes::MaxListedNotes) underNotesJoined_.listed.push_back(note);
    }
    return {};
}

const InputFile& ComparisonSession::loadFile(const std::string& path) {
    LoadInputFile(*file_, path, *defaults_, underStart_ ? *underStart_ : *defaults_, messages_, sources_);
    return *file_;
}

LoadOutcome ComparisonSession::loadBase(const std::string& path) {
    // Nothing is laid under a base: a base is compared as it stands.
    LoadInputFile(*base_, path, *defaults_, *defaults_, messages_, sources_);
    haveBase_ = base_->usable();
    return base_->outcome;
}

void ComparisonSession::prepare(Comparison& result) {
    result.file = file_.get();
    result.underNotes = file_->rulesText ? &underNotesJoined_ : nullptr;
    if (haveBase_) {
        result.base = base_.get();
        result.baseRecord = &base_->record;
    } else {
        result.base = nullptr;
        // These defaults are made from the file's own record, so they are rebuilt for each file.
        MakeDefaultSettings(*compared_, file_->record);
        result.baseRecord = compared_.get();
    }
}

void ComparisonSession::compare(Comparison& result, RelationForm form, MessageSink* messages) {
    prepare(result);
    GenerateChanges(*result.baseRecord, file_->record, result.grid, form, messages);
}

} // namespace kestrune
