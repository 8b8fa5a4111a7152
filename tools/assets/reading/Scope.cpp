/*
 * Evaluates the expressions that stand in braces in attribute values. substitute hands the text of
 * each pair of braces to an Evaluator, which reads it by precedence, from comparison down to
 * operand, and asks the scope for names and call for functions. Values travel as text between all
 * these steps, through toText and toNumber, so colours and words pass as easily as numbers.
 */
#include "tools/assets/reading/Scope.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "engine/core/Text.h"
#include "tools/assets/ArtError.h"

namespace art {
namespace {

/// The same number from 0 to 1 for the same seed.
double scatter(double seed) {
    // Seeds count to the thousandth, and the unsigned arithmetic wraps, which the mixing relies
    // on. The result is below 1, but toText can round it up to 1.
    auto bits = static_cast<std::uint32_t>(std::llround(seed * 1000)) + 0x9E3779B9;
    bits = (bits ^ bits >> 16) * 0x85EBCA6B;
    bits = (bits ^ bits >> 13) * 0xC2B2AE35;
    return (bits ^ bits >> 16) / 4294967296.0;
}

int channelOf(const std::string& color, int index) {
    if (color.size() != 7 || color[0] != '#') throw ArtError("not a colour: " + color);
    // Index 0, 1 or 2 picks red, green or blue: for "#2A1A30", index 1 reads "1A", which is 26.
    return std::stoi(color.substr(1 + 2 * index, 2), nullptr, 16);
}

std::string mix(const std::string& from, const std::string& to, double share) {
    const auto channel = [&](int i) { return std::lround(std::lerp(channelOf(from, i), channelOf(to, i), share)); };
    return engine::format("#%02lX%02lX%02lX", channel(0), channel(1), channel(2));
}

std::string call(std::string_view name, const std::vector<std::string>& arguments) {
    // The count belongs to the match, so a known function with the wrong number of arguments is
    // reported as unknown.
    const auto is = [&](std::string_view function, std::size_t count) {
        return name == function && arguments.size() == count;
    };
    // Converts on demand, since some arguments are colours or plain text.
    const auto number = [&](int index) { return toNumber(arguments[index]); };
    constexpr double kDegree = std::numbers::pi / 180;
    if (is("sin", 1)) return toText(std::sin(number(0) * kDegree));
    if (is("cos", 1)) return toText(std::cos(number(0) * kDegree));
    if (is("abs", 1)) return toText(std::abs(number(0)));
    if (is("floor", 1)) return toText(std::floor(number(0)));
    if (is("min", 2)) return toText(std::min(number(0), number(1)));
    if (is("max", 2)) return toText(std::max(number(0), number(1)));
    if (is("rand", 1)) return toText(scatter(number(0)));
    // Both branches have been evaluated by now, so an error in the one not chosen still counts.
    if (is("if", 3)) return arguments[number(0) != 0 ? 1 : 2];
    if (is("mix", 3)) return mix(arguments[0], arguments[1], number(2));
    // White becomes "#D9D6DA": its red, for one, goes 18 hundredths of the way from 255 to 42, to
    // 216.66, rounded to 217.
    if (is("dark", 1)) return mix(arguments[0], "#2A1A30", 0.18);
    if (is("light", 1)) return mix(arguments[0], "#FFFFFF", 0.5);
    if (is("digits", 1)) return arguments[0].substr(1);
    throw ArtError("unknown function: " + std::string(name));
}

/// Reads one expression by recursive descent. Every value is a text; arithmetic reads it as a number.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope) : m_rest(text), m_scope(scope) {}

    std::string whole() {
        std::string value = comparison();
        // Whatever no rule has taken is an error, such as the second "=" in "a=b=c", since a
        // comparison is not chained.
        if (!m_rest.empty()) throw ArtError("cannot read the expression at: " + std::string(m_rest));
        return value;
    }

private:
    std::string comparison() {
        const std::string left = sum();
        // Equality compares texts, so 1.0=1 is false, while 1.0+0=1 is true because the sum is
        // written anew as "1".
        if (take('=')) return toText(left == sum());
        if (take('>')) return toText(toNumber(left) > toNumber(sum()));
        return left;
    }

