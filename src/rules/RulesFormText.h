// The texts of the value forms of rules text: reading one value into a
// field's value, and writing a field's value as text that reads back to the
// identical bytes. Numbers never depend on the locale (from_chars and
// to_chars only).
//
// Choices where the game's rules leave room:
// - fixed: digits, an optional point and fraction digits; at least one digit.
//   A "%" straight after the number makes it a whole percent of the digits
//   before the point ("14.3%" is 0.14, the fraction is dropped). A sign or a
//   text without digits cannot be read. Text after the number is ignored.
//   The value must lie below 65536. The real is the single nearest to the
//   decimal value as written; a value too small for a single is 0.
// - percent: the fixed value times 100, rounded half up on the exact decimal.
// - integer: optional sign and digits, like atoi; digits beyond what any
//   field holds do not fit.
// - weapon and structure: "none" is code 0, the record's own none; the
//   "-or-none" forms hold -1 for none, and an empty text means none too.
// - owner: the items name sides; only "allies" is 0, only "soviet" is 1,
//   anything else both (2); empty items are skipped, and a value with no
//   item at all counts as absent.
// - powerup-value: an amount must fit a 32-bit integer.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "rules/RulesKeyTable.h"

namespace kestrune {

enum class FormReadOutcome : std::uint8_t {
    Taken,      // value holds what the field is to store
    Absent,     // the text counts as no value (an empty owner list)
    Unreadable, // the form cannot read the text (unknown id, no number)
    DoesNotFit, // a number outside what the field or the form holds
};

struct FormReading {
    FormReadOutcome outcome = FormReadOutcome::Unreadable;
    FieldValue value;
};

// Reads `text` (trimmed, no comment) in `form` for a field like `field`.
FormReading ReadFormText(RulesForm form, std::string_view text, const RulesField& field);

// Why a value cannot be written.
enum class FormWriteProblem : std::uint8_t {
    None,
    NoKey,           // the field has no key
    RealOutOfRange,  // a real below 0, from 65536 up, -0 or not a number
    NoTextForCode,   // a code the form has no text for (a sound without a name, a flag of 2)
    NameNotWritable, // a name holding ";" or a line end, or blanks at either end
    AmountNotWhole,  // a powerup amount that is not a whole 32-bit number
    SharesKey,       // another item of its comma list cannot be written
    DoesNotReadBack, // the text would read back to other bytes
};

// One text for each problem, for comments and messages.
std::string_view FormWriteProblemText(FormWriteProblem problem) noexcept;

// Writes `value` in `form`. `multiplier` tells a powerup value that is a
// multiplier (written with a point) from an amount. Returns None and sets
// `text`, or the problem.
FormWriteProblem WriteFormText(RulesForm form, const FieldValue& value, bool multiplier, std::string& text);

// Blanks around names and values: space and tab.
inline constexpr bool IsRulesBlank(char c) noexcept { return c == ' ' || c == '\t'; }
// Inline, as the reader trims every line, key and value of a text.
inline std::string_view TrimRulesBlanks(std::string_view text) noexcept {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && IsRulesBlank(text[begin])) ++begin;
    while (end > begin && IsRulesBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}
// An ASCII capital letter as its small letter; any other byte as it is.
inline constexpr char FoldRulesCase(char c) noexcept {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
// ASCII letters compare without regard to case. Names are mostly written
// as the tables spell them, so equal bytes are not folded.
inline bool EqualIgnoringCase(std::string_view a, std::string_view b) noexcept {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i] && FoldRulesCase(a[i]) != FoldRulesCase(b[i])) return false;
    return true;
}

} // namespace kestrune
