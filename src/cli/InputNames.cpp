/*
 * Stores command-line names and whole LIST texts as parts in the order they are added, and counts
 * the names by walking them with forEach.
 */
#include "cli/InputNames.h"

#include <utility>

namespace kestrune {

void InputNames::addName(std::string_view name) { parts_.push_back(Part{std::string(name), false, false}); }

void InputNames::addList(std::string content, bool nulSeparated) {
    parts_.push_back(Part{std::move(content), true, nulSeparated});
}

std::size_t InputNames::count() const {
    std::size_t names = 0;
    forEach([&names](std::string_view) {
        ++names;
        return true;
    });
    return names;
}

} // namespace kestrune
