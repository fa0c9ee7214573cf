// kestrune-make-example RECIPE OUT
//
// Builds a bundled example settings file from its text recipe, so every
// example can be regenerated and checked byte for byte. The recipe patches
// the reproducible defaults record (time stamp 0, no user name) one named
// field per line:
//
//   # a comment
//   FileDescription = Big tanks for everyone      header text or number
//   CrateSettings CrateMinimum = 3                 field of a plain block
//   Vehicles 3 Strength = 600                      field of element 3
//   VehicleNames 2 = Rhino                         unit name 2
//   VehicleTechLevels 2 = 5                        tech level of unit 2
//   CratePowerups 8 Description = "!Cash "         quotes keep outer blanks
//
// Recipes are UTF-8; texts are stored in code page 1252. A recipe that sets
// FormatVersion to 5 produces a version-5 file (its first 11458 bytes).
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "report/Cp1252.h"
#include "tests/support/RecordBuilder.h"

namespace kestrune {
namespace {

std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> words;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// UTF-8 to code page 1252; a character the code page lacks is an error.
std::string Utf8ToCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 0;
        if (length == 0 || i + length > utf8.size()) throw std::invalid_argument("text is not UTF-8");
        char32_t cp = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (std::size_t k = 1; k < length; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) throw std::invalid_argument("text is not UTF-8");
            cp = (cp << 6) | (c & 0x3F);
        }
        i += length;
        bool found = false;
        for (int b = 0; b < 256 && !found; ++b) {
            if (Cp1252ToCodePoint(static_cast<unsigned char>(b)) == cp) {
                out.push_back(static_cast<char>(b));
                found = true;
            }
        }
        if (!found) throw std::invalid_argument("a character of the text has no code page 1252 byte");
    }
    return out;
}

double Number(const std::string& text) {
    double value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) throw std::invalid_argument("'" + text + "' is not a number");
    return value;
}

int ElementNumber(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) throw std::invalid_argument("'" + text + "' is not an element number");
    return value;
}

bool EndsWith(std::string_view s, std::string_view end) { return s.ends_with(end); }

void ApplyLine(SettingsRecord& record, std::string_view line) {
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) throw std::invalid_argument("no '=' in the line");
    const std::vector<std::string> target = Words(line.substr(0, equals));
    std::string_view raw = Trim(line.substr(equals + 1));
    if (raw.size() >= 2 && raw.front() == '"' && raw.back() == '"') raw = raw.substr(1, raw.size() - 2);
    const std::string value(raw);

    switch (target.size()) {
    case 1:
        if (target[0] == "FileDescription" || target[0] == "UserName" || target[0] == "OriginName")
            testing::SetText(record, "Header", 0, target[0], Utf8ToCp1252(value));
        else
            testing::SetField(record, "Header", 0, target[0], Number(value));
        return;
    case 2:
        if (EndsWith(target[0], "Names"))
            testing::SetText(record, target[0], ElementNumber(target[1]), "Name", Utf8ToCp1252(value));
        else if (EndsWith(target[0], "TechLevels"))
            testing::SetField(record, target[0], ElementNumber(target[1]), "TechLevel", Number(value));
        else
            testing::SetField(record, target[0], 0, target[1], Number(value));
        return;
    case 3:
        if (target[2] == "Description")
            testing::SetText(record, target[0], ElementNumber(target[1]), target[2], Utf8ToCp1252(value));
        else
            testing::SetField(record, target[0], ElementNumber(target[1]), target[2], Number(value));
        return;
    default:
        throw std::invalid_argument("expected 'Block [element] Field = value'");
    }
}

int Run(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "Usage: kestrune-make-example RECIPE OUT\n";
        return 2;
    }
    const std::string recipePath = argv[1];
    std::ifstream recipe(recipePath);
    if (!recipe) {
        std::cerr << "Cannot read " << recipePath << "\n";
        return 2;
    }

    SettingsRecord record = testing::DefaultRecord();
    int lineNumber = 0;
    for (std::string line; std::getline(recipe, line);) {
        ++lineNumber;
        const std::string_view content = Trim(line);
        if (content.empty() || content.front() == '#') continue;
        try {
            ApplyLine(record, content);
        } catch (const std::exception& e) {
            std::cerr << recipePath << ":" << lineNumber << ": " << e.what() << "\n";
            return 1;
        }
    }

    std::vector<unsigned char> bytes = testing::Bytes(record);
    if (record.FormatVersion.get() == 5) bytes.resize(Version5RecordSize);
    try {
        testing::WriteFile(argv[2], bytes);
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 2;
    }
    return 0;
}

} // namespace
} // namespace kestrune

int main(int argc, char** argv) { return kestrune::Run(argc, argv); }
