#include "rules/RulesTextReader.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "rules/RulesFormText.h"
#include "rules/RulesKeyTable.h"

namespace kestrune {

namespace {

// A note keeps at most this much of each text, so that a long line named in
// many notes (a huge section header) costs no more than this per note.
constexpr std::size_t MaxNoteTextLength = 200;

// The lines of a text, split at CR, LF or CR LF.
class RulesLines {
public:
    explicit RulesLines(std::string_view text) noexcept
        : text_(text), nextCarriageReturn_(Find('\r')), nextLineFeed_(Find('\n')) {}

    // The next line as it stands, comment and blanks included.
    bool nextRaw(std::string_view& raw) noexcept {
        if (position_ >= text_.size()) return false;
        // The next CR and the next LF are each searched for once and kept
        // until passed, so a text with only one kind of line end stays linear.
        if (nextCarriageReturn_ < position_) nextCarriageReturn_ = Find('\r');
        if (nextLineFeed_ < position_) nextLineFeed_ = Find('\n');
        const std::size_t end = std::min(nextCarriageReturn_, nextLineFeed_);
        raw = text_.substr(position_, end - position_);
        position_ = end + 1;
        if (end < text_.size() && text_[end] == '\r' && position_ < text_.size() && text_[position_] == '\n')
            ++position_;
        ++number_;
        return true;
    }
    // The next line without its comment and blanks.
    bool next(std::string_view& line) noexcept {
        if (!nextRaw(line)) return false;
        line = WithoutComment(line);
        return true;
    }
    std::size_t number() const noexcept { return number_; }

    static std::string_view WithoutComment(std::string_view raw) noexcept {
        const void* semicolon = std::memchr(raw.data(), ';', raw.size());
        if (semicolon) raw = raw.substr(0, static_cast<std::size_t>(static_cast<const char*>(semicolon) - raw.data()));
        return TrimRulesBlanks(raw);
    }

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

// Values filed under a space and a name, the name compared without regard
// to case, in flat arrays: the names are views of the key table's own
// texts, and each name's values lie together in the order they were added.
// Built once per process, so a short run pays for a few hundred names and
// no allocation per name.
template <class Value>
class FoldedNameTable {
public:
    void reserve(std::size_t count) {
        pending_.reserve(count);
        entries_.reserve(count);
    }
    void add(std::uint32_t space, std::string_view name, const Value& value) {
        pending_.push_back({space, name, value});
    }

    // Files what was added; add() may not be called after.
    void build() {
        std::size_t slotCount = 16;
        while (slotCount < 2 * pending_.size()) slotCount *= 2;
        slots_.assign(slotCount, Empty);
        std::vector<std::uint32_t> entryOf(pending_.size());
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            const Pending& p = pending_[i];
            const std::uint32_t hash = Hash(p.space, p.name);
            std::size_t slot = hash & (slots_.size() - 1);
            while (slots_[slot] != Empty && !Matches(entries_[slots_[slot]], p.space, hash, p.name))
                slot = (slot + 1) & (slots_.size() - 1);
            if (slots_[slot] == Empty) {
                slots_[slot] = static_cast<std::uint32_t>(entries_.size());
                entries_.push_back({p.name, p.space, hash, 0, 0});
            }
            entryOf[i] = slots_[slot];
            ++entries_[slots_[slot]].count;
        }
        std::uint32_t first = 0;
        for (Entry& entry : entries_) {
            entry.first = first;
            first += entry.count;
            entry.count = 0;
        }
        values_.resize(pending_.size());
        for (std::size_t i = 0; i < pending_.size(); ++i) {
            Entry& entry = entries_[entryOf[i]];
            values_[entry.first + entry.count++] = pending_[i].value;
        }
        pending_ = {};
    }

