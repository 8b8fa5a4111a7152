/*
 * Paths are cut into keys and followed through nested dictionaries. The typed readers all go
 * through objectAtPath and then test what was found, turning to their fallback when it does not
 * fit. Writing follows the same keys but makes the missing levels.
 */
#include "engine_extension/Utilities/KeyPath.h"

#include <optional>

#include "engine/core/Saturate.h"
#include "engine/core/Values.h"
#include "engine_extension/Utilities/StringUtil.h"

using namespace engine;

namespace {

std::vector<std::string> keysOf(std::string_view path, std::string_view separator) {
    auto keys = separator.empty() ? tokenize(path, "./", true) : split(path, separator);
    // Doubled, leading and trailing separators leave empty keys; without them "a..b" reads like
    // "a.b".
    std::erase(keys, "");
    return keys;
}

template <class T>
T* typedAtPath(const Dictionary& dictionary, std::string_view path, T* fallback = nullptr) {
    auto* found = dynamic_cast<T*>(objectAtPath(dictionary, path));
    // A missing value and one of another type end alike in the fallback.
    return found ? found : fallback;
}

// Strings are not numbers here, so the callers that accept them test for them first.
std::optional<double> boxedNumber(const Object* object) {
    if (const auto* flag = dynamic_cast<const Bool*>(object)) return flag->value();
    if (const auto* integer = dynamic_cast<const Integer*>(object)) return integer->value();
    if (const auto* single = dynamic_cast<const Float*>(object)) return single->value();
    if (const auto* real = dynamic_cast<const Double*>(object)) return real->value();
    return std::nullopt;
}

}  // namespace

Object* objectAtPath(const Dictionary& dictionary, std::string_view path, std::string_view separator,
                     Object* fallback) {
    if (path.empty()) return nullptr;
    const auto keys = keysOf(path, separator);
    // A path such as "." is not empty but holds no key, and only this case uses the fallback.
    if (keys.empty()) return fallback;
    const Dictionary* current = &dictionary;
    Object* found = nullptr;
    for (const std::string& key : keys) {
        found = current ? current->get(key) : nullptr;
        // Once a value is no dictionary this turns null, and each later key then finds nothing.
        current = dynamic_cast<const Dictionary*>(found);
    }
    // A path that goes on past its last key names a dictionary; a value standing there is not one.
    const bool goesOn = separator.empty() ? path.ends_with('.') || path.ends_with('/') : path.ends_with(separator);
    // For "a." a dictionary at "a" is returned, but a number there gives null.
    return goesOn && !current ? nullptr : found;
}

Dictionary* dictionaryAtPath(const Dictionary& dictionary, std::string_view path, Dictionary* fallback) {
    return typedAtPath(dictionary, path, fallback);
}

Array* arrayAtPath(const Dictionary& dictionary, std::string_view path, Array* fallback) {
    return typedAtPath(dictionary, path, fallback);
}

int intAtPath(const Dictionary& dictionary, std::string_view path, int fallback) {
    // A string that is present is parsed and never leads to the fallback.
    if (const auto* text = typedAtPath<String>(dictionary, path)) return text->intValue();
    return saturate<int>(doubleAtPath(dictionary, path, fallback));
}

double doubleAtPath(const Dictionary& dictionary, std::string_view path, double fallback) {
    if (const auto* text = typedAtPath<String>(dictionary, path)) return text->doubleValue();
    return boxedNumber(objectAtPath(dictionary, path)).value_or(fallback);
}

std::string stringAtPath(const Dictionary& dictionary, std::string_view path, std::string_view fallback) {
    const Object* object = objectAtPath(dictionary, path);
    if (const auto* text = dynamic_cast<const String*>(object)) return text->value();
    const auto number = boxedNumber(object);
    if (!number) return std::string(fallback);
    // Whole kinds print without decimals and the others with six: true gives "1", a Double of 2.5
    // gives "2.500000".
    const bool whole = dynamic_cast<const Bool*>(object) || dynamic_cast<const Integer*>(object);
    return format("%.*f", whole ? 0 : 6, *number);
}

bool boolAtPath(const Dictionary& dictionary, std::string_view path, bool fallback) {
    if (const auto* text = typedAtPath<String>(dictionary, path)) return text->value() == "1" || fallback;
    // The fallback travels as 0 or 1 and comes back unchanged by the comparison.
    return doubleAtPath(dictionary, path, fallback) != 0;
}

bool setObjectAtPath(Dictionary& dictionary, Object* object, std::string_view path, std::string_view separator) {
    if (path.empty()) return false;
    auto keys = keysOf(path, separator);
    // A path made only of separators serves whole as a single key.
    if (keys.empty()) keys.emplace_back(path);

    Dictionary* current = &dictionary;
    // The last key is left out, as it receives the object itself.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        if (!current->contains(keys[i])) current->set(keys[i], Dictionary::create());
        current = current->get<Dictionary>(keys[i]);
        // Failing here leaves no new dictionaries behind: below one just made everything is
        // missing, so the walk can no longer be blocked.
        if (!current) return false;
    }
    current->set(keys.back(), object);
    return true;
}

bool setKeyValues(Dictionary& dictionary, std::initializer_list<std::pair<std::string_view, Object*>> pairs) {
    for (const auto& [path, value] : pairs) {
        if (!value) break;
        // Pairs stored before the failing one stay.
        if (!setObjectAtPath(dictionary, value, path)) return false;
    }
    return true;
}
