/*
 * Splits event attributes into two lists for the bridge, and reads an online parameter as a single
 * digit.
 */
#include "ZTKit/Platform/ZTUmengHelper.h"

#include <vector>

namespace zentar {

void ZTUmengHelper::event(std::string_view id, std::initializer_list<Attribute> attributes) {
    std::vector<std::string> keys;
    std::vector<std::string> values;
    // The lists are matched by position, so both must grow together.
    for (const Attribute& attribute : attributes) {
        keys.emplace_back(attribute.key);
        values.emplace_back(attribute.value);
    }
    ZTUmengEventAttributes(id, keys, values);
}

std::optional<int> ZTUmengHelper::getConfigDigit(std::string_view key, int largest) {
    const std::string text = getConfigParams(key).value_or("");
    // With `largest` 6, "4" gives 4, while "7", "12" and a missing parameter give nothing.
    // `largest` must not exceed 9, or characters beyond the digits would pass.
    if (text.size() != 1 || text[0] < '0' || text[0] > '0' + largest) return std::nullopt;
    return text[0] - '0';
}

}  // namespace zentar
