// The FILEs of one kestrune-report run, in order: the names given on the
// command line and, at the place of each --files-from, the names its LIST
// holds.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kestrune {

// The names are kept as the LISTs held them, one text per LIST, and split
// while they are walked: a list of millions of short names costs its own
// size, not a string per name.
class InputNames {
public:
    // A FILE of the command line.
    void addName(std::string_view name);
    // The names in `content`, one a line (a CR before the line feed is
    // dropped, as a list written on Windows has one) or, with
    // `nulSeparated`, NUL-terminated. A last name needs no terminator;
    // empty names are skipped.
    void addList(std::string content, bool nulSeparated);

    // How many names there are.
    std::size_t count() const;

    // Calls `visit(name)` for each name in order, while it returns true;
    // false when a call stopped the walk.
    template <class Visit>
    bool forEach(Visit&& visit) const {
        for (const Part& part : parts_) {
            if (!part.list) {
                if (!visit(std::string_view(part.text))) return false;
                continue;
            }
            const char end = part.nulSeparated ? '\0' : '\n';
            std::string_view rest = part.text;
            while (!rest.empty()) {
                const std::size_t stop = rest.find(end);
                std::string_view name = rest.substr(0, stop);
                rest.remove_prefix(stop == std::string_view::npos ? rest.size() : stop + 1);
                if (!part.nulSeparated && name.ends_with('\r')) name.remove_suffix(1);
                if (!name.empty() && !visit(name)) return false;
            }
        }
        return true;
    }

private:
    struct Part {
        std::string text; // a name, or a LIST's whole text
        bool list = false;
        bool nulSeparated = false;
    };
    std::vector<Part> parts_;
};

} // namespace kestrune