    std::span<const Value> find(std::uint32_t space, std::string_view name) const noexcept {
        if (slots_.empty()) return {};
        const std::uint32_t hash = Hash(space, name);
        for (std::size_t slot = hash & (slots_.size() - 1); slots_[slot] != Empty;
             slot = (slot + 1) & (slots_.size() - 1)) {
            const Entry& entry = entries_[slots_[slot]];
            if (Matches(entry, space, hash, name)) return {values_.data() + entry.first, entry.count};
        }
        return {};
    }

private:
    static constexpr std::uint32_t Empty = 0xFFFFFFFF;

    struct Entry {
        std::string_view name;
        std::uint32_t space;
        std::uint32_t hash;
        std::uint32_t first; // in values_
        std::uint32_t count;
    };
    struct Pending {
        std::uint32_t space;
        std::string_view name;
        Value value;
    };

    // FNV-1a over the space and the name with bit 5 of each byte set: a
    // letter hashes as its small letter (a few other bytes hash alike too,
    // which the comparison then tells apart).
    static std::uint32_t Hash(std::uint32_t space, std::string_view name) noexcept {
        std::uint32_t hash = (2166136261u ^ space) * 16777619u;
        for (char c : name) hash = (hash ^ (static_cast<unsigned char>(c) | 0x20u)) * 16777619u;
        return hash;
    }
    static bool Matches(const Entry& entry, std::uint32_t space, std::uint32_t hash, std::string_view name) noexcept {
        return entry.hash == hash && entry.space == space && EqualIgnoringCase(entry.name, name);
    }

    std::vector<Entry> entries_;
    std::vector<std::uint32_t> slots_; // index into entries_, or Empty
    std::vector<Value> values_;
    std::vector<Pending> pending_;
};

// Where a section's keys go: a group of the table's keys (the keys of one
// fixed section, or of one kind of element) and the element, or for the
// Powerups section, whose keys are the powerups' ids, no group.
struct SectionTarget {
    std::uint32_t group;
    int element;
};
constexpr std::uint32_t PowerupGroup = 0xFFFFFFFF;

// Sections and keys of the table, looked up by name without regard to case.
struct RulesIndex {
    FoldedNameTable<SectionTarget> sections; // all in space 0
    FoldedNameTable<int> keys;               // the space is the key's group; the values are table rows
    std::vector<int> powerupRows;