    std::string sum() {
        // A lone operand is handed on untouched; only an operator demands numbers. Equal ranks go
        // from left to right, so 10-4-3 is 3.
        std::string value = product();
        while (const char sign = takeOneOf("+-"))
            value = toText(toNumber(value) + (sign == '+' ? 1 : -1) * toNumber(product()));
        return value;
    }

    std::string product() {
        std::string value = operand();
        while (const char sign = takeOneOf("*/%")) {
            const double left = toNumber(value);
            const double right = toNumber(operand());
            // Each step is rounded by toText, so 1/3*3 gives 0.99999.
            value = toText(sign == '*' ? left * right : sign == '/' ? left / right : std::fmod(left, right));
        }
        return value;
    }

    std::string operand() {
        if (take('-')) return toText(-toNumber(operand()));
        if (take('!')) return toText(toNumber(operand()) == 0);
        if (take('(')) return closedBy(')', comparison());
        if (take('\'')) return closedBy('\'', std::string(takeWhile([](char c) { return c != '\''; })));

        // A hyphen ends a word and is read as minus, so a name like "stroke-width" cannot be asked
        // for.
        const auto word = takeWhile([](unsigned char c) { return std::isalnum(c) || c == '.' || c == '#'; });
        // Numbers and colours stand for themselves. A missing operand is the empty text, which
        // arithmetic then refuses but a comparison by "=" accepts.
        if (word.empty() || !std::isalpha(word[0])) return std::string(word);
        if (!take('(')) return m_scope.get(word);
        std::vector<std::string> arguments{comparison()};
        while (take(',')) arguments.push_back(comparison());
        return closedBy(')', call(word, arguments));
    }

    // The value is an argument, so it has been read before the closer is looked for.
    std::string closedBy(char closer, std::string value) {
        if (!take(closer)) throw ArtError(std::string("an expression lacks its ") + closer);
        return value;
    }

    std::string_view takeWhile(auto belongs) {
        const std::string_view run(m_rest.begin(), std::find_if_not(m_rest.begin(), m_rest.end(), belongs));
        m_rest.remove_prefix(run.size());
        return run;
    }

    char takeOneOf(std::string_view signs) {
        // Spaces are skipped even when no sign follows, so a word can be read straight after a
        // failed attempt.
        takeWhile([](char c) { return c == ' '; });
        if (m_rest.empty() || signs.find(m_rest[0]) == signs.npos) return 0;
        return std::exchange(m_rest, m_rest.substr(1))[0];
    }

    bool take(char sign) { return takeOneOf({&sign, 1}) != 0; }

    std::string_view m_rest;
    const Scope& m_scope;
};

}  // namespace

// The innermost scope that has the name wins.
const std::string& Scope::get(std::string_view name) const {
    if (const auto found = m_values.find(name); found != m_values.end()) return found->second;
    if (!m_outer) throw ArtError("unknown name: " + std::string(name));
    return m_outer->get(name);
}

std::string Scope::substitute(std::string text) const {
    for (std::size_t close = text.find('}'); close != text.npos; close = text.find('}')) {
        // The last opening brace before the first closing one encloses the innermost expression.
        // With n at 2, "{dot{n}}" becomes "{dot2}" and then the value of dot2.
        const std::size_t open = text.rfind('{', close);
        if (open == text.npos) throw ArtError("a brace is never opened in: " + text);
        // The evaluator reads straight from the text, which must not change until the value is
        // complete.
        const std::string value = Evaluator(std::string_view(text).substr(open + 1, close - open - 1), *this).whole();
        text.replace(open, close - open + 1, value);
    }
    return text;
}

double toNumber(std::string_view text) {
    double number = 0;
    // The whole text must be the number: an empty text, a space or a unit after it is an error.
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    if (error != std::errc() || end != text.end()) throw ArtError("not a number: \"" + std::string(text) + '"');
    return number;
}

std::string toText(double number) {
    // Five decimals hide the noise of binary fractions: 0.1+0.2 is written as 0.3.
    constexpr double kSteps = 1e5;
    char digits[32];
    // Adding zero turns "-0" into "0".
    const double rounded = std::round(number * kSteps) / kSteps + 0.0;
    return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::general, 12).ptr};
}

}  // namespace art
