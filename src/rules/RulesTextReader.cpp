#include "rules/RulesTextReader.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <deque>
#include <string>
#include <unordered_map>

#include "rules/RulesFormText.h"
#include "rules/RulesKeyTable.h"

namespace kestrune {

namespace {

// A note keeps at most this much of each text, so that a long line named in
// many notes (a huge section header) costs no more than this per note.
constexpr std::size_t MaxNoteTextLength = 200;

// The lines of a text, split at CR, LF or CR LF, each without its comment
// and blanks.
class RulesLines {
public:
    explicit RulesLines(std::string_view text) noexcept
        : text_(text), nextCarriageReturn_(Find('\r')), nextLineFeed_(Find('\n')) {}

    bool next(std::string_view& line) noexcept {
        if (position_ >= text_.size()) return false;
        // The next CR and the next LF are each searched for once and kept
        // until passed, so a text with only one kind of line end stays linear.
        if (nextCarriageReturn_ < position_) nextCarriageReturn_ = Find('\r');
        if (nextLineFeed_ < position_) nextLineFeed_ = Find('\n');
        const std::size_t end = std::min(nextCarriageReturn_, nextLineFeed_);
        std::string_view raw;
        if (end == text_.size()) {
            raw = text_.substr(position_);
            position_ = text_.size();
        } else {
            raw = text_.substr(position_, end - position_);
            position_ = end + 1;
            if (text_[end] == '\r' && position_ < text_.size() && text_[position_] == '\n') ++position_;
        }
        ++number_;
        line = TrimRulesBlanks(raw.substr(0, raw.find(';')));
        return true;
    }
    std::size_t number() const noexcept { return number_; }

private:
    std::size_t Find(char c) const noexcept {
        if (position_ >= text_.size()) return text_.size();
        const void* found = std::memchr(text_.data() + position_, c, text_.size() - position_);
        return found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
    }

