// Writing rules fragments: the value texts, the round trip through the
// reader, what cannot be expressed, and one whole fragment byte for byte.
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "files/SettingsFile.h"
#include "report/GenerateChanges.h"
#include "rules/RulesFragmentWriter.h"
#include "rules/RulesKeyTable.h"
#include "tests/rules/RulesReaderTestSupport.h"
#include "tests/support/EverythingChanged.h"
#include "tests/support/RecordBuilder.h"
#include "tests/support/ReportRows.h"

namespace kestrune::testing {
namespace {

// A field of the table that takes reals, for writing and reading values.
const RulesField& RealField() {
    // The first real field in table order will do, as callers need it only to tell ReadFormText
    // that the target is a real.
    for (const RulesKeyRow& row : RulesKeyTable())
        if (row.access.kind == FieldKind::Real) return row.access;
    // A reference has to refer to something, so a table without reals ends the test with an
    // exception.
    throw std::logic_error("no real field");
}

// These three helpers set the kind together with the one member that belongs to it.
FieldValue RealValue(float value) {
    FieldValue v;
    v.kind = FieldKind::Real;
    v.real = value;
    return v;
}
FieldValue IntegerValue(long long value) {
    FieldValue v;
    v.kind = FieldKind::Integer;
    v.integer = value;
    return v;
}
FieldValue TextValue(std::string_view text) {
    FieldValue v;
    v.kind = FieldKind::Text;
    v.text = text;
    return v;
}

struct WriteCase {
    std::string name;
    RulesForm form;
    FieldValue value;
    // Matters for PowerupValue: as a multiplier 2 is written "2.0" and fractions are allowed, as
    // an amount 2000 is written "2000" and 2.5 is refused.
    bool multiplier;
    FormWriteProblem problem;
    std::string text; // when there is no problem
};

TEST(RulesFragmentWriterTest, ValuesAreWrittenInTheirFormOrRefused) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Limits are tested from both sides, such as 65535.5 and 65536 for Fixed. PercentReal writes a
    // whole percentage with a sign, 75 as "75%", and any other as a fraction of one, 14.3 as
    // "0.143". The same code can be fine in one form and refused in another: 0 is "none" for
    // Weapon but has no text for WeaponOrNone, where -1 is "none".
    const std::vector<WriteCase> cases = {
        {"integer", RulesForm::Integer, IntegerValue(-32768), false, FormWriteProblem::None, "-32768"},
        {"fixed fraction", RulesForm::Fixed, RealValue(0.2f), false, FormWriteProblem::None, "0.2"},
        {"fixed whole", RulesForm::Fixed, RealValue(20.0f), false, FormWriteProblem::None, "20"},
        {"fixed zero", RulesForm::Fixed, RealValue(0.0f), false, FormWriteProblem::None, "0"},
        {"fixed top", RulesForm::Fixed, RealValue(65535.5f), false, FormWriteProblem::None, "65535.5"},
        {"fixed 65536", RulesForm::Fixed, RealValue(65536.0f), false, FormWriteProblem::RealOutOfRange, ""},
        {"fixed negative", RulesForm::Fixed, RealValue(-0.5f), false, FormWriteProblem::RealOutOfRange, ""},
        {"fixed -0", RulesForm::Fixed, RealValue(-0.0f), false, FormWriteProblem::RealOutOfRange, ""},
        {"fixed nan", RulesForm::Fixed, RealValue(nan), false, FormWriteProblem::RealOutOfRange, ""},
        {"percent", RulesForm::Percent, IntegerValue(20), false, FormWriteProblem::None, "20%"},
        {"percent-real whole", RulesForm::PercentReal, RealValue(75.0f), false, FormWriteProblem::None, "75%"},
        {"percent-real fraction", RulesForm::PercentReal, RealValue(14.3f), false, FormWriteProblem::None, "0.143"},
        {"percent-real small", RulesForm::PercentReal, RealValue(0.5f), false, FormWriteProblem::None, "0.005"},
        {"percent-real big", RulesForm::PercentReal, RealValue(123.25f), false, FormWriteProblem::None, "1.2325"},
        {"percent-real too big", RulesForm::PercentReal, RealValue(6553600.0f), false, FormWriteProblem::RealOutOfRange,
         ""},
        {"bool yes", RulesForm::Bool, IntegerValue(1), false, FormWriteProblem::None, "yes"},
        {"bool no", RulesForm::Bool, IntegerValue(0), false, FormWriteProblem::None, "no"},
        {"bool 2", RulesForm::Bool, IntegerValue(2), false, FormWriteProblem::NoTextForCode, ""},
        {"lepton flag", RulesForm::LeptonFlag, IntegerValue(1), false, FormWriteProblem::None, "1"},
        {"armour", RulesForm::Armour, IntegerValue(4), false, FormWriteProblem::None, "concrete"},
        {"armour 5", RulesForm::Armour, IntegerValue(5), false, FormWriteProblem::NoTextForCode, ""},
        {"owner both", RulesForm::Owner, IntegerValue(2), false, FormWriteProblem::None, "allies,soviet"},
        {"weapon", RulesForm::Weapon, IntegerValue(24), false, FormWriteProblem::None, "TeslaZap"},
        {"weapon none", RulesForm::Weapon, IntegerValue(0), false, FormWriteProblem::None, "none"},
        {"weapon -1", RulesForm::Weapon, IntegerValue(-1), false, FormWriteProblem::NoTextForCode, ""},
        {"weapon-or-none -1", RulesForm::WeaponOrNone, IntegerValue(-1), false, FormWriteProblem::None, "none"},
        {"weapon-or-none 0", RulesForm::WeaponOrNone, IntegerValue(0), false, FormWriteProblem::NoTextForCode, ""},
        {"structure 50", RulesForm::Structure, IntegerValue(50), false, FormWriteProblem::None, "LAR2"},
        {"structure 51", RulesForm::Structure, IntegerValue(51), false, FormWriteProblem::NoTextForCode, ""},
        {"crate unit none", RulesForm::CrateUnit, IntegerValue(0), false, FormWriteProblem::None, "none"},
        {"crate unit 13", RulesForm::CrateUnit, IntegerValue(13), false, FormWriteProblem::None, "MNLY"},
        {"crate unit 14", RulesForm::CrateUnit, IntegerValue(14), false, FormWriteProblem::NoTextForCode, ""},
        {"infantry image", RulesForm::InfantryImage, IntegerValue(16), false, FormWriteProblem::None, "C2"},
        {"sound", RulesForm::Sound, IntegerValue(126), false, FormWriteProblem::None, "ANTBITE"},
        {"sound without name", RulesForm::Sound, IntegerValue(117), false, FormWriteProblem::NoTextForCode, ""},
        {"multiplier", RulesForm::PowerupValue, RealValue(2.0f), true, FormWriteProblem::None, "2.0"},
        {"multiplier fraction", RulesForm::PowerupValue, RealValue(1.7f), true, FormWriteProblem::None, "1.7"},
        {"amount", RulesForm::PowerupValue, RealValue(2000.0f), false, FormWriteProblem::None, "2000"},
        {"amount not whole", RulesForm::PowerupValue, RealValue(2.5f), false, FormWriteProblem::AmountNotWhole, ""},
        {"name", RulesForm::Name, TextValue("Big Rhino"), false, FormWriteProblem::None, "Big Rhino"},
        {"name with ;", RulesForm::Name, TextValue("A;B"), false, FormWriteProblem::NameNotWritable, ""},
        {"name with blank end", RulesForm::Name, TextValue("Rhino "), false, FormWriteProblem::NameNotWritable, ""},
        {"name with line end", RulesForm::Name, TextValue("A\nB"), false, FormWriteProblem::NameNotWritable, ""},
        {"no key", RulesForm::None, IntegerValue(1), false, FormWriteProblem::NoKey, ""},
    };
    for (const WriteCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        EXPECT_EQ(WriteFormText(c.form, c.value, c.multiplier, text), c.problem);
        // The text is compared only on success, so the test asks nothing of the string after a
        // refusal.
        if (c.problem == FormWriteProblem::None) {
            EXPECT_EQ(text, c.text);
        }
    }
}

// Every finite single from 0 up to below 65536 reads back from its text.
TEST(RulesFragmentWriterTest, RealsReadBackToTheIdenticalSingle) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    std::mt19937 random(12345);
    // The largest single below 65536, the last value that Fixed accepts.
    const float top = std::nextafter(65536.0f, 0.0f);
    std::uint32_t topBits;
    // For singles that are not negative, a larger bit pattern means a larger value. Drawing whole
    // numbers from 0 to this pattern therefore gives only finite values from 0 to top, and reaches
    // tiny ones that a uniform draw of reals would hardly ever hit.
    std::memcpy(&topBits, &top, sizeof topBits);
    std::uniform_int_distribution<std::uint32_t> bits(0, topBits);
    // Values worth testing whatever the draw gives: zero, the smallest subnormal and normal
    // singles, fractions with no exact binary form, and the top of the range.
    std::vector<float> values = {
        0.0f, std::numeric_limits<float>::denorm_min(), std::numeric_limits<float>::min(), 0.1f, 1.0f / 3.0f, 65535.99f,
        top};
    for (int i = 0; i < 20000; ++i) {
        const std::uint32_t b = bits(random);
        float value;
        std::memcpy(&value, &b, sizeof value);
        values.push_back(value);
    }
    for (float value : values) {
        for (RulesForm form : {RulesForm::Fixed, RulesForm::PercentReal}) {
            if (form == RulesForm::PercentReal && !(value < 6553600.0f)) continue;
            std::string text;
            // ASSERT, because the text is read back next and would mean nothing after a refusal.
            ASSERT_EQ(WriteFormText(form, RealValue(value), false, text), FormWriteProblem::None) << value;
            const FormReading reading = ReadFormText(form, text, RealField());
            ASSERT_EQ(reading.outcome, FormReadOutcome::Taken) << text;
            // Compares bits rather than values, so a zero that came back with the wrong sign would
            // fail, and so would an error in the last binary digit.
            EXPECT_EQ(std::memcmp(&reading.value.real, &value, sizeof value), 0)
                << text << " read " << reading.value.real;
        }
    }
}

