// The JSON reader and writer: number types, round trips, every error, nesting, and what cannot be written.
#include "tests/support/Json.h"

#include <cfloat>
#include <climits>

#include "tests/support/EngineTest.h"

using namespace engine;
using namespace zentar;

namespace {

using Json = EngineTest;
using Type = ZTNumber::Type;

/// "code message", innermost first, with " | " between.
std::string errorsOf(const ZTJSON& json) {
    std::string text;
    for (const ZTError& error : json.errorTrace())
        text += (text.empty() ? "" : " | ") + std::to_string(error.code()) + " " + error.localizedDescription().value();
    return text;
}

// The type follows the notation and the size of the value: digits that fit an int give Int,
// 3000000000 gives Int64, and a fraction gives Float or Double depending on the number, as 0.1 and
// 0.7 show.
TEST_F(Json, ANumberTakesItsTypeFromHowItIsWritten) {
    // The members whole, wide and truth are what intValue, int64Value and boolValue must return,
    // and they need not agree with each other: "1e3" is 1000 as an int but 1 as 64 bits, and
    // "0.000000" counts as true although its value is zero.
    const struct {
        const char* text;
        Type type;
        int whole;
        std::int64_t wide;
        bool truth;
    } cases[] = {
        {"42", Type::Int, 42, 42, true},
        {"0", Type::Int, 0, 0, false},
        {"", Type::Int, 0, 0, false},
        {"-2147483648", Type::Int, INT_MIN, INT_MIN, true},
        {"3000000000", Type::Int64, INT_MAX, 3000000000, true},
        {"0.1", Type::Float, 0, 0, true},
        {"0.7", Type::Double, 0, 0, true},
        {"0.000000", Type::Float, 0, 0, true},
        {"1.5e3", Type::Float, 1, 1, true},
        {"1e3", Type::Double, 1000, 1, true},
        {"1e30", Type::Double, INT_MAX, 1, true},
        {"true", Type::Bool, 0, 0, true},
    };
    for (const auto& [text, type, whole, wide, truth] : cases) {
        // A const char* converts to bool more readily than to a string_view, so the text is
        // wrapped explicitly.
        const ZTNumber number{std::string_view(text)};
        EXPECT_EQ(std::tuple(number.valueType(), number.intValue(), number.int64Value(), number.boolValue()),
                  std::tuple(type, whole, wide, truth))
            << text;
    }
    // Values outside the range of the target stop at its nearest limit instead of wrapping, and
    // NaN becomes 0.
    EXPECT_EQ(ZTNumber(-1e300).intValue(), INT_MIN);
    EXPECT_EQ(ZTNumber(1e30f).int64Value(), INT64_MAX);
    EXPECT_EQ(ZTNumber(std::nan("")).intValue(), 0);
    // 1e39 is finite but above FLT_MAX, about 3.4e38, so it stops at the limit. Infinity is
    // treated differently two lines below: it becomes 0.
    EXPECT_EQ(ZTNumber(std::string_view("1e39")).floatValue(), FLT_MAX);
    EXPECT_EQ(ZTNumber(-1e300).floatValue(), -FLT_MAX);
    EXPECT_EQ(ZTNumber(HUGE_VAL).floatValue(), 0);
}

TEST_F(Json, WhatIsReadIsWrittenBackCompactly) {
    const std::pair<const char*, const char*> cases[] = {
        {" \t\r\n[ ] ", "[]"},
        {R"({"b": [true, false, null], "a": {}, "b2": -12345678901})",
         R"({"b":[true,false,null],"a":{},"b2":-12345678901})"},
        {R"({"a":1 "b":2,"a":[1 2]})", R"({"a":[1,2],"b":2})"},
        {"[1.5, 0.1234567, 1e-7, 2E+2]", "[1.500000,0.123457,0.000000,200.000000]"},
        {R"(["\"\\\/\b\f\n\r\t\u0001"])", R"(["\"\\/\b\f\n\r\t\u0001"])"},
        {R"(["\u00e9\u6F6E\ud83d\ude00"])", R"(["é潮😀"])"},
    };
    for (const auto& [text, written] : cases) EXPECT_EQ(toJson(ZTJSON().objectWithString(text)), written);

    // The readable form indents by two spaces and puts a space on both sides of the colon, while
    // an empty array stays on one line.
    ZTJSON readable;
    readable.setHumanReadable(true);
    EXPECT_EQ(readable.stringWithObject(fromJson(R"({"a":[1],"b":[]})")),
              "{\n  \"a\" : [\n    1\n  ],\n  \"b\" : []\n}");
}