    std::string_view text_;
    std::size_t position_ = 0;
    std::size_t number_ = 0;
    std::size_t nextCarriageReturn_ = 0;
    std::size_t nextLineFeed_ = 0;
};

// The name of a section header line "[name]"; text after "]" is ignored, a
// missing "]" ends the name at the line's end.
std::string_view SectionName(std::string_view line) noexcept {
    line.remove_prefix(1);
    return TrimRulesBlanks(line.substr(0, line.find(']')));
}

std::string LowerCase(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

struct KeyRows {
    std::vector<int> rows; // table rows, whole value or the items of a list
    int lastItem = -1;
};
using KeyIndex = std::unordered_map<std::string, KeyRows>;

struct SectionTarget {
    const KeyIndex* keys; // nullptr for the Powerups section
    int element;
};

// Sections and keys of the table, looked up by their lower-case names.
struct RulesIndex {
    std::unordered_map<std::string, std::vector<SectionTarget>> sections;
    std::deque<KeyIndex> storage;
    KeyRows powerupRows;

    RulesIndex() {
        const auto table = RulesKeyTable();
        std::unordered_map<std::string, KeyIndex*> fixedSections;
        std::unordered_map<int, KeyIndex*> elementSections;
        auto add = [](KeyIndex& index, std::string_view key, int row, int item) {
            KeyRows& entry = index[LowerCase(key)];
            entry.rows.push_back(row);
            if (item > entry.lastItem) entry.lastItem = item;
        };
        for (std::size_t i = 0; i < table.size(); ++i) {
            const RulesKeyRow& row = table[i];
            if (row.keyClass == RulesKeyClass::None || row.form == RulesForm::None) continue;
            const int rowNumber = static_cast<int>(i);
            if (row.key.empty()) { // the Powerups: the key is the powerup's id
                powerupRows.rows.push_back(rowNumber);
                if (row.item > powerupRows.lastItem) powerupRows.lastItem = row.item;
                continue;
            }
            KeyIndex*& index = row.section.empty() ? elementSections[static_cast<int>(row.access.elements)]
                                                   : fixedSections[LowerCase(row.section)];
            if (!index) index = &storage.emplace_back();
            add(*index, row.key, rowNumber, row.item);
            if (!row.alternateKey.empty()) add(*index, row.alternateKey, rowNumber, row.item);
        }
        for (const auto& [name, index] : fixedSections) sections[name].push_back({index, 0});
        for (const auto& [elements, index] : elementSections) {
            const auto ids = RulesElementIds(static_cast<RulesElements>(elements));
            for (std::size_t e = 0; e < ids.size(); ++e)
                sections[LowerCase(ids[e])].push_back({index, static_cast<int>(e)});
        }
        sections["powerups"].push_back({nullptr, 0});
    }
};

const RulesIndex& Index() {
    static const RulesIndex index;
    return index;
}

int PowerupElement(std::string_view key) noexcept {
    const auto ids = RulesElementIds(RulesElements::Powerups);
    for (std::size_t i = 0; i < ids.size(); ++i)
        if (EqualIgnoringCase(ids[i], key)) return static_cast<int>(i);
    return -1;
}

bool IsOrNone(RulesForm form) noexcept { return form == RulesForm::WeaponOrNone || form == RulesForm::StructureOrNone; }

class Layer {
public:
    Layer(SettingsRecord& record, const RulesSource& source, RulesNotes& notes)
        : record_(record), source_(source), notes_(notes), index_(Index()) {}

    void run() {
        RulesLines lines(source_.text);
        std::string_view line;
        const std::vector<SectionTarget>* targets = nullptr;
        std::string lowerSection;
        bool inSection = false;
        while (lines.next(line)) {
            if (line.empty()) continue;
            line_ = lines.number();
            if (line.front() == '[') {
                section_ = SectionName(line);
                inSection = true;
                lowerSection = LowerCase(section_);
                const auto found = index_.sections.find(lowerSection);
                targets = found == index_.sections.end() ? nullptr : &found->second;
                continue;
            }
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos) {
                note(RulesNoteKind::StrayLine, {}, line);
                continue;
            }
            const std::string_view key = TrimRulesBlanks(line.substr(0, equals));
            const std::string_view value = TrimRulesBlanks(line.substr(equals + 1));
            if (!inSection) {
                note(RulesNoteKind::KeyOutsideSection, key, value);
                continue;
            }
            bool taken = false;
            if (targets)
                for (const SectionTarget& target : *targets) taken = take(target, key, value) || taken;
            if (!taken) note(RulesNoteKind::UntakenKey, key, value);
        }
    }

private:
    bool take(const SectionTarget& target, std::string_view key, std::string_view value) {
        if (!target.keys) {
            const int element = PowerupElement(key);
            if (element < 0) return false;
            apply(index_.powerupRows, element, key, value);
            return true;
        }
        lowerKey_.assign(key);
        for (char& c : lowerKey_)
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        const auto found = target.keys->find(lowerKey_);
        if (found == target.keys->end()) return false;
        apply(found->second, target.element, key, value);
        return true;
    }

    void apply(const KeyRows& keyRows, int element, std::string_view key, std::string_view value) {
        const auto table = RulesKeyTable();
        if (keyRows.lastItem < 0) {
            for (int rowNumber : keyRows.rows) store(table[static_cast<std::size_t>(rowNumber)], element, key, value);
            return;
        }
        // Only the items the table knows are split off, plus whether more follow.
        constexpr int MaxItems = 8;
        std::array<std::string_view, MaxItems> items{};
        int itemCount = 0;
        bool extra = false;
        std::string_view rest = value;
        while (true) {
            const std::size_t comma = rest.find(',');
            if (itemCount > keyRows.lastItem || itemCount >= MaxItems) {
                extra = true;
                break;
            }
            items[static_cast<std::size_t>(itemCount++)] = TrimRulesBlanks(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        for (int rowNumber : keyRows.rows) {
            const RulesKeyRow& row = table[static_cast<std::size_t>(rowNumber)];
            if (row.item < itemCount) {
                store(row, element, key, items[static_cast<std::size_t>(row.item)]);
            } else if (IsOrNone(row.form)) {
                // A list names the whole set: an item left out is none.
                store(row, element, key, {});
            }
            // Any other item left out keeps its field as it was.
        }
        if (extra) note(RulesNoteKind::ExtraListItems, key, value);
    }

    void store(const RulesKeyRow& row, int element, std::string_view key, std::string_view text) {
        const FormReading reading = ReadFormText(row.form, text, row.access);
        switch (reading.outcome) {
        case FormReadOutcome::Taken:
            row.access.set(record_, element, reading.value);
            break;
        case FormReadOutcome::Absent:
            break;
        case FormReadOutcome::Unreadable:
            note(RulesNoteKind::UnreadableValue, key, text);
            break;
        case FormReadOutcome::DoesNotFit:
            note(RulesNoteKind::ValueDoesNotFit, key, text);
            break;
        }
    }

    void note(RulesNoteKind kind, std::string_view key, std::string_view value) {
        ++notes_.count;
        if (notes_.listed.size() >= RulesNotes::MaxListedNotes) return;
        RulesNote& n = notes_.listed.emplace_back();
        n.source.assign(source_.name.substr(0, MaxNoteTextLength));
        n.section.assign(section_.substr(0, MaxNoteTextLength));
        n.key.assign(key.substr(0, MaxNoteTextLength));
        n.value.assign(value.substr(0, MaxNoteTextLength));
        n.line = line_;
        n.kind = kind;
    }

    SettingsRecord& record_;
    const RulesSource& source_;
    RulesNotes& notes_;
    const RulesIndex& index_;
    std::string_view section_;
    std::string lowerKey_;
    std::size_t line_ = 0;
};

} // namespace

void LayRulesText(SettingsRecord& record, const RulesSource& source, RulesNotes& notes) {
    Layer(record, source, notes).run();
}

RulesReadResult ReadRulesTexts(const SettingsRecord& base, std::span<const RulesSource> sources) {
    RulesReadResult result{base, {}};
    for (const RulesSource& source : sources) LayRulesText(result.record, source, result.notes);
    return result;
}

bool LooksLikeRulesText(std::string_view bytes) noexcept {
    RulesLines lines(bytes);
    std::string_view line;
    // RulesLines drops comments, so a comment line reads as empty.
    while (lines.next(line))
        if (!line.empty()) return line.front() == '[';
    return false;
}

std::optional<std::string> FindMapName(std::string_view text) {
    RulesLines lines(text);
    std::string_view line;
    bool inBasic = false;
    std::optional<std::string> name;
    while (lines.next(line)) {
        if (line.empty()) continue;
        if (line.front() == '[') {
            inBasic = EqualIgnoringCase(SectionName(line), "Basic");
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inBasic || equals == std::string_view::npos) continue;
        if (EqualIgnoringCase(TrimRulesBlanks(line.substr(0, equals)), "Name"))
            name = std::string(TrimRulesBlanks(line.substr(equals + 1)));
    }
    return name;
}

std::string_view RulesNoteKindText(RulesNoteKind kind) noexcept {
    switch (kind) {
    case RulesNoteKind::UntakenKey:
        return "no field takes this key";
    case RulesNoteKind::UnreadableValue:
        return "value cannot be read";
    case RulesNoteKind::ValueDoesNotFit:
        return "value does not fit the field";
    case RulesNoteKind::ExtraListItems:
        return "more list items than fields";
    case RulesNoteKind::KeyOutsideSection:
        return "key before any section";
    case RulesNoteKind::StrayLine:
        return "neither a section nor a key";
    }
    return "";
}

} // namespace kestrune
