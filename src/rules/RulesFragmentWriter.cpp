/*
 * Compares a record with a base and turns each differing key into a line of rules text, or into
 * comment lines when the text could not give the stored bytes back. Rows of the key table are
 * first joined into groups, one per key, and the groups are then walked category by category and
 * element by element. A group is written whole or not at all: its items are turned into text and
 * read back through a scratch copy before anything is appended. Keys and failures gather in
 * separate members during the walk, so that the failures can be put on top at the end.
 */
#include "rules/RulesFragmentWriter.h"

#include <charconv>
#include <cstring>

#include "rules/RulesKeyTable.h"

namespace kestrune {

namespace {

constexpr std::string_view LineEnd = "\r\n";

// The rows of one key: a whole value, or the items of one comma list.
struct KeyGroup {
    std::size_t first;
    std::size_t count;
};

// Joins a row to the group before it only when that group starts with item 0 of the same block and
// key, so the rows of a list must stand together in the table. The five Versus rows (items 0 to 4)
// become one group with count 5, while the Prerequisite lists of Structures and Vehicles stay
// apart by their block.
std::vector<KeyGroup> GroupKeys() {
    const auto table = RulesKeyTable();
    std::vector<KeyGroup> groups;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const RulesKeyRow& row = table[i];
        if (row.item > 0 && !groups.empty()) {
            const RulesKeyRow& first = table[groups.back().first];
            if (first.block == row.block && first.key == row.key && first.item == 0) {
                ++groups.back().count;
                continue;
            }
        }
        groups.push_back({i, 1});
    }
    return groups;
}

const std::vector<KeyGroup>& KeyGroups() {
    static const std::vector<KeyGroup> groups = GroupKeys();
    return groups;
}

// Compares stored bytes and not values, so 0 and -0 count as different and two NaNs with the same
// bits as equal. Of a text only the characters in its view count, whatever else the field's bytes
// hold.
bool Differs(const RulesKeyRow& row, const SettingsRecord& a, const SettingsRecord& b, int element) noexcept {
    if (row.access.kind == FieldKind::Text) return row.access.get(a, element).text != row.access.get(b, element).text;
    const std::size_t offset = row.access.offset(element);
    return std::memcmp(RecordBytes(a) + offset, RecordBytes(b) + offset, row.access.size) != 0;
}

// Whether `text`, read in the row's form, stores exactly what `record` holds.
bool ReadsBack(const RulesKeyRow& row, const SettingsRecord& record, int element, std::string_view text,
               SettingsRecord& scratch) noexcept {
    const FormReading reading = ReadFormText(row.form, text, row.access);
    if (reading.outcome != FormReadOutcome::Taken) return false;
    const std::size_t offset = row.access.offset(element);
    // `scratch` equals `record` on entry, and the copy below puts the field's bytes back, so the
    // next row again starts from an exact copy. Returning before that copy would leave a foreign
    // value behind for later checks.
    row.access.set(scratch, element, reading.value);
    const bool same = !Differs(row, scratch, record, element);
    std::memcpy(RecordBytes(scratch) + offset, RecordBytes(record) + offset, row.access.size);
    return same;
}

std::string ValueText(const RulesKeyRow& row, const SettingsRecord& record, int element) {
    const FieldValue value = row.access.get(record, element);
    char buffer[64];
    switch (value.kind) {
    case FieldKind::Integer: {
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.integer).ptr;
        return {buffer, end};
    }
    case FieldKind::Real: {
        // Only a NaN is unequal to itself. It gets a fixed spelling here because to_chars may add
        // a sign or more to it.
        if (value.real != value.real) return "nan";
        const auto end = std::to_chars(buffer, buffer + sizeof buffer, value.real).ptr;
        return {buffer, end};
    }
    case FieldKind::Text: {
        std::string text = "\"";
        for (char c : value.text) {
            const auto byte = static_cast<unsigned char>(c);
            if (byte < 0x20 || c == '"' || c == '\\') {
                constexpr char Hex[] = "0123456789ABCDEF";
                text += "\\x";
                text += Hex[byte >> 4];
                text += Hex[byte & 15];
            } else {
                text += c;
            }
        }
        text += '"';
        return text;
    }
    case FieldKind::Bytes: {
        std::string text;
        const unsigned char* bytes = RecordBytes(record) + row.access.offset(element);
        for (std::size_t i = 0; i < row.access.size; ++i) {
            constexpr char Hex[] = "0123456789ABCDEF";
            if (i) text += ' ';
            text += Hex[bytes[i] >> 4];
            text += Hex[bytes[i] & 15];
        }
        return text;
    }
    }
    return {};
}

class FragmentBuilder {
public:
    FragmentBuilder(const SettingsRecord& record, const SettingsRecord& base)
        : record_(record), base_(base), scratch_(record) {}

