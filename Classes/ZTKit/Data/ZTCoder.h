/// The key-value coder that records write themselves into and read themselves from.
#pragma once

#include <optional>

#include "ZTKit/Data/ZTNumber.h"
#include "engine/core/Array.h"
#include "engine/core/Dictionary.h"

namespace zentar {

class ZTCoder;

/// A record that can be archived. It is constructed with its defaults first; `initWithCoder` then overwrites them.
class ZTCoding {
public:
    virtual void encodeWithCoder(ZTCoder& coder) const = 0;
    virtual void initWithCoder(const ZTCoder& coder) = 0;

protected:
    ZTCoding() = default;
    ZTCoding(const ZTCoding&) = default;
    ZTCoding& operator=(const ZTCoding&) = default;
    ~ZTCoding() = default;
};

class ZTCoder final : public engine::Object {
public:
    using Key = std::string_view;

    explicit ZTCoder(engine::Dictionary* dictionary = nullptr);
    static ZTCoder* create(engine::Dictionary* dictionary = nullptr) { return engine::make<ZTCoder>(dictionary); }

    engine::Dictionary* getEncodeDic() const { return m_dictionary; }

    void encodeIntForKey(int value, Key key) { encodeNumber(value, key); }
    void encodeInt64ForKey(std::int64_t value, Key key) { encodeNumber(value, key); }
    void encodeFloatForKey(float value, Key key) { encodeNumber(value, key); }
    void encodeDoubleForKey(double value, Key key) { encodeNumber(value, key); }
    void encodeBoolForKey(bool value, Key key) { encodeNumber(value, key); }
    void encodeStringForKey(std::string_view value, Key key) { m_dictionary->setString(key, value); }
    // These store nothing for null.
    void encodeObjectForKey(const ZTCoding* record, Key key);
    void encodeArrayForKey(const engine::Array* array, Key key) { encodeArrayForKeyTo(array, key, m_dictionary); }
    void encodeDictionaryForKey(const engine::Dictionary* dictionary, Key key) {
        encodeDictionaryForKeyTo(dictionary, key, m_dictionary);
    }

    // Each gives the fallback when the key is missing or holds another kind.
    int decodeIntForKey(Key key, int fallback = 0) const { return decodeNumber(key, &ZTNumber::intValue, fallback); }
    std::int64_t decodeInt64ForKey(Key key, std::int64_t fallback = 0) const {
        return decodeNumber(key, &ZTNumber::int64Value, fallback);
    }
    float decodeFloatForKey(Key key, float fallback = 0) const {
        return decodeNumber(key, &ZTNumber::floatValue, fallback);
    }
    double decodeDoubleForKey(Key key, double fallback = 0) const {
        return decodeNumber(key, &ZTNumber::doubleValue, fallback);
    }
    bool decodeBoolForKey(Key key, bool fallback = false) const {
        return decodeNumber(key, &ZTNumber::boolValue, fallback);
    }
    std::string decodeStringForKey(Key key, std::string_view fallback = {}) const {
        return m_dictionary->getString(key, fallback);
    }
    engine::Dictionary* decodeDictionaryForKey(Key key, engine::Dictionary* fallback = nullptr) const;
    engine::Array* decodeArrayForKey(Key key, engine::Array* fallback = nullptr) const;
    /// The coder that stands for a nested record.
    ZTCoder* decodeObjectForKey(Key key) const { return m_dictionary->get<ZTCoder>(key); }

    // To the coded tree, which holds only what JSON can, and back. Results are autoreleased; null gives null.
    static engine::Dictionary* getEncodeDictionary(const engine::Dictionary* dictionary);
    static engine::Array* getEncodeArray(const engine::Array* array);
    static engine::Dictionary* getObjectDictionary(const ZTCoding* record);
    // These add the coded copy to the target, and do nothing when either is null.
    static void encodeArrayToArray(const engine::Array* array, engine::Array* target);
    static void encodeDictionaryToArray(const engine::Dictionary* dictionary, engine::Array* target);
    static void encodeArrayForKeyTo(const engine::Array* array, Key key, engine::Dictionary* target);
    static void encodeDictionaryForKeyTo(const engine::Dictionary* dictionary, Key key, engine::Dictionary* target);
    static engine::Dictionary* getDecodeDictionary(const engine::Dictionary* dictionary);
    static engine::Array* getDecodeArray(const engine::Array* array);
    static ZTCoder* getDecodeObject(const engine::Dictionary* codingValue);

private:
    template <class T>
    void encodeNumber(T value, Key key) {
        m_dictionary->set(key, engine::RefPtr<ZTNumber>::make(value));
    }
    template <class T>
    T decodeNumber(Key key, T (ZTNumber::*representation)() const, T fallback) const {
        const auto* number = m_dictionary->get<ZTNumber>(key);
        return number ? (number->*representation)() : fallback;
    }

    engine::RefPtr<engine::Dictionary> m_dictionary;
};

/// The record that a decoded object stands for; nothing when the object is not a coder.
template <std::derived_from<ZTCoding> Record>
std::optional<Record> decodeRecord(const engine::Object* object) {
    const auto* coder = dynamic_cast<const ZTCoder*>(object);
    if (!coder) return std::nullopt;
    Record record;
    record.initWithCoder(*coder);
    return record;
}

}  // namespace zentar
