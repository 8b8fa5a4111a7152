/*
 * Turns XML property lists into trees of engine objects and back. Reading goes from parse to
 * readValue, which recurses by way of readEntries and readItems; a null from any depth travels up
 * and rejects the whole list. Writing is more lenient: appendValue leaves out what it cannot write
 * and keeps the rest. The two ways are not symmetric, since a boxed number or flag comes back as a
 * String.
 */
#include "engine/services/PropertyList.h"

#include <pugixml.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"

namespace engine::plist {
namespace {

// The root has depth 0, so 65 levels pass and the next is refused. The bound keeps a deeply nested
// list from exhausting the stack, as readValue recurses for each level.
constexpr int kDeepestNesting = 64;

RefPtr<Object> readValue(pugi::xml_node element, int depth);

/// Passes over stray text between elements.
pugi::xml_node elementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) node = node.next_sibling();
    return node;
}

RefPtr<Object> readEntries(pugi::xml_node element, int depth) {
    const auto dictionary = RefPtr<Dictionary>::make();
    for (pugi::xml_node key = elementFrom(element.first_child()); key;) {
        // Elements are taken in pairs. A last key with no value gives a null node here, whose
        // empty name matches no kind in readValue, so the dictionary is refused.
        const pugi::xml_node valueElement = elementFrom(key.next_sibling());
        RefPtr<Object> value = readValue(valueElement, depth + 1);
        if (std::string_view(key.name()) != "key" || !value) return nullptr;
        dictionary->set(key.child_value(), std::move(value));
        key = elementFrom(valueElement.next_sibling());
    }
    return dictionary;
}

RefPtr<Object> readItems(pugi::xml_node element, int depth) {
    const auto array = RefPtr<Array>::make();
    for (pugi::xml_node item = elementFrom(element.first_child()); item; item = elementFrom(item.next_sibling())) {
        RefPtr<Object> value = readValue(item, depth + 1);
        if (!value) return nullptr;
        array->add(std::move(value));
    }
    return array;
}

RefPtr<Object> readValue(pugi::xml_node element, int depth) {
    if (depth > kDeepestNesting) return nullptr;
    const std::string_view kind = element.name();
    if (kind == "string" || kind == "integer" || kind == "real") return RefPtr<String>::make(element.child_value());
    if (kind == "true" || kind == "false") return RefPtr<String>::make(kind == "true" ? "1" : "0");
    if (kind == "dict") return readEntries(element, depth);
    if (kind == "array") return readItems(element, depth);
    return nullptr;
}

void appendText(pugi::xml_node parent, const char* kind, const std::string& text) {
    parent.append_child(kind).text().set(text.c_str());
}

/// Returns whether the object is of a kind that a list can hold.
bool appendValue(pugi::xml_node parent, const Object* value) {
    if (const auto* text = dynamic_cast<const String*>(value)) {
        appendText(parent, "string", text->value());
    } else if (const auto* integer = dynamic_cast<const Integer*>(value)) {
        appendText(parent, "integer", std::to_string(integer->value()));
    } else if (const auto* single = dynamic_cast<const Float*>(value)) {
        // Nine significant digits are enough to read back the same float, and seventeen the same
        // double; 0.1f is written as 0.100000001.
        appendText(parent, "real", format("%.9g", single->value()));
    } else if (const auto* real = dynamic_cast<const Double*>(value)) {
        appendText(parent, "real", format("%.17g", real->value()));
    } else if (const auto* flag = dynamic_cast<const Bool*>(value)) {
        parent.append_child(flag->value() ? "true" : "false");
    } else if (const auto* array = dynamic_cast<const Array*>(value)) {
        const pugi::xml_node element = parent.append_child("array");
        for (const Object* item : *array) appendValue(element, item);
    } else if (const auto* dictionary = dynamic_cast<const Dictionary*>(value)) {
        pugi::xml_node element = parent.append_child("dict");
        for (const auto& [key, item] : *dictionary) {
            appendText(element, "key", key);
            // A refused value has added nothing, so the last child is still its key. Taking that
            // out keeps keys and values in pairs, on which readEntries relies.
            if (!appendValue(element, item)) element.remove_child(element.last_child());
        }
    } else {
        return false;
    }
    return true;
}

template <class Root>
Root* read(std::string_view file) {
    const auto xml = shared<FileSystem>().readFile(file);
    if (!xml) return nullptr;
    // The cast gives null for a list that did not parse as well as for the other kind of root, so
    // one check covers both.
    auto* root = dynamic_cast<Root*>(parse(*xml));
    if (!root) logWarning("damaged property list: %s", std::string(file).c_str());
    return root;
}

}  // namespace

Object* parse(std::string_view xml) {
    pugi::xml_document document;
    // Text of mere spaces is kept when it is an element's sole child, so a string of one space
    // does not read as empty.
    const unsigned options = pugi::parse_default | pugi::parse_ws_pcdata_single;
    if (!document.load_buffer(xml.data(), xml.size(), options, pugi::encoding_utf8)) return nullptr;
    const RefPtr<Object> root = readValue(elementFrom(document.child("plist").first_child()), 0);
    // The autorelease pool takes over a reference, so that the object outlives the local RefPtr
    // and the caller gets a live pointer.
    autorelease(root);
    return root;
}

std::string serialise(const Object& root) {
    pugi::xml_document document;
    pugi::xml_node declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "UTF-8";
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    appendValue(list, &root);

    std::ostringstream xml;
    document.save(xml, "  ");
    return std::move(xml).str();
}

Dictionary* readDictionary(std::string_view file) {
    return read<Dictionary>(file);
}

Array* readArray(std::string_view file) {
    return read<Array>(file);
}

bool write(const Object& root, const std::string& path) {
    return FileSystem::writeFile(path, serialise(root));
}

}  // namespace engine::plist
