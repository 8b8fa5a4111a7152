/// Trees of engine objects written as JSON, which is shorter than building them or than a property list.
#pragma once

#include <stdexcept>

#include "ZTKit/Data/ZTJSON.h"
#include "engine/services/PropertyList.h"

inline engine::Dictionary* fromJson(const std::string& text) {
    auto* dictionary = zentar::ZTJSON::dictionaryWithString(text);
    if (!dictionary) throw std::invalid_argument("not a JSON object: " + text);
    return dictionary;
}

inline std::string toJson(const engine::Object* tree) {
    return zentar::ZTJSON().stringWithObject(tree).value();
}

/// The same tree as a property list would hold it: every number a string.
inline engine::Object* withStringLeaves(engine::Object* tree) {
    if (const auto* number = dynamic_cast<zentar::ZTNumber*>(tree))
        return engine::String::create(engine::format("%.10g", number->doubleValue()));
    if (const auto* array = dynamic_cast<engine::Array*>(tree)) {
        auto* copy = engine::Array::create();
        for (engine::Object* item : *array) copy->add(withStringLeaves(item));
        return copy;
    }
    if (const auto* dictionary = dynamic_cast<engine::Dictionary*>(tree)) {
        auto* copy = engine::Dictionary::create();
        for (const auto& [key, value] : *dictionary) copy->set(key, withStringLeaves(value));
        return copy;
    }
    return tree;
}

inline engine::Dictionary& propertiesFromJson(const std::string& text) {
    return dynamic_cast<engine::Dictionary&>(*withStringLeaves(fromJson(text)));
}
