/// Named values, and the expressions in braces that the art's sources write with them.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace art {

class Scope {
public:
    explicit Scope(const Scope* outer = nullptr) : m_outer(outer) {}

    void set(const std::string& name, std::string value) { m_values[name] = std::move(value); }
    const std::string& get(std::string_view name) const;
    /// Replaces each "{expression}" by its value, the innermost first, so that "{dot{n}}" picks a name.
    std::string substitute(std::string text) const;

private:
    const Scope* m_outer;
    std::map<std::string, std::string, std::less<>> m_values;
};

double toNumber(std::string_view text);
std::string toText(double number);

}  // namespace art