TEST(RulesFragmentWriterTest, NumbersIgnoreACommaLocale) {
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because a later setlocale call may overwrite the string that the pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    // The second locale is tried only if the first is not installed. A failed setlocale changes
    // nothing, so the skip leaves the process as it was.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8"))
        GTEST_SKIP() << "no comma locale installed";
    std::string text;
    // Writing and reading both have to happen while the comma locale is active; under it a
    // locale-aware conversion would give "1,5" or stop reading "2.25" at the point.
    WriteFormText(RulesForm::Fixed, RealValue(1.5f), false, text);
    const FormReading reading = ReadFormText(RulesForm::Fixed, "2.25", RealField());
    // Put back before the checks, so that their messages and later tests run under the former
    // locale.
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_EQ(text, "1.5");
    EXPECT_EQ(reading.value.real, 2.25f);
}

// ---------------------------------------------------------------------------
// Whole fragments

SettingsRecord ReadBack(const SettingsRecord& base, const std::string& fragment, RulesNotes* notes = nullptr) {
    const RulesSource source{"fragment.ini", fragment};
    // Reads over the base: a field that the fragment does not mention keeps the base's value. That
    // is why a fragment needs to hold only differences.
    RulesReadResult result = ReadRulesTexts(base, std::span<const RulesSource>(&source, 1));
    // Notes are handed out only on request; a caller that leaves them out does not learn of keys
    // the reader could not use.
    if (notes) *notes = result.notes;
    return result.record;
}

