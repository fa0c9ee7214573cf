/*
 * Converts single rules values between their text and the field value, with one switch for each
 * direction keyed by RulesForm. Reading parses numbers as exact decimal digits, scales them by a
 * power of ten and rounds once at the end; names are looked up in tables or element lists. Each
 * read gives a FormReading whose outcome tells a taken value from an unreadable, unfitting or
 * absent one. Writing mirrors this with the same tables, and gives a FormWriteProblem where the
 * value has no text in its form. The tables and limits are shared, so a change to one affects both
 * directions.
 */
#include "rules/RulesFormText.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>
#include <span>
#include <system_error>

namespace kestrune {

namespace {

using F = RulesForm;

// In this and the next three tables the position of a name is its code, "heavy" being 3. Inserting
// or reordering names changes the meaning of stored codes in both directions.
constexpr std::string_view ArmourNames[] = {"none", "wood", "light", "heavy", "concrete"};
constexpr std::string_view WeaponAnimNames[] = {"none", "GUNFIRE", "MINIGUN", "SAMFIRE"};
constexpr std::string_view ProjectileImageNames[] = {"none", "DOGBULLT", "120MM",   "MISSILE",  "V2",       "DRAGON",
                                                     "BOMB", "BOMBLET",  "SPUTNIK", "ATOMICUP", "ATOMICDN", "FB1"};
constexpr std::string_view PowerupImageNames[] = {"NONE",   "TQUAKE",  "INVULBOX", "SPEED",    "SONARBOX",
                                                  "EARTH",  "PARABOX", "DOLLAR",   "MISSILE2", "INVUN",
                                                  "FPOWER", "EMPULSE", "STEALTH2", "ARMOR"};

// The sounds whose names the default weapons give; other codes have none.
struct SoundName {
    int code;
    std::string_view name;
};
// The codes have gaps, so each entry carries its own and both directions search the table from the
// front. Codes and names must stay unique, or a sound would read back as another one.
constexpr SoundName SoundNames[] = {
    {0, "none"},       {5, "MISSILE7"},  {12, "MISSILE6"}, {20, "CANNON1"},  {21, "CANNON2"}, {22, "TANK5"},
    {23, "GUN27"},     {29, "DOGG5P"},   {63, "HEAL2"},    {74, "GUN13"},    {76, "GUN11"},   {78, "MISSILE1"},
    {83, "GUN5"},      {84, "SILENCER"}, {87, "AACANON3"}, {91, "PILLBOX1"}, {116, "TESLA1"}, {122, "CHUTE1"},
    {123, "TORPEDO1"}, {124, "TURRET1"}, {126, "ANTBITE"},
};

// The largest value a fixed text may hold is below this.
constexpr long long FixedLimit = 65536;

bool IsDigit(char c) noexcept { return c >= '0' && c <= '9'; }

// The position of `text` in `names` (ignoring case), or -1.
int FindName(std::span<const std::string_view> names, std::string_view text) noexcept {
    // The first match wins, so a name listed twice would give its lower position.
    for (std::size_t i = 0; i < names.size(); ++i)
        if (EqualIgnoringCase(names[i], text)) return static_cast<int>(i);
    return -1;
}

// An exact decimal: digits times ten to the power exponent.
struct Decimal {
    // Only a view: the characters belong to the text being read or to the buffer given to
    // ParseFixed, and must outlive this value.
    std::string_view digits;
    // "14.3" is held as 143 with exponent -1, "50%" as 50 with exponent -2.
    long long exponent;
};

// A text of zeros only comes back empty, which the callers take as the value zero.
std::string_view DropLeadingZeros(std::string_view digits) noexcept {
    std::size_t i = 0;
    while (i < digits.size() && digits[i] == '0') ++i;
    return digits.substr(i);
}

// The fixed form. Whole and fraction digits are taken as one digit string
// when they touch; otherwise the value is built from text.
bool ParseFixed(std::string_view text, std::string& digits, Decimal& value) noexcept {
    // No sign or leading blank is accepted here, and whatever follows the number is ignored:
    // "12abc" reads as 12, "-1" is refused.
    std::size_t i = 0;
    while (i < text.size() && IsDigit(text[i])) ++i;
    const std::string_view whole = text.substr(0, i);
    if (i < text.size() && text[i] == '%') {
        if (whole.empty()) return false;
        value = {whole, -2};
        return true;
    }
    std::string_view fraction;
    if (i < text.size() && text[i] == '.') {
        const std::size_t start = ++i;
        while (i < text.size() && IsDigit(text[i])) ++i;
        fraction = text.substr(start, i - start);
    }
    // A lone "." has no digit on either side and is no number, while "5." and ".5" are.
    if (whole.empty() && fraction.empty()) return false;
    if (i < text.size() && text[i] == '%') {
        // A percent counts whole percents only: "14.3%" is 14 %.
        value = {whole.empty() ? std::string_view("0") : whole, -2};
        return true;
    }
    // The point is dropped by joining both parts, so "1.25" becomes 125 with exponent -2. From
    // here on `value` looks into `digits`, which the caller must keep alive and unchanged.
    digits.assign(whole);
    digits.append(fraction);
    value = {digits, -static_cast<long long>(fraction.size())};
    return true;
}

// The whole part of value * 10^shift, as digits without leading zeros, and
// the first digit dropped after it ('0' when none).
std::string_view WholePart(const Decimal& value, long long shift, char& nextDigit) noexcept {
    // The number of digits that stand before the point after the shift. For "0.145" shifted by 2
    // the digits are 0145 with exponent -3, so 4 - 3 + 2 = 3: the whole part is 014 and the next
    // digit 5.
    const long long wholeDigits = static_cast<long long>(value.digits.size()) + value.exponent + shift;
    if (wholeDigits <= 0) {
        // At exactly zero whole digits the first digit stands right after the point and can still
        // round up; further right there are only zeros between, so '0' is right.
        nextDigit = wholeDigits == 0 && !value.digits.empty() ? value.digits[0] : '0';
        return {};
    }
    if (wholeDigits >= static_cast<long long>(value.digits.size())) {
        // Whole with trailing zeros: only its size matters to the callers
        // beyond 18 digits, so the digits themselves are returned when short.
        nextDigit = '0';
        return value.digits; // caller appends the zeros
    }
    nextDigit = value.digits[static_cast<std::size_t>(wholeDigits)];
    return value.digits.substr(0, static_cast<std::size_t>(wholeDigits));
}

// value * 10^shift rounded down (or half up) to a whole number, or false
// when it holds more than 18 digits.
bool WholeNumber(const Decimal& value, long long shift, bool roundHalfUp, long long& result) noexcept {
    char next = '0';
    std::string_view whole = WholePart(value, shift, next);
    long long zeros = 0;
    // The same count as in WholePart, repeated to learn how many zeros that method left to its
    // caller: "1.5" shifted by 2 has 3 whole digits but only 2 stored, so one zero turns 15 into
    // 150.
    const long long wholeDigits = static_cast<long long>(value.digits.size()) + value.exponent + shift;
    if (wholeDigits > static_cast<long long>(value.digits.size()))
        zeros = wholeDigits - static_cast<long long>(value.digits.size());
    whole = DropLeadingZeros(whole);
    if (whole.empty()) zeros = 0;
    // Eighteen digits always fit a long long, so the loops below cannot overflow. Leading zeros
    // are already gone and do not count.
    if (static_cast<long long>(whole.size()) + zeros > 18) return false;
    long long number = 0;
    for (char c : whole) number = number * 10 + (c - '0');
    for (long long z = 0; z < zeros; ++z) number *= 10;
    // The first dropped digit alone decides half up: "0.145" as a percent gives 15, "0.1449" gives
    // 14.
    if (roundHalfUp && next >= '5') ++number;
    result = number;
    return true;
}

bool BelowFixedLimit(const Decimal& value) noexcept {
    long long whole = 0;
    // The fraction is cut off, not rounded, so "65535.9" passes and "65536" does not. A number too
    // long for WholeNumber counts as above the limit.
    return WholeNumber(value, 0, false, whole) && whole < FixedLimit;
}

// The single nearest to value * 10^shift.
float NearestSingle(const Decimal& value, long long shift) {
    const std::string_view digits = DropLeadingZeros(value.digits);
    // Without this, zero would leave a text with an exponent but no digits, which from_chars
    // cannot parse.
    if (digits.empty()) return 0.0f;
    std::string text(digits);
    text += 'e';
    // The shift goes into the exponent of the text instead of multiplying a float, so the value is
    // rounded to a single only once. "0.125" with shift 2 becomes "125e-1", which is 12.5.
    text += std::to_string(value.exponent + shift);
    float result = 0.0f;
    const auto parsed = std::from_chars(text.data(), text.data() + text.size(), result, std::chars_format::scientific);
    // Only a value too small for a single can be out of range here.
    if (parsed.ec == std::errc::result_out_of_range) return 0.0f;
    return result;
}

// Like atoi, but a number beyond 18 digits is held at a value no field takes.
long long ReadInteger(std::string_view text) noexcept {
    std::size_t i = 0;
    bool negative = false;
    // The index moves past either sign, but only '-' makes the number negative.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    long long number = 0;
    // Once past this the number stays where no field reaches, without overflow.
    constexpr long long Cap = 100'000'000'000'000'000LL;
    while (i < text.size() && IsDigit(text[i])) {
        // The test comes before the multiplication, so the number ends at little more than ten
        // times Cap, still within a long long. Later digits are skipped over without being added.
        if (number <= Cap) number = number * 10 + (text[i] - '0');
        ++i;
    }
    // Text without digits gives 0, as does an empty one; this method has no failure result.
    return negative ? -number : number;
}

// Both bounds belong to the range. The number is stored even when it does not fit, so callers must
// look at the outcome before using it.
FormReading Integer(long long number, const RulesField& field) {
    FormReading reading;
    reading.value.kind = FieldKind::Integer;
    reading.value.integer = number;
    reading.outcome =
        number >= field.minimum && number <= field.maximum ? FormReadOutcome::Taken : FormReadOutcome::DoesNotFit;
    return reading;
}

FormReading Real(float number) {
    FormReading reading;
    reading.outcome = FormReadOutcome::Taken;
    reading.value.kind = FieldKind::Real;
    reading.value.real = number;
    return reading;
}

// For results without a value: only the outcome of the reading is set.
FormReading Outcome(FormReadOutcome outcome) {
    FormReading reading;
    reading.outcome = outcome;
    return reading;
}

// `first` is the code of the first name: 0 for the tables above, 1 for the element lists. The code
// is still checked against the field's range, so a known name can give DoesNotFit.
FormReading Named(std::span<const std::string_view> names, int first, std::string_view text, const RulesField& field) {
    const int index = FindName(names, text);
    if (index < 0) return Outcome(FormReadOutcome::Unreadable);
    return Integer(index + first, field);
}

// The weapon and structure codes hold 0 for none.
FormReading NamedWithZeroNone(std::span<const std::string_view> names, std::string_view text, const RulesField& field) {
    if (EqualIgnoringCase(text, "none")) return Integer(0, field);
    return Named(names, 1, text, field);
}

// Here none is -1 and an empty text means none as well, whereas NamedWithZeroNone looks an empty
// text up as a name.
FormReading NamedOrNone(std::span<const std::string_view> names, std::string_view text, const RulesField& field) {
    if (text.empty() || EqualIgnoringCase(text, "none")) return Integer(-1, field);
    return Named(names, 1, text, field);
}

FormReading ReadFixed(std::string_view text, long long shift, bool whole, const RulesField& field) {
    std::string digits;
    Decimal value{};
    if (!ParseFixed(text, digits, value)) return Outcome(FormReadOutcome::Unreadable);
    // The limit applies before the shift, to the number as written: "6553599%" is 65535.99 and
    // passes, although it becomes 6553599 with shift 2.
    if (!BelowFixedLimit(value)) return Outcome(FormReadOutcome::DoesNotFit);
    if (whole) {
        long long number = 0;
        // Whole results round half up and must then fit the field; reals below go to the nearest
        // single and have no range check of their own.
        if (!WholeNumber(value, shift, true, number)) return Outcome(FormReadOutcome::DoesNotFit);
        return Integer(number, field);
    }
    return Real(NearestSingle(value, shift));
}

FormReading ReadOwner(std::string_view text, const RulesField& field) {
    // Collects what kinds of item occur, so order and repeats do not matter: "allies,allies" is
    // still 0.
    bool allies = false, soviet = false, other = false, any = false;
    while (true) {
        const std::size_t comma = text.find(',');
        const std::string_view item = TrimRulesBlanks(text.substr(0, comma));
        // Blank items are skipped, which makes "allies," the same as "allies".
        if (!item.empty()) {
            any = true;
            if (EqualIgnoringCase(item, "allies"))
                allies = true;
            else if (EqualIgnoringCase(item, "soviet"))
                soviet = true;
            else
                other = true;
        }
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    // A list with no item at all, such as "" or ",", is Absent and not a choice of owner.
    if (!any) return Outcome(FormReadOutcome::Absent);
    if (allies && !soviet && !other) return Integer(0, field);
    if (soviet && !allies && !other) return Integer(1, field);
    // Both sides together give 2, and so does any other name, alone or beside a known one.
    return Integer(2, field);
}

bool FitsFixed(float value) noexcept {
    // The sign bit is tested instead of value < 0 because negative zero has no text here: the
    // fixed form takes no sign, and "0" would read back as positive zero.
    return std::isfinite(value) && !std::signbit(value) && value < static_cast<float>(FixedLimit);
}

// The shortest decimal text that reads back to the same single.
std::string ShortestFixed(float value) {
    // Fixed notation spells out the leading zeros of tiny values, so the smallest singles need
    // dozens of characters. Callers limit the value first.
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    return {buffer, result.ptr};
}

template <class T>
std::string IntegerText(T value) {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

FormWriteProblem NameText(std::span<const std::string_view> names, long long index, std::string& text) {
    // Takes a position, not a code; both ends are checked before the conversion to size_t, and on
    // failure `text` keeps its content.
    if (index < 0 || index >= static_cast<long long>(names.size())) return FormWriteProblem::NoTextForCode;
    text.assign(names[static_cast<std::size_t>(index)]);
    return FormWriteProblem::None;
}

FormWriteProblem NoneText(std::string& text) {
    text = "none";
    return FormWriteProblem::None;
}

FormWriteProblem IdText(RulesElements elements, long long code, bool orNone, std::string& text) {
    // Only the forms where none is -1 pass orNone. Otherwise -1 becomes position -2 and is refused
    // by NameText, as is code 0 at position -1.
    if (orNone && code == -1) {
        text = "none";
        return FormWriteProblem::None;
    }
    return NameText(RulesElementIds(elements), code - 1, text);
}

// A percent kept as a real: a whole percent as "N%", otherwise as the
// fraction, the decimal point moved two places to the left.
FormWriteProblem PercentRealText(float value, std::string& text) {
    // A hundred times the fixed limit, because the reader applies that limit before it multiplies
    // by 100.
    if (!std::isfinite(value) || std::signbit(value) || value >= static_cast<float>(FixedLimit) * 100.0f)
        return FormWriteProblem::RealOutOfRange;
    // A percent text can carry whole percents only, since ParseFixed drops a fraction before '%'.
    // Any other value has to go out as a plain fraction.
    if (value == std::floor(value)) {
        text = IntegerText(static_cast<long long>(value));
        text += '%';
        return FormWriteProblem::None;
    }
    std::string digits = ShortestFixed(value);
    std::size_t point = digits.find('.');
    if (point == std::string::npos) point = digits.size();
    std::string whole = digits.substr(0, point);
    const std::string fraction = point < digits.size() ? digits.substr(point + 1) : std::string();
    while (whole.size() < 2) whole.insert(0, "0");
    // The point moves within the text, so no division can round the value. 12.5 has whole "12" and
    // fraction "5" and becomes "0.125"; 7.25 is padded to "07" and becomes "0.0725"; 150.5 becomes
    // "1.505".
    text = whole.substr(0, whole.size() - 2);
    if (text.empty()) text = "0";
    text += '.';
    text += whole.substr(whole.size() - 2);
    text += fraction;
    return FormWriteProblem::None;
}

} // namespace

// The form chooses the parser and the field supplies the range or text capacity. Numeric forms
// ignore what follows the number, while names must match in full apart from case.
FormReading ReadFormText(RulesForm form, std::string_view text, const RulesField& field) {
    switch (form) {
    case F::None:
        return Outcome(FormReadOutcome::Unreadable);
    case F::Integer:
        return Integer(ReadInteger(text), field);
    case F::Fixed:
        return ReadFixed(text, 0, false, field);
    case F::Percent:
        return ReadFixed(text, 2, true, field);
    case F::PercentReal:
        return ReadFixed(text, 2, false, field);
    // The first character alone decides: "yes", "True" and "1" give 1; everything else, the empty
    // text included, gives 0 and is never Unreadable.
    case F::Bool: {
        const char first = text.empty() ? '\0' : FoldRulesCase(text.front());
        return Integer(first == 'y' || first == 't' || first == '1' ? 1 : 0, field);
    }
    // The text is a distance but the field keeps only whether it is nonzero, so "0.5" and "3" both
    // give 1. A distance that fails to read passes its own outcome on.
    case F::LeptonFlag: {
        FormReading distance = ReadFixed(text, 0, false, field);
        if (distance.outcome != FormReadOutcome::Taken) return distance;
        return Integer(distance.value.real != 0.0f ? 1 : 0, field);
    }
    case F::Armour:
        return Named(ArmourNames, 0, text, field);
    case F::Owner:
        return ReadOwner(text, field);
    case F::Weapon:
        return NamedWithZeroNone(RulesElementIds(RulesElements::Weapons), text, field);
    case F::WeaponOrNone:
        return NamedOrNone(RulesElementIds(RulesElements::Weapons), text, field);
    case F::Structure:
        return NamedWithZeroNone(RulesElementIds(RulesElements::Structures), text, field);
    case F::StructureOrNone:
        return NamedOrNone(RulesElementIds(RulesElements::Structures), text, field);
    case F::Vehicle:
        return Named(RulesElementIds(RulesElements::Vehicles), 1, text, field);
    case F::Projectile:
        return Named(RulesElementIds(RulesElements::Projectiles), 1, text, field);
    case F::Warhead:
        return Named(RulesElementIds(RulesElements::Warheads), 1, text, field);
    case F::Powerup:
        return Named(RulesElementIds(RulesElements::Powerups), 1, text, field);
    case F::WeaponAnim:
        return Named(WeaponAnimNames, 0, text, field);
    case F::ProjectileImage:
        return Named(ProjectileImageNames, 0, text, field);
    case F::PowerupImage:
        return Named(PowerupImageNames, 0, text, field);
    case F::CrateUnit: {
        if (EqualIgnoringCase(text, "none")) return Integer(0, field);
        const int index = FindName(RulesElementIds(RulesElements::Vehicles), text);
        if (index < 0) return Outcome(FormReadOutcome::Unreadable);
        // Only the first thirteen vehicles can come out of a crate.
        if (index >= 13) return Outcome(FormReadOutcome::DoesNotFit);
        // Vehicle codes start at 1, leaving 0 for none.
        return Integer(index + 1, field);
    }
    case F::InfantryImage:
        return Named(RulesElementIds(RulesElements::Infantry), 1, text, field);
    case F::Sound:
        for (const SoundName& sound : SoundNames)
            if (EqualIgnoringCase(sound.name, text)) return Integer(sound.code, field);
        return Outcome(FormReadOutcome::Unreadable);
    case F::PowerupValue: {
        // A point or percent sign marks a fixed number, so "50%" gives 0.5; without one the text
        // is a signed whole amount. Both end up as a real.
        if (text.find_first_of(".%") != std::string_view::npos) return ReadFixed(text, 0, false, field);
        const long long amount = ReadInteger(text);
        // Numbers that ReadInteger stopped at its cap also fall outside this range and are refused
        // here.
        if (amount < std::numeric_limits<std::int32_t>::min() || amount > std::numeric_limits<std::int32_t>::max())
            return Outcome(FormReadOutcome::DoesNotFit);
        return Real(static_cast<float>(amount));
    }
    case F::Name: {
        FormReading reading;
        reading.outcome = FormReadOutcome::Taken;
        reading.value.kind = FieldKind::Text;
        // A longer name is cut to the field's capacity and still counts as taken.
        reading.value.text = text.substr(0, field.textCapacity);
        return reading;
    }
    }
    return Outcome(FormReadOutcome::Unreadable);
}

// Phrases that complete a message to the user. SharesKey and DoesNotReadBack are not results of
// WriteFormText itself.
std::string_view FormWriteProblemText(FormWriteProblem problem) noexcept {
    switch (problem) {
    case FormWriteProblem::None:
        return "";
    case FormWriteProblem::NoKey:
        return "no key holds this field";
    case FormWriteProblem::RealOutOfRange:
        return "a real outside 0 to below 65536";
    case FormWriteProblem::NoTextForCode:
        return "a code without a name in rules text";
    case FormWriteProblem::NameNotWritable:
        return "a name holding ';', a line end or blanks at either end";
    case FormWriteProblem::AmountNotWhole:
        return "a powerup amount that is not a whole number";
    case FormWriteProblem::SharesKey:
        return "another item of its list cannot be written";
    case FormWriteProblem::DoesNotReadBack:
        return "no text reads back to this value";
    }
    return "";
}

// Sets `text` only on success; with any problem it keeps its former content. `multiplier` matters
// to PowerupValue alone, where it chooses between a fixed number and a whole amount.
FormWriteProblem WriteFormText(RulesForm form, const FieldValue& value, bool multiplier, std::string& text) {
    const long long code = value.integer;
    switch (form) {
    case F::None:
        return FormWriteProblem::NoKey;
    case F::Integer:
        text = IntegerText(code);
        return FormWriteProblem::None;
    case F::Fixed:
        if (!FitsFixed(value.real)) return FormWriteProblem::RealOutOfRange;
        text = ShortestFixed(value.real);
        return FormWriteProblem::None;
    case F::Percent:
        text = IntegerText(code);
        text += '%';
        return FormWriteProblem::None;
    case F::PercentReal:
        return PercentRealText(value.real, text);
    case F::Bool:
        if (code != 0 && code != 1) return FormWriteProblem::NoTextForCode;
        text = code ? "yes" : "no";
        return FormWriteProblem::None;
    case F::LeptonFlag:
        if (code != 0 && code != 1) return FormWriteProblem::NoTextForCode;
        // The distance itself is not kept, so 1 stands for any nonzero one.
        text = code ? "1" : "0";
        return FormWriteProblem::None;
    case F::Armour:
        return NameText(ArmourNames, code, text);
    case F::Owner: {
        // Indexed by the code ReadOwner gives; the third text names both sides and so reads back
        // as 2.
        constexpr std::string_view Owners[] = {"allies", "soviet", "allies,soviet"};
        return NameText(Owners, code, text);
    }
    case F::Weapon:
        // None is 0 in this form and must be caught first, because IdText would find no name for
        // it.
        if (code == 0) return NoneText(text);
        return IdText(RulesElements::Weapons, code, false, text);
    case F::WeaponOrNone:
        return IdText(RulesElements::Weapons, code, true, text);
    case F::Structure:
        if (code == 0) return NoneText(text);
        return IdText(RulesElements::Structures, code, false, text);
    case F::StructureOrNone:
        return IdText(RulesElements::Structures, code, true, text);
    case F::Vehicle:
        return IdText(RulesElements::Vehicles, code, false, text);
    case F::Projectile:
        return IdText(RulesElements::Projectiles, code, false, text);
    case F::Warhead:
        return IdText(RulesElements::Warheads, code, false, text);
    case F::Powerup:
        return IdText(RulesElements::Powerups, code, false, text);
    case F::WeaponAnim:
        return NameText(WeaponAnimNames, code, text);
    case F::ProjectileImage:
        return NameText(ProjectileImageNames, code, text);
    case F::PowerupImage:
        return NameText(PowerupImageNames, code, text);
    case F::CrateUnit:
        if (code == 0) {
            text = "none";
            return FormWriteProblem::None;
        }
        // IdText alone would accept later vehicles too, whose names ReadFormText refuses for this
        // form.
        if (code < 1 || code > 13) return FormWriteProblem::NoTextForCode;
        return IdText(RulesElements::Vehicles, code, false, text);
    case F::InfantryImage:
        return IdText(RulesElements::Infantry, code, false, text);
    case F::Sound:
        for (const SoundName& sound : SoundNames)
            if (sound.code == code) {
                text.assign(sound.name);
                return FormWriteProblem::None;
            }
        // A code between the listed ones, such as 1, has no name to write.
        return FormWriteProblem::NoTextForCode;
    case F::PowerupValue:
        if (multiplier) {
            if (!FitsFixed(value.real)) return FormWriteProblem::RealOutOfRange;
            text = ShortestFixed(value.real);
            // A whole multiplier such as 2 becomes "2.0", so that the point keeps it in the fixed
            // branch when read.
            if (text.find('.') == std::string::npos) text += ".0";
            return FormWriteProblem::None;
        }
        // Refuses infinities, NaN, fractions and negative zero, whose sign the text "0" would
        // lose. The bounds are those of a 32-bit integer, the upper one exclusive because
        // 2147483647 has no exact single.
        if (!std::isfinite(value.real) || value.real != std::floor(value.real) ||
            std::signbit(value.real) != (value.real < 0) || value.real < -2147483648.0f || value.real >= 2147483648.0f)
            return FormWriteProblem::AmountNotWhole;
        text = IntegerText(static_cast<long long>(value.real));
        return FormWriteProblem::None;
    case F::Name: {
        const std::string_view name = value.text;
        // An empty name is allowed, and the empty test also guards front() and back(), which need
        // at least one character.
        if (name.find_first_of(";\r\n") != std::string_view::npos ||
            (!name.empty() && (IsRulesBlank(name.front()) || IsRulesBlank(name.back()))))
            return FormWriteProblem::NameNotWritable;
        text.assign(name);
        return FormWriteProblem::None;
    }
    }
    return FormWriteProblem::NoKey;
}

} // namespace kestrune