    RulesIndex() {
        const auto table = RulesKeyTable();
        // A group per kind of element (its RulesElements value), then one
        // per fixed section, in the order of first use.
        constexpr std::uint32_t FirstFixedGroup = 16;
        std::vector<std::string_view> fixedSections;
        std::uint32_t elementGroups = 0; // a bit per kind of element with keys
        keys.reserve(2 * table.size());  // a key and a misspelt one per row at most
        for (std::size_t i = 0; i < table.size(); ++i) {
            const RulesKeyRow& row = table[i];
            if (row.keyClass == RulesKeyClass::None || row.form == RulesForm::None) continue;
            const int rowNumber = static_cast<int>(i);
            if (row.key.empty()) { // the Powerups: the key is the powerup's id
                powerupRows.push_back(rowNumber);
                continue;
            }
            std::uint32_t group = 0;
            if (row.section.empty()) {
                group = static_cast<std::uint32_t>(row.access.elements);
                elementGroups |= 1u << group;
            } else {
                const auto known = std::find_if(fixedSections.begin(), fixedSections.end(), [&](std::string_view name) {
                    return EqualIgnoringCase(name, row.section);
                });
                group = FirstFixedGroup + static_cast<std::uint32_t>(known - fixedSections.begin());
                if (known == fixedSections.end()) fixedSections.push_back(row.section);
            }
            keys.add(group, row.key, rowNumber);
            if (!row.alternateKey.empty()) keys.add(group, row.alternateKey, rowNumber);
        }
        std::size_t sectionCount = fixedSections.size() + 1;
        for (std::uint32_t group = 0; group < FirstFixedGroup; ++group)
            if (elementGroups & (1u << group))
                sectionCount += RulesElementIds(static_cast<RulesElements>(group)).size();
        sections.reserve(sectionCount);
        for (std::size_t f = 0; f < fixedSections.size(); ++f)
            sections.add(0, fixedSections[f], {FirstFixedGroup + static_cast<std::uint32_t>(f), 0});
        for (std::uint32_t group = 0; group < FirstFixedGroup; ++group) {
            if (!(elementGroups & (1u << group))) continue;
            const auto ids = RulesElementIds(static_cast<RulesElements>(group));
            for (std::size_t e = 0; e < ids.size(); ++e) sections.add(0, ids[e], {group, static_cast<int>(e)});
        }
        sections.add(0, "Powerups", {PowerupGroup, 0});
        sections.build();
        keys.build();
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
    Layer(SettingsRecord& record, const RulesSource& source, RulesNotes& notes, std::optional<std::string>* mapName)
        : record_(record), source_(source), notes_(notes), index_(Index()), mapName_(mapName) {}

    void run() {
        RulesLines lines(source_.text);
        std::string_view line;
        std::span<const SectionTarget> targets;
        bool inSection = false;
        bool inBasic = false; // in a [Basic] section, with a map name wanted
        if (mapName_) mapName_->reset();
        while (lines.next(line)) {
            if (line.empty()) continue;
            line_ = lines.number();
            if (line.front() == '[') {
                section_ = SectionName(line);
                inSection = true;
                inBasic = mapName_ && EqualIgnoringCase(section_, "Basic");
                targets = index_.sections.find(0, section_);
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
            if (inBasic && EqualIgnoringCase(key, "Name")) *mapName_ = std::string(value);
            bool taken = false;
            for (const SectionTarget& target : targets) taken = take(target, key, value) || taken;
            if (!taken) note(RulesNoteKind::UntakenKey, key, value);
        }
    }

private:
    bool take(const SectionTarget& target, std::string_view key, std::string_view value) {
        if (target.group == PowerupGroup) {
            const int element = PowerupElement(key);
            if (element < 0) return false;
            apply(index_.powerupRows, element, key, value);
            return true;
        }
        const std::span<const int> rows = index_.keys.find(target.group, key);
        if (rows.empty()) return false;
        apply(rows, target.element, key, value);
        return true;
    }

    // `rows`: the table rows a key feeds, the whole value or the items of a list.
    void apply(std::span<const int> rows, int element, std::string_view key, std::string_view value) {
        const auto table = RulesKeyTable();
        int lastItem = -1;
        for (int rowNumber : rows) lastItem = std::max(lastItem, table[static_cast<std::size_t>(rowNumber)].item);
        if (lastItem < 0) {
            for (int rowNumber : rows) store(table[static_cast<std::size_t>(rowNumber)], element, key, value);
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
            if (itemCount > lastItem || itemCount >= MaxItems) {
                extra = true;
                break;
            }
            items[static_cast<std::size_t>(itemCount++)] = TrimRulesBlanks(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        for (int rowNumber : rows) {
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
    std::optional<std::string>* mapName_;
    std::string_view section_;
    std::size_t line_ = 0;
};

} // namespace

void LayRulesText(SettingsRecord& record, const RulesSource& source, RulesNotes& notes,
                  std::optional<std::string>* mapName) {
    Layer(record, source, notes, mapName).run();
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
    std::string_view raw;
    bool inBasic = false;
    std::optional<std::string> name;
    // Only section headers and the lines of [Basic] are looked at closely:
    // a comment cannot come before a line's "[", so the first character
    // that is not a blank tells a header.
    while (lines.nextRaw(raw)) {
        std::size_t first = 0;
        while (first < raw.size() && IsRulesBlank(raw[first])) ++first;
        if (first == raw.size() || (!inBasic && raw[first] != '[')) continue;
        const std::string_view line = RulesLines::WithoutComment(raw);
        if (line.empty()) continue;
        if (line.front() == '[') {
            inBasic = EqualIgnoringCase(SectionName(line), "Basic");
            continue;
        }
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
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