// The bytes between the header and the origin name: every rule, without
// the file's description, user, time stamp and origin.
std::vector<unsigned char> RuleBytes(const SettingsRecord& r) {
    const unsigned char* p = RecordBytes(r);
    // The end is exclusive, so the first byte of OriginName is left out. The slice depends on the
    // member order of SettingsRecord: a rule placed before CratePowerups or from OriginName on
    // would not be compared.
    return {p + offsetof(SettingsRecord, CratePowerups), p + offsetof(SettingsRecord, OriginName)};
}

// Counted names carry meaning only up to their length; the bytes after it
// are made equal so that byte comparisons see the meaning alone.
void CopyNameTails(const SettingsRecord& from, SettingsRecord& to) {
    // Copies a whole name only where the visible texts agree. A name that really differs is left
    // alone, so the byte comparison afterwards still fails on it.
    auto copy = [](const auto& source, auto& target) {
        for (std::size_t i = 0; i < std::size(source); ++i)
            if (source[i].view() == target[i].view()) target[i] = source[i];
    };
    copy(from.StructureNames, to.StructureNames);
    copy(from.VehicleNames, to.VehicleNames);
    copy(from.InfantryNames, to.InfantryNames);
    // Descriptions are a member of each powerup rather than an array of their own, so the lambda
    // cannot take them.
    for (int i = 0; i < PowerupCount; ++i)
        if (from.CratePowerups[i].Description == to.CratePowerups[i].Description)
            to.CratePowerups[i].Description = from.CratePowerups[i].Description;
}

