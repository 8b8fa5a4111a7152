/// Small conveniences for reading and writing the sources' elements.
#pragma once

#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tools/assets/reading/Scope.h"

namespace art {

using Element = pugi::xml_node;

inline bool is(Element element, std::string_view name) {
    return element.name() == name;
}

// The fallback is for an absent attribute only; one that is present but empty gives an empty text.
inline std::string textOf(Element element, const char* attribute, const char* otherwise = "") {
    return element.attribute(attribute).as_string(otherwise);
}

inline double numberOf(Element element, const char* attribute, double otherwise = 0) {
    // toNumber is used so that a malformed or empty value throws instead of quietly counting as 0.
    return element.attribute(attribute) ? toNumber(textOf(element, attribute)) : otherwise;
}

// An element is a handle, so the tree itself changes. An existing attribute is overwritten, never
// doubled.
inline void setAttribute(Element element, const char* name, const std::string& value) {
    (element.attribute(name) ? element.attribute(name) : element.append_attribute(name)).set_value(value.c_str());
}

inline std::string serialise(Element element) {
    std::ostringstream text;
    element.print(text, "", pugi::format_raw);
    return text.str();
}

inline std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    // Any run of white space separates, so an empty text has no words.
    std::istringstream stream(text);
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

}  // namespace art
