// Writing a rules-text fragment: the keys that, laid over a base record,
// give a record.
//
// The fragment holds only the keys whose fields differ from the base, one
// "key=value" per line, its sections in the report's category order (the
// general blocks in [General], then Recharge, AI, IQ, the difficulty levels,
// MultiplayerDefaults, the countries, infantry, structures, vehicles,
// weapons, projectiles, warheads, land types and Powerups), elements in
// record order, a section's keys in the order of the key table, a blank
// line between sections. Lines end in CR LF; texts are code page 1252
// bytes. Ids are written as the game spells them ("WEAP", "TeslaZap").
//
// A comma list (Verses, Prerequisite, a powerup) is written whole when any
// of its items differs; a trailing "none" of a Prerequisite list is left
// out, since a list names the whole set.
//
// A value rules text cannot express is never written wrong. Each such field
// that differs from the base is left out of the keys and named instead in a
// comment line at the top of the fragment, one line per field, in the order
// of the fragment's sections:
//
//   ; not expressible: <block> [<element> ]<field> = <value>: <reason>
//
// <block> and <field> are the record's names ("Weapons", "Report"), the
// element is its 1-based number (left out for blocks with one element),
// <value> the stored value: a decimal integer, the shortest decimal of a
// real ("nan", "-0"), a name in double quotes (bytes below 0x20, '"' and
// '\' as \xNN), or the raw bytes of a field without meaning in hex
// ("01 02"); <reason> is FormWriteProblemText of the problem. Example:
//
//   ; not expressible: Weapons 24 Report = 117: a code without a name in rules text
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rules/RulesFormText.h"
#include "settings/SettingsRecord.h"

namespace kestrune {

struct InexpressibleField {
    std::string_view block; // the SettingsRecord member
    std::string_view field; // the field inside it
    int element = 0;        // 1-based; 0 for blocks with one element
    std::string value;      // as the comment line shows it
    FormWriteProblem problem = FormWriteProblem::None;
};

struct RulesFragment {
    std::string text;
    std::vector<InexpressibleField> notExpressible;
};

// The fragment that, laid over `base`, gives `record` in every field rules
// text can express.
RulesFragment WriteRulesFragment(const SettingsRecord& record, const SettingsRecord& base);

} // namespace kestrune