TEST(RulesFragmentWriterTest, TheExamplesComeBackWholeThroughAFragment) {
    for (const char* example : {"BigTanks.vnt", "CrateMania.vnt", "Defaults.vnt", "OldFormat.vnt"}) {
        SCOPED_TRACE(example);
        SettingsRecord loaded = DefaultRecord();
        std::string name;
        RecordingMessages messages;
        const LoadOutcome outcome =
            LoadFile(loaded, name, FixturePath(std::string("../../examples/") + example), messages);
        // Both outcomes leave a usable record; the list of examples includes one named for an old
        // format. ASSERT, since the rest works on what was loaded.
        ASSERT_TRUE(outcome == LoadOutcome::Loaded || outcome == LoadOutcome::Converted);
        // The defaults as the window builds them for this file.
        SettingsRecord base;
        // Takes the loaded record as input, so the base can differ from DefaultRecord and the
        // fragment has to be written and read against this same base.
        MakeDefaultSettings(base, loaded);

        const RulesFragment fragment = WriteRulesFragment(loaded, base);
        EXPECT_TRUE(fragment.notExpressible.empty()) << fragment.text;
        RulesNotes notes;
        SettingsRecord back = ReadBack(base, fragment.text, &notes);
        // No notes means that the reader took each line the writer produced.
        EXPECT_EQ(notes.count, 0u) << fragment.text;
        // Compares the two reports against the same base first, since differing rows say more to a
        // reader than differing bytes.
        EXPECT_EQ(ReportRows(base, back), ReportRows(base, loaded));
        // Has to come before the byte comparison, as a fragment carries only the visible part of a
        // name and not the bytes after it.
        CopyNameTails(loaded, back);
        EXPECT_EQ(RuleBytes(back), RuleBytes(loaded));
        if (std::string_view(example) == "Defaults.vnt") {
            // A file that equals its base has nothing to say, so not even a header is written.
            EXPECT_EQ(fragment.text, "");
        }
    }
}

// Every field changed, and besides what rules text cannot hold: a crate
// powerup's description (no key), and names with a semicolon, a leading
// blank and a line break.
SettingsRecord EveryFieldChanged(const SettingsRecord& defaults) {
    // Starts from a record with every field changed; the lines below then overwrite single names
    // with texts chosen to be refused.
    SettingsRecord r = EverythingChanged(defaults, InfantryChange::EveryByte);
    // As this text does not begin with "$", ExpectedProblem judges the powerup's value as a whole
    // amount, not as a multiplier.
    r.CratePowerups[3].Description.assign("!Changed");
    r.StructureNames[0].assign("Iron; Curtain");
    r.VehicleNames[0].assign(" V2");
    r.InfantryNames[0].assign("Dog\r\n");
    return r;
}

// ---------------------------------------------------------------------------
// What rules text can hold, form by form, written out here on its own so
// that a slip in the writer cannot hide behind the writer's own rules.

