/*
 * Converts between trees of engine objects and a coded tree of dictionaries, arrays, strings,
 * numbers and nulls. Encoding walks the tree recursively and has each record write itself into a
 * coder of its own, whose dictionary goes into a marked wrapper. Decoding turns a wrapper into a
 * ZTCoder, not into the record, since the wrapper does not name the type; the caller, who knows
 * it, fills a record from that coder. A coded tree must therefore go through getDecodeDictionary
 * or getDecodeObject before decodeObjectForKey can find a record in it.
 */
#include "ZTKit/Data/ZTCoder.h"

#include "engine/core/Log.h"
#include "engine/core/Values.h"

using namespace engine;

namespace zentar {
namespace {

// These strings stand in every saved record; with either key or the marker changed, decodeValue
// would take older records for plain dictionaries.
constexpr std::string_view kCodingClassKey = "CodingClass";
constexpr std::string_view kCodingValueKey = "CodingValue";
constexpr std::string_view kCodingClass = "ZTCoder";

using Conversion = Object* (*)(Object*);

Dictionary* convert(const Dictionary* source, Conversion conversion) {
    if (!source) return nullptr;
    auto* converted = Dictionary::create();
    for (const auto& [key, value] : *source) converted->set(key, conversion(value));
    return converted;
}

Array* convert(const Array* source, Conversion conversion) {
    if (!source) return nullptr;
    auto* converted = Array::create();
    for (Object* item : *source) converted->add(conversion(item));
    return converted;
}

/// The coded form of a value that is neither an array nor a dictionary; null for what JSON cannot hold.
Object* encodeLeaf(Object* value) {
    if (dynamic_cast<ZTNumber*>(value) || dynamic_cast<String*>(value) || dynamic_cast<ZTNull*>(value)) return value;
    // The engine's own boxes become ZTNumber because the number decoders look for that class
    // alone.
    if (const auto* integer = dynamic_cast<Integer*>(value)) return ZTNumber::create(integer->value());
    if (const auto* real = dynamic_cast<Float*>(value)) return ZTNumber::create(real->value());
    if (const auto* flag = dynamic_cast<Bool*>(value)) return ZTNumber::create(flag->value());
    // A cast across the hierarchy: Object and ZTCoding are separate bases, so it succeeds for an
    // object that inherits both, as IAPProduct does.
    if (const auto* record = dynamic_cast<ZTCoding*>(value)) return ZTCoder::getObjectDictionary(record);
    logWarning("ZTCoder unsupport object found in dictionary");
    return nullptr;
}

Object* decodeValue(Object* value) {
    if (const auto* dictionary = dynamic_cast<Dictionary*>(value)) {
        const auto* fields = dictionary->get<Dictionary>(kCodingValueKey);
        // Both the marker and a dictionary under CodingValue are needed; otherwise the dictionary
        // counts as plain data and its values are decoded one by one.
        if (fields && dictionary->getString(kCodingClassKey) == kCodingClass) return ZTCoder::getDecodeObject(fields);
        return ZTCoder::getDecodeDictionary(dictionary);
    }
    if (const auto* array = dynamic_cast<Array*>(value)) return ZTCoder::getDecodeArray(array);
    return value;
}

}  // namespace

// A given dictionary is shared, not copied, so encoding writes straight into the caller's.
ZTCoder::ZTCoder(Dictionary* dictionary) : m_dictionary(dictionary ? dictionary : Dictionary::create()) {}

void ZTCoder::encodeObjectForKey(const ZTCoding* record, Key key) {
    if (record) m_dictionary->set(key, getObjectDictionary(record));
}

Dictionary* ZTCoder::decodeDictionaryForKey(Key key, Dictionary* fallback) const {
    auto* dictionary = m_dictionary->get<Dictionary>(key);
    return dictionary ? dictionary : fallback;
}

Array* ZTCoder::decodeArrayForKey(Key key, Array* fallback) const {
    auto* array = m_dictionary->get<Array>(key);
    return array ? array : fallback;
}

Dictionary* ZTCoder::getEncodeDictionary(const Dictionary* dictionary) {
    if (!dictionary) return nullptr;
    auto* converted = Dictionary::create();
    for (const auto& [key, value] : *dictionary) {
        // Containers are tested before encodeLeaf, which would report them as unsupported. They
        // are copied at every depth, through calls that lead back here, so the tree must not
        // contain itself.
        if (const auto* array = dynamic_cast<Array*>(value.get()))
            encodeArrayForKeyTo(array, key, converted);
        else if (const auto* nested = dynamic_cast<Dictionary*>(value.get()))
            encodeDictionaryForKeyTo(nested, key, converted);
        else
            converted->set(key, encodeLeaf(value));
    }
    return converted;
}

Array* ZTCoder::getEncodeArray(const Array* array) {
    if (!array) return nullptr;
    auto* converted = Array::create();
    for (Object* item : *array) {
        if (const auto* nested = dynamic_cast<Array*>(item))
            encodeArrayToArray(nested, converted);
        else if (const auto* dictionary = dynamic_cast<Dictionary*>(item))
            encodeDictionaryToArray(dictionary, converted);
        else
            converted->add(encodeLeaf(item));
    }
    return converted;
}

void ZTCoder::encodeArrayToArray(const Array* array, Array* target) {
    if (array && target) target->add(getEncodeArray(array));
}

void ZTCoder::encodeDictionaryToArray(const Dictionary* dictionary, Array* target) {
    if (dictionary && target) target->add(getEncodeDictionary(dictionary));
}

void ZTCoder::encodeArrayForKeyTo(const Array* array, Key key, Dictionary* target) {
    if (array && target) target->set(key, getEncodeArray(array));
}

void ZTCoder::encodeDictionaryForKeyTo(const Dictionary* dictionary, Key key, Dictionary* target) {
    if (dictionary && target) target->set(key, getEncodeDictionary(dictionary));
}

// An IAPPurchasedInfo that has only the transaction id T1 becomes a dictionary with CodingClass
// "ZTCoder" and, under CodingValue, a dictionary with transactionId "T1".
Dictionary* ZTCoder::getObjectDictionary(const ZTCoding* record) {
    if (!record) return nullptr;
    ZTCoder coder;
    record->encodeWithCoder(coder);
    auto* dictionary = Dictionary::create();
    dictionary->setString(kCodingClassKey, kCodingClass);
    dictionary->set(kCodingValueKey, coder.getEncodeDic());
    return dictionary;
}

Dictionary* ZTCoder::getDecodeDictionary(const Dictionary* dictionary) {
    return convert(dictionary, decodeValue);
}

Array* ZTCoder::getDecodeArray(const Array* array) {
    return convert(array, decodeValue);
}

// Nested wrappers are decoded first, so the new coder already holds coders for the records inside
// it.
ZTCoder* ZTCoder::getDecodeObject(const Dictionary* codingValue) {
    return codingValue ? create(getDecodeDictionary(codingValue)) : nullptr;
}

}  // namespace zentar