TEST_F(Json, EachFaultOfATextHasItsCodeAndMessage) {
    // A fault inside a container adds a message for each level that gives up: in [nul] the broken
    // literal comes first, then the array that wanted a value. A text that ends inside a string is
    // reported in three ways: after a plain character as control character 0x0, after a complete
    // escape as an unexpected EOF, and after a lone backslash as the illegal escape 0x0.
    const std::pair<const char*, const char*> cases[] = {
        {nullptr, "12 Json string is NULL"},
        {" ", "11 Unexpected end of string"},
        {"12", "4 Valid fragment, but not JSON"},
        {"[1]x", "10 Garbage after JSON"},
        {"x", "3 Unrecognised leading character"},
        {"+1", "2 Leading + disallowed in number"},
        {"01", "2 Leading 0 disallowed in number"},
        {"-", "2 No digits after initial minus"},
        {"1.", "2 No digits after decimal point"},
        {"1e+", "2 No digits after exponent"},
        {"fals", "3 Expected 'false'"},
        {"[nul]", "3 Expected 'null' | 3 Expected value while parsing array"},
        {R"({"a":tru})", "3 Expected 'true' | 3 Object value expected for key: a"},
        {"{a:1}", "3 Object key string expected"},
        {R"({"a" 1})", "3 Expected ':' separating key and value"},
        {R"({"a":1, })", "9 Trailing comma disallowed in object"},
        {"[1,]", "9 Trailing comma disallowed in array"},
        {R"({"a":1)", "11 End of input while parsing object"},
        {"[1", "11 End of input while parsing array"},
        {"\"a\tb\"", "5 Unescaped control character '0x9'"},
        {R"({"a)", "5 Unescaped control character '0x0' | 3 Object key string expected"},
        {R"("a\n)", "11 Unexpected EOF while parsing string"},
        {R"("\q")", "8 Illegal escape sequence '0x71'"},
        {R"("\)", "8 Illegal escape sequence '0x0'"},
        {R"("\u12)", "6 Missing hex digit in quad | 6 Missing hex quad | 6 Broken unicode character"},
        {R"("\ud83dx")", "6 Missing low character in surrogate pair | 6 Broken unicode character"},
        {R"("\ud83d\u0041")", "6 Invalid low surrogate char | 6 Broken unicode character"},
        {R"("\udc00")", "6 Invalid high character in surrogate pair | 6 Broken unicode character"},
    };
    // One reader serves all the texts, so every call has to start with an empty trace; errors left
    // over from the previous text would break the comparison.
    ZTJSON json;
    for (const auto& [text, errors] : cases) {
        ZTError outermost;
        EXPECT_EQ(json.objectWithString(text, &outermost), nullptr) << errors;
        EXPECT_EQ(errorsOf(json), errors);
        // The error handed to the caller is the outermost one, which errorsOf puts last, so the
        // expected text must end with its message.
        EXPECT_TRUE(std::string_view(errors).ends_with(outermost.localizedDescription().value()));
        EXPECT_EQ(outermost.domain(), "ZTJsonErrorDomain");
    }
}

TEST_F(Json, NestingEndsAtTheSameDepthInBothDirections) {
    ZTJSON json;
    // 512 nested arrays are the deepest that can be both read and written.
    const std::string deepest = std::string(512, '[') + std::string(512, ']');
    Object* tree = json.objectWithString(deepest.c_str());
    EXPECT_EQ(json.stringWithObject(tree), deepest);

    // One more pair of brackets makes 513 levels. Only the start of the trace is compared, because
    // the enclosing arrays may add their own messages after the innermost one.
    EXPECT_FALSE(json.objectWithString(("[" + deepest + "]").c_str()));
    EXPECT_TRUE(errorsOf(json).starts_with("7 Nested too deep"));
    // Wrapping the tree that was just written successfully gives the same 513 levels in the other
    // direction.
    EXPECT_FALSE(json.stringWithObject(Array::create({tree})));
    EXPECT_EQ(errorsOf(json), "7 Nested too deep | 4 Not valid type for JSON");
}

TEST_F(Json, WhatCouldNotBeReadBackIsNotWritten) {
    Dictionary numbered;
    numbered.set(1, ZTNull::create());
    Dictionary endless;
    endless.set("k", ZTNumber::create(HUGE_VAL));
    // The second member holds the errors that come before the outermost one, which is the same in
    // every case. Null and a lone string fail at the top with nothing before it, since only a
    // container can be a whole text. An Integer is refused where a ZTNumber would be written, and
    // NaN and infinity have no form in JSON.
    const std::pair<const Object*, std::string> cases[] = {
        {nullptr, ""},
        {String::create("alone"), ""},
        {Array::create({Integer::create(1)}), "1 JSON serialisation not supported | "},
        {Array::create({ZTNumber::create(std::nanf(""))}), "1 JSON serialisation not supported | "},
        {&numbered, "1 JSON object key must be string | "},
        {&endless, "1 JSON serialisation not supported | 1 Unsupported value for key k in object | "},
    };
    ZTJSON json;
    for (const auto& [tree, inner] : cases) {
        EXPECT_FALSE(json.stringWithObject(tree));
        EXPECT_EQ(errorsOf(json), inner + "4 Not valid type for JSON");
    }
}

}  // namespace