const std::set<long long> NamedSounds = {0,  5,  12, 20, 21, 22,  23,  29,  63,  74, 76,
                                         78, 83, 84, 87, 91, 116, 122, 123, 124, 126};

// Both ends belong to the range.
bool InRange(long long code, long long low, long long high) { return code >= low && code <= high; }

// Gives the answer that the writer should reach for one field, from the limits written out here.
// The element counts from 0. It looks at the field alone; that a list is lost through one bad item
// is worked out in ExpectedNotExpressible.
FormWriteProblem ExpectedProblem(const RulesKeyRow& row, const SettingsRecord& r, int element) {
    // Comes before the form is looked at: a field without a key cannot be written, whatever its
    // value.
    if (row.keyClass == RulesKeyClass::None) return FormWriteProblem::NoKey;
    const FieldValue v = row.access.get(r, element);
    const long long c = v.integer;
    const float x = v.real;
    // The sign bit is tested because -0 is not below zero and would pass a plain comparison, yet
    // the writer refuses it.
    const bool fixedOk = std::isfinite(x) && !std::signbit(x) && x < 65536.0f;
    auto code = [](bool ok) { return ok ? FormWriteProblem::None : FormWriteProblem::NoTextForCode; };
    switch (row.form) {
    case RulesForm::Integer:
    case RulesForm::Percent:
        return FormWriteProblem::None;
    case RulesForm::Fixed:
        return fixedOk ? FormWriteProblem::None : FormWriteProblem::RealOutOfRange;
    case RulesForm::PercentReal:
        // A hundred times the Fixed limit, as the text holds a hundredth of the value: 6553600 /
        // 100 = 65536, which is just too large.
        return std::isfinite(x) && !std::signbit(x) && x < 6553600.0f ? FormWriteProblem::None
                                                                      : FormWriteProblem::RealOutOfRange;
    case RulesForm::Bool:
    case RulesForm::LeptonFlag:
        return code(InRange(c, 0, 1));
    case RulesForm::Armour:
        return code(InRange(c, 0, 4));
    case RulesForm::Owner:
        return code(InRange(c, 0, 2));
    case RulesForm::Weapon:
        return code(InRange(c, 0, 36));
    case RulesForm::WeaponOrNone:
        // Here -1 means none and 0 has no text, unlike Weapon, where 0 is accepted and -1 is not.
        return code(c == -1 || InRange(c, 1, 36));
    case RulesForm::Structure:
        return code(InRange(c, 0, 50));
    case RulesForm::StructureOrNone:
        return code(c == -1 || InRange(c, 1, 50));
    case RulesForm::Vehicle:
        // This range and others that begin at 1 leave out 0, so a field of such a form cannot be
        // written when it holds 0.
        return code(InRange(c, 1, 29));
    case RulesForm::Projectile:
        return code(InRange(c, 1, 18));
    case RulesForm::Warhead:
        return code(InRange(c, 1, 8));
    case RulesForm::Powerup:
        return code(InRange(c, 1, 17));
    case RulesForm::WeaponAnim:
        return code(InRange(c, 0, 3));
    case RulesForm::ProjectileImage:
        return code(InRange(c, 0, 11));
    case RulesForm::PowerupImage:
        return code(InRange(c, 0, 13));
    case RulesForm::CrateUnit:
        return code(InRange(c, 0, 13));
    case RulesForm::InfantryImage:
        return code(InRange(c, 1, 24));
    case RulesForm::Sound:
        // The sounds with a name have gaps between them, so a set is needed rather than a range;
        // 116 is in it and 117 is not.
        return code(NamedSounds.count(c) == 1);
    case RulesForm::PowerupValue:
        // The "$" in front of the description marks a multiplier, which may have a fraction. It is
        // read from the record being written, so a changed description can change how the value
        // beside it is judged.
        if (r.CratePowerups[element].Description.view().starts_with('$'))
            return fixedOk ? FormWriteProblem::None : FormWriteProblem::RealOutOfRange;
        // An amount must equal its own floor and stay below 2 to the power 31 in size: 2000
        // passes, while 2.5 has the floor 2 and is refused.
        return std::isfinite(x) && std::floor(x) == x && std::fabs(x) < 2147483648.0f
                   ? FormWriteProblem::None
                   : FormWriteProblem::AmountNotWhole;
    case RulesForm::Name: {
        const std::string_view n = v.text;
        // An empty name is allowed, and testing for it first keeps front() and back() from being
        // called on an empty view. Blanks inside a name are fine; only those at its ends are
        // refused.
        const bool ok = n.find_first_of(";\r\n") == std::string_view::npos &&
                        (n.empty() || (n.front() != ' ' && n.front() != '\t' && n.back() != ' ' && n.back() != '\t'));
        return ok ? FormWriteProblem::None : FormWriteProblem::NameNotWritable;
    }
    case RulesForm::None:
        return FormWriteProblem::NoKey;
    }
    // Each case above returns, so this is reached only by a form value that none of them names.
    return FormWriteProblem::NoKey;
}