    RulesFragment build() {
        const auto table = RulesKeyTable();
        for (const ReportCategory category : ReportCategoryOrder) {
            // The groups of this category, and how their elements are walked.
            std::vector<const KeyGroup*> groups;
            for (const KeyGroup& group : KeyGroups())
                if (table[group.first].access.category == category) groups.push_back(&group);
            if (groups.empty()) continue;
            const RulesElements elements = table[groups.front()->first].access.elements;
            const int count = RulesElementCount(elements);
            // Elements are the outer loop, so that the keys of one element land under one heading
            // even when they come from several blocks, such as Structures, StructureNames and
            // StructureTechLevels.
            for (int element = 0; element < count; ++element)
                for (const KeyGroup* group : groups) writeKey(*group, element);
        }
        RulesFragment fragment;
        for (const InexpressibleField& field : notExpressible_) {
            fragment.text += "; not expressible: ";
            fragment.text += field.block;
            fragment.text += ' ';
            if (field.element > 0) {
                fragment.text += std::to_string(field.element);
                fragment.text += ' ';
            }
            fragment.text += field.field;
            fragment.text += " = ";
            fragment.text += field.value;
            fragment.text += ": ";
            fragment.text += FormWriteProblemText(field.problem);
            fragment.text += LineEnd;
        }
        fragment.text += keys_;
        fragment.notExpressible = std::move(notExpressible_);
        return fragment;
    }

private:
    void writeKey(const KeyGroup& group, int element) {
        const auto table = RulesKeyTable();
        const auto rows = table.subspan(group.first, group.count);
        bool differs = false;
        for (const RulesKeyRow& row : rows) differs = differs || Differs(row, record_, base_, element);
        if (!differs) return;

        const RulesKeyRow& first = rows.front();
        // The element number is an index into CratePowerups only for powerup rows, so the test of
        // the elements has to come first: structure 40 would lie past the 17 powerups.
        const bool multiplier = first.access.elements == RulesElements::Powerups &&
                                record_.CratePowerups[element].Description.view().starts_with('$');
        std::vector<std::string> texts(rows.size());
        std::vector<FormWriteProblem> problems(rows.size(), FormWriteProblem::None);
        bool anyProblem = false;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const RulesKeyRow& row = rows[i];
            problems[i] = row.keyClass == RulesKeyClass::None
                              ? FormWriteProblem::NoKey
                              : WriteFormText(row.form, row.access.get(record_, element), multiplier, texts[i]);
            if (problems[i] == FormWriteProblem::None && !ReadsBack(row, record_, element, texts[i], scratch_))
                problems[i] = FormWriteProblem::DoesNotReadBack;
            anyProblem = anyProblem || problems[i] != FormWriteProblem::None;
        }
        if (anyProblem) {
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const RulesKeyRow& row = rows[i];
                // An item equal to the base is not named even if it is the one that failed. With
                // Versus[0] changed and an unchanged Versus[3] unwritable, the list is dropped and
                // only Versus[0] is named, as SharesKey.
                if (!Differs(row, record_, base_, element)) continue;
                const FormWriteProblem problem =
                    problems[i] == FormWriteProblem::None ? FormWriteProblem::SharesKey : problems[i];
                const bool single = row.access.elements == RulesElements::Single;
                notExpressible_.push_back(
                    {row.block, row.field, single ? 0 : element + 1, ValueText(row, record_, element), problem});
            }
            return;
        }

        const std::string_view section = first.section.empty()
                                             ? RulesElementIds(first.access.elements)[static_cast<std::size_t>(element)]
                                             : first.section;
        if (section != currentSection_) {
            if (!keys_.empty()) keys_ += LineEnd;
            keys_ += '[';
            keys_ += section;
            keys_ += ']';
            keys_ += LineEnd;
            currentSection_ = section;
        }
        // Powerup items have no key of their own; the element's id takes its place, as in "Armor="
        // under [Powerups].
        keys_ +=
            first.key.empty() ? RulesElementIds(first.access.elements)[static_cast<std::size_t>(element)] : first.key;
        keys_ += '=';
        // Item 0 stays in any case: WEAP followed by none gives "Prerequisite=WEAP".
        std::size_t itemCount = rows.size();
        // A list names the whole set, so trailing "none" items go unsaid.
        while (itemCount > 1 && first.item >= 0 && texts[itemCount - 1] == "none" &&
               (rows[itemCount - 1].form == RulesForm::StructureOrNone ||
                rows[itemCount - 1].form == RulesForm::WeaponOrNone))
            --itemCount;
        for (std::size_t i = 0; i < itemCount; ++i) {
            if (i) keys_ += ',';
            keys_ += texts[i];
        }
        keys_ += LineEnd;
    }

    const SettingsRecord& record_;
    const SettingsRecord& base_;
    SettingsRecord scratch_;
    std::string keys_;
    std::string_view currentSection_;
    std::vector<InexpressibleField> notExpressible_;
};

} // namespace

// The builder serves one call: build() moves the list of failures out, so a second call on the
// same builder would not give the same result.
RulesFragment WriteRulesFragment(const SettingsRecord& record, const SettingsRecord& base) {
    return FragmentBuilder(record, base).build();
}

} // namespace kestrune
