/// Writes and reads a saved record from one list of its fields, so that each key is spelt once for both directions.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <type_traits>

#include "ZTKit/Data/ZTCoder.h"
#include "engine/core/Text.h"

// A record lists its fields in a template `forEachSavedField(record, visit)` that calls `visit(key, field, fallback)`
// for each number, flag, enum or text, `visit(key, table)` for each table of numbers by id, and
// `visit(key, table, getID)` for each table of records, which go under the ids that their getter gives. The fallback is
// what a save that lacks the key gives, which need not be the field's own default. `encodeWithCoder` then hands the
// list a `SavedFieldWriter`, and `initWithCoder` a `SavedFieldReader`.

/// Keeps the order of the list, which is the order of the keys in the save.
class SavedFieldWriter {
public:
    explicit SavedFieldWriter(zentar::ZTCoder& coder) : m_coder(coder) {}

    template <class T>
    void operator()(std::string_view key, const T& value, const std::type_identity_t<T>& /*fallback*/) const {
        if constexpr (std::is_same_v<T, bool>)
            m_coder.encodeBoolForKey(value, key);
        else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>)
            m_coder.encodeIntForKey(value, key);
        else if constexpr (std::is_same_v<T, float>)
            m_coder.encodeFloatForKey(value, key);
        else if constexpr (std::is_same_v<T, double>)
            m_coder.encodeDoubleForKey(value, key);
        else
            m_coder.encodeStringForKey(value, key);
    }

    /// A flag that the save holds as the integer 0 or 1.
    void asInteger(std::string_view key, bool value, bool /*fallback*/) const {
        m_coder.encodeIntForKey(value ? 1 : 0, key);
    }

    /// Records, under their ids in decimal.
    template <class T>
    void operator()(std::string_view key, const std::map<int, T>& table, int (T::* /*getID*/)() const) const {
        (*this)(key, table);
    }

    /// Numbers, or records, under their ids in decimal.
    template <class T>
    void operator()(std::string_view key, const std::map<int, T>& table) const {
        auto* coded = engine::Dictionary::create();
        for (const auto& [id, value] : table) {
            if constexpr (std::is_arithmetic_v<T>)
                coded->set(std::to_string(id), zentar::ZTNumber::create(value));
            else
                coded->set(std::to_string(id), zentar::ZTCoder::getObjectDictionary(&value));
        }
        m_coder.getEncodeDic()->set(key, coded);
    }

private:
    zentar::ZTCoder& m_coder;
};

/// A key that holds something of another kind reads as missing.
class SavedFieldReader {
public:
    explicit SavedFieldReader(const zentar::ZTCoder& coder) : m_coder(coder) {}

    template <class T>
    void operator()(std::string_view key, T& field, const std::type_identity_t<T>& fallback) const {
        if constexpr (std::is_same_v<T, bool>)
            field = m_coder.decodeBoolForKey(key, fallback);
        else if constexpr (std::is_same_v<T, int>)
            field = m_coder.decodeIntForKey(key, fallback);
        else if constexpr (std::is_enum_v<T>)
            field = static_cast<T>(m_coder.decodeIntForKey(key, fallback));
        else if constexpr (std::is_same_v<T, float>)
            field = m_coder.decodeFloatForKey(key, fallback);
        else if constexpr (std::is_same_v<T, double>)
            field = m_coder.decodeDoubleForKey(key, fallback);
        else
            field = m_coder.decodeStringForKey(key, fallback);
    }

    void asInteger(std::string_view key, bool& flag, bool fallback) const {
        flag = m_coder.decodeBoolForKey(key, fallback);
    }

    /// A number goes under the key it was saved under.
    template <class T>
    void operator()(std::string_view key, std::map<int, T>& table) const {
        static_assert(std::is_arithmetic_v<T>);
        table.clear();
        for (const auto& [id, value] : *m_coder.decodeDictionaryForKey(key, engine::Dictionary::create()))
            if (const auto* number = dynamic_cast<const zentar::ZTNumber*>(value.get()))
                table[engine::parseInt(id)] = static_cast<T>(number->intValue());
    }

    /// A record goes under its own id, whatever key it was saved under.
    template <class T>
    void operator()(std::string_view key, std::map<int, T>& table, int (T::*getID)() const) const {
        table.clear();
        for (const auto& [id, value] : *m_coder.decodeDictionaryForKey(key, engine::Dictionary::create()))
            if (const auto record = zentar::decodeRecord<T>(value)) table[((*record).*getID)()] = *record;
    }

private:
    const zentar::ZTCoder& m_coder;
};