bool FieldDiffers(const RulesKeyRow& row, const SettingsRecord& a, const SettingsRecord& b, int element) {
    // Names are compared by their visible text, since bytes after the counted length may differ
    // without any meaning.
    if (row.access.kind == FieldKind::Text) return row.access.get(a, element).text != row.access.get(b, element).text;
    const std::size_t offset = row.access.offset(element);
    // Other kinds are compared by their stored bytes, which makes 0 and -0 different and equal NaN
    // patterns the same.
    return std::memcmp(RecordBytes(a) + offset, RecordBytes(b) + offset, row.access.size) != 0;
}

using Listed = std::tuple<std::string, std::string, int, FormWriteProblem>;

// The differing fields that cannot be written: each on its own, and the
// other differing items of a comma list holding one.
std::multiset<Listed> ExpectedNotExpressible(const SettingsRecord& record, const SettingsRecord& base,
                                             std::vector<std::pair<const RulesKeyRow*, int>>& fields) {
    // A multiset ignores order but keeps repeats, so a field that the writer listed twice would be
    // noticed.
    std::multiset<Listed> expected;
    const auto table = RulesKeyTable();
    // Has no step of its own: i moves to the end of the group at the bottom, so that a list is
    // handled once as a whole.
    for (std::size_t i = 0; i < table.size();) {
        // The rows of one key: a list's items follow each other.
        std::size_t end = i + 1;
        // Item 0 opens a list, and the rows after it belong to it while they have a positive item
        // and the same block and key. Any other row forms a group of one.
        if (table[i].item == 0)
            while (end < table.size() && table[end].item > 0 && table[end].block == table[i].block &&
                   table[end].key == table[i].key)
                ++end;
        const int count = RulesElementCount(table[i].access.elements);
        for (int e = 0; e < count; ++e) {
            bool anyProblem = false;
            bool anyDiffers = false;
            for (std::size_t k = i; k < end; ++k) {
                // Looks at unchanged items too, because the key holds the whole list and one item
                // without a text keeps the others from being written.
                anyProblem = anyProblem || ExpectedProblem(table[k], record, e) != FormWriteProblem::None;
                anyDiffers = anyDiffers || FieldDiffers(table[k], record, base, e);
            }
            // A key with no change is not written, and one without a problem is written in full,
            // so neither is listed.
            if (!anyDiffers || !anyProblem) continue;
            for (std::size_t k = i; k < end; ++k) {
                if (!FieldDiffers(table[k], record, base, e)) continue;
                FormWriteProblem problem = ExpectedProblem(table[k], record, e);
                // The item could be written by itself but is lost with its neighbour. In a list
                // whose first item is changed and has no text, whose second is changed and fine
                // and whose third is unchanged, the first keeps its own problem, the second gets
                // SharesKey and the third is not listed.
                if (problem == FormWriteProblem::None) problem = FormWriteProblem::SharesKey;
                // Elements are listed from 1, so e = 2 becomes 3, and 0 marks a block that has a
                // single element.
                const bool single = table[k].access.elements == RulesElements::Single;
                expected.insert(
                    {std::string(table[k].block), std::string(table[k].field), single ? 0 : e + 1, problem});
                // Keeps e counted from 0, as the caller passes it to offset() to find the field's
                // bytes.
                fields.emplace_back(&table[k], e);
            }
        }
        i = end;
    }
    return expected;
}

TEST(RulesFragmentWriterTest, EveryFieldChangedListsExactlyTheFieldsRulesTextCannotHold) {
    const SettingsRecord base = DefaultRecord();
    const SettingsRecord record = EveryFieldChanged(base);
    const RulesFragment fragment = WriteRulesFragment(record, base);

    std::vector<std::pair<const RulesKeyRow*, int>> fields;
    const std::multiset<Listed> expected = ExpectedNotExpressible(record, base, fields);
    std::multiset<Listed> listed;
    for (const InexpressibleField& f : fragment.notExpressible)
        listed.insert({std::string(f.block), std::string(f.field), f.element, f.problem});
    // Equality works both ways: a field that is missing from the writer's list fails just as one
    // listed without cause does.
    EXPECT_EQ(listed, expected);
    // Each kind of problem is met at least once, so the cases above are real.
    for (FormWriteProblem problem :
         {FormWriteProblem::NoKey, FormWriteProblem::NoTextForCode, FormWriteProblem::NameNotWritable,
          FormWriteProblem::AmountNotWhole, FormWriteProblem::SharesKey})
        EXPECT_TRUE(std::any_of(expected.begin(), expected.end(), [&](const Listed& l) {
            // Tests the expected set, not the writer's, which shows that the input really brings
            // up each of these problems.
            return std::get<3>(l) == problem;
        })) << FormWriteProblemText(problem);

    // One comment line per field, before any section.
    std::size_t commentLines = 0;
    std::size_t position = 0;
    // The 19 is the length of the prefix, including its final blank. The loop ends at the first
    // line that begins differently.
    while (fragment.text.compare(position, 19, "; not expressible: ") == 0) {
        ++commentLines;
        // The 2 steps over CR and LF to the start of the next line.
        position = fragment.text.find("\r\n", position) + 2;
    }
    EXPECT_EQ(commentLines, expected.size());
    // The first section must follow the comment lines directly, with no blank line between.
    EXPECT_EQ(fragment.text.compare(position, 9, "[General]"), 0);

    // Read back, the fragment gives every field it could hold, and leaves
    // the others as the base had them.
    RulesNotes notes;
    const SettingsRecord back = ReadBack(base, fragment.text, &notes);
    // The comment lines must not be taken for stray text, and nothing that was written may be
    // refused by the reader.
    EXPECT_EQ(notes.count, 0u);
    // Begins as the full record; each field that could not be written is then set back to the
    // base's bytes, which is what reading the fragment over the base should leave.
    SettingsRecord want = record;
    for (const auto& [row, element] : fields) {
        const std::size_t offset = row->access.offset(element);
        std::memcpy(RecordBytes(want) + offset, RecordBytes(base) + offset, row->access.size);
    }
    EXPECT_EQ(Bytes(back), Bytes(want));
}

// Changes a few fields in many blocks and holds the result against a fixture, which fixes the
// order of sections, the spacing and the form of each value.
TEST(RulesFragmentWriterTest, ASmallFragmentIsWrittenByteForByte) {
    const SettingsRecord base = DefaultRecord();
    SettingsRecord record = base;
    SetField(record, "CrateSettings", 0, "CrateMinimum", 3);
    SetField(record, "CombatSettings", 0, "FireSuppress", 0);
    SetField(record, "ComputerSettings", 0, "GameSpeedBias", 1.5);
    SetField(record, "SpecialWeapons", 0, "GapRadius", 8.25);
    SetField(record, "AISettings", 0, "PowerEmergencyPercentage", 14.3);
    SetField(record, "AISettings", 0, "Paranoid", 0);
    SetField(record, "Difficulty", 1, "FirePower", 1.3);
    SetField(record, "MultiplayerSettings", 0, "MinimumMoney", 5000);
    SetText(record, "InfantryNames", 2, "Name", "Rifle Guy");
    SetField(record, "InfantryTechLevels", 2, "TechLevel", 3);
    SetField(record, "Infantry", 2, "Owners", 1);
    // Has no key in rules text, and is the first of the two fields expected in the list of what
    // could not be written.
    SetField(record, "Structures", 27, "ExtraB", 9);
    SetField(record, "Vehicles", 2, "Prerequisite2", 18);
    // Sound 117 has no name. The damage set next belongs to the same weapon and must still be
    // written, as it has a key of its own.
    SetField(record, "Weapons", 24, "Report", 117);
    SetField(record, "Weapons", 24, "Damage", 60);
    // Changes one item of a list only; the others keep the base's values.
    SetField(record, "Warheads", 1, "Versus[1]", 55);
    SetField(record, "LandTypes", 4, "CanBuildOnLand", 1);
    // With just two problems expected below, 2.5 has to be accepted here, so this powerup counts
    // as a multiplier. The 5000 for powerup 8 is whole.
    SetField(record, "CratePowerups", 1, "PowerupValue", 2.5);
    SetField(record, "CratePowerups", 8, "NumberOfShares", 80);
    SetField(record, "CratePowerups", 8, "PowerupValue", 5000);

    const RulesFragment fragment = WriteRulesFragment(record, base);
    EXPECT_EQ(fragment.text, Fixture("rules/small-fragment.ini"));
    // ASSERT guards the two indexed reads that follow.
    ASSERT_EQ(fragment.notExpressible.size(), 2u);
    EXPECT_EQ(fragment.notExpressible[0].problem, FormWriteProblem::NoKey);
    EXPECT_EQ(fragment.notExpressible[1].problem, FormWriteProblem::NoTextForCode);
    // The refused value is reported as the number stored in the record, so the user can see which
    // code had no name.
    EXPECT_EQ(fragment.notExpressible[1].value, "117");

    // Read back over the base, only the two fields it could not hold differ.
    SettingsRecord want = record;
    // Takes the base's value for both fields, since the reader finds no key for them and leaves
    // them as they were.
    SetField(want, "Structures", 27, "ExtraB", GetField(base, "Structures", 27, "ExtraB"));
    SetField(want, "Weapons", 24, "Report", GetField(base, "Weapons", 24, "Report"));
    EXPECT_EQ(Bytes(ReadBack(base, fragment.text)), Bytes(want));
}

// Without a difference there is no header, comment or section, so callers can tell from the empty
// text that nothing changed.
TEST(RulesFragmentWriterTest, EqualRecordsGiveAnEmptyFragment) {
    const SettingsRecord base = DefaultRecord();
    const RulesFragment fragment = WriteRulesFragment(base, base);
    EXPECT_EQ(fragment.text, "");
    EXPECT_TRUE(fragment.notExpressible.empty());
}

TEST(RulesFragmentWriterTest, AFragmentOverOtherRecordsRestoresTheirDifferences) {
    // The base need not be the defaults: the fragment turns one record into another.
    SettingsRecord base = DefaultRecord();
    // Only the base has this second prerequisite. The fragment has to remove it, which it does by
    // writing the whole list with one item, "WEAP"; the reader must then clear the item that is
    // absent.
    SetField(base, "Vehicles", 2, "Prerequisite2", 18);
    // The record has no secondary weapon here, so the change back needs the explicit text "none".
    // Leaving the key out would keep weapon 12.
    SetField(base, "Infantry", 3, "SecondaryWeapon", 12);
    SettingsRecord record = DefaultRecord();
    SetField(record, "Vehicles", 2, "Strength", 999);
    const RulesFragment fragment = WriteRulesFragment(record, base);
    // Sections are parted by a blank line, with none after the last. Prerequisite appears although
    // the record holds the default there, because what counts is the difference from the given
    // base.
    EXPECT_EQ(fragment.text, "[E2]\r\nSecondary=none\r\n\r\n[1TNK]\r\nPrerequisite=WEAP\r\nStrength=999\r\n");
    // The whole record must come back, including the two fields that were changed in the base
    // alone.
    EXPECT_EQ(Bytes(ReadBack(base, fragment.text)), Bytes(record));
}

} // namespace
} // namespace kestrune::testing
