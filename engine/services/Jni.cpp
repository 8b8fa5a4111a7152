/*
 * Calls static Java methods and converts values and text between the two sides. Each call method
 * of JavaClass gives invoke a result type and a function that makes the matching JNI call; invoke
 * finds the class and method, marshals the arguments and checks for a Java exception after each
 * step. Text passes through code points, since the engine holds UTF-8 and Java UTF-16. The calls
 * need setVirtualMachine first and a thread attached to that machine, and otherwise fail without
 * reaching Java.
 */
#include "engine/services/Jni.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Shared.h"
#include "engine/core/Text.h"

namespace engine::jni {
namespace {

constexpr const char* kStringType = "Ljava/lang/String;";
/// In the order of Argument's alternatives.
constexpr std::array<const char*, std::variant_size_v<Argument>> kArgumentTypes{
    "Z", "I", "F", "D", kStringType, "[Ljava/lang/String;"};
// The room asked for in each frame, not a cap. Marshal frees array elements one by one, so long
// arrays do not add to it.
constexpr int kLocalReferences = 16;

// UTF-16 writes a character from here up as two units of ten payload bits each. U+1F600 less
// 0x10000 is 0xF600, whose upper ten bits are 0x3D and lower ten 0x200, giving 0xD83D and 0xDE00.
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kHighSurrogate = 0xD800;
constexpr char32_t kLowSurrogate = 0xDC00;
constexpr char32_t kSurrogatePayload = 0x3FF;
constexpr int kSurrogateBits = 10;

struct Binding {
    JavaVM* machine = nullptr;
};

JNIEnv* environment() {
    JavaVM* machine = shared<Binding>().machine;
    void* env = nullptr;
    // GetEnv does not attach the thread; on one that is not attached it fails, and the result is
    // null.
    return machine && machine->GetEnv(&env, JNI_VERSION_1_8) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}

bool isSurrogate(char32_t unit, char32_t kind) {
    // Clears the ten payload bits and compares the rest: 0xD83D becomes 0xD800, a high half.
    return (unit & ~kSurrogatePayload) == kind;
}

/// Frees every local reference made while it lives. The engine thread never returns to Java, which otherwise would.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env) : m_env(env), m_pushed(env->PushLocalFrame(kLocalReferences) == JNI_OK) {}
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    ~LocalFrame() {
        // After a failed push there is no frame of its own to pop, and popping would free the
        // references of an outer one.
        if (m_pushed) m_env->PopLocalFrame(nullptr);
    }

private:
    JNIEnv* m_env;
    bool m_pushed;
};

/// Logs and clears the pending exception; returns whether there was one.
bool caughtException(JNIEnv* env, const char* className, const char* method) {
    if (!env->ExceptionCheck()) return false;
    const jthrowable exception = env->ExceptionOccurred();
    // The exception is fetched before it is cleared, and cleared before the calls below, since JNI
    // allows very few calls while one is pending.
    env->ExceptionClear();

    const jmethodID describe = env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    auto* description = static_cast<jstring>(env->CallObjectMethod(exception, describe));
    // toString may throw as well, and that exception must not be pending when toText makes its
    // calls.
    if (env->ExceptionCheck()) env->ExceptionClear();
    logWarning("Java call %s.%s failed: %s", className, method, toText(env, description).c_str());
    return true;
}

/// Makes the Java value of an argument.
struct Marshal {
    JNIEnv* env;

    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(double value) const { return {.d = value}; }
    jvalue operator()(std::string_view text) const { return {.l = toJava(env, text)}; }
    jvalue operator()(std::span<const std::string> texts) const {
        const auto count = static_cast<jsize>(texts.size());
        const jobjectArray array = env->NewObjectArray(count, env->FindClass("java/lang/String"), nullptr);
        // Stops at the first exception, also one from making the array, and leaves it pending for
        // invoke to report.
        for (jsize i = 0; i < count && !env->ExceptionCheck(); ++i) {
            const jstring element = toJava(env, texts[i]);
            if (element) env->SetObjectArrayElement(array, i, element);
            // The array holds the string by now, so the local reference can go.
            env->DeleteLocalRef(element);
        }
        return {.l = array};
    }
};

// An int and a string passed to a void method give "(ILjava/lang/String;)V".
std::string signatureOf(Arguments arguments, const char* resultType) {
    std::string signature = "(";
    for (const Argument& argument : arguments) signature += kArgumentTypes[argument.index()];
    return signature + ")" + resultType;
}

/// The calling convention. `perform` makes the JNI call that suits the result type, and converts what it gives.
template <class Result, class Perform>
std::optional<Result> invoke(const char* className, const char* method, Arguments arguments, const char* resultType,
                             Perform perform) {
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    // The local references below die with this frame, so perform must return a plain C++ value and
    // not a Java reference.
    const LocalFrame frame(env);
    const auto failed = [&] { return caughtException(env, className, method); };

    const jclass type = env->FindClass(className);
    if (failed()) return std::nullopt;
    const jmethodID id = env->GetStaticMethodID(type, method, signatureOf(arguments, resultType).c_str());
    if (failed()) return std::nullopt;

    std::vector<jvalue> values;
    for (const Argument& argument : arguments) {
        values.push_back(std::visit(Marshal{env}, argument));
        if (failed()) return std::nullopt;
    }
    // When the Java method throws, this value means nothing; the check that follows discards it.
    Result result = perform(env, type, id, values.data());
    if (failed()) return std::nullopt;
    return result;
}

}  // namespace

void setVirtualMachine(JavaVM* machine) {
    shared<Binding>().machine = machine;
}

jstring toJava(JNIEnv* env, std::string_view text) {
    // Built from UTF-16 units because NewStringUTF expects Java's modified UTF-8 and a closing
    // zero, and a view promises neither.
    std::vector<jchar> units;
    for (const char32_t character : decodeUtf8(text)) {
        if (character < kFirstSupplementary) {
            units.push_back(static_cast<jchar>(character));
        } else {
            // The shift binds tighter than the bitwise or, so only the payload is shifted.
            units.push_back(static_cast<jchar>(kHighSurrogate | (character - kFirstSupplementary) >> kSurrogateBits));
            // No subtraction is needed here, since 0x10000 has none of the low ten bits set.
            units.push_back(static_cast<jchar>(kLowSurrogate | (character & kSurrogatePayload)));
        }
    }
    return env->NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string toText(JNIEnv* env, jstring text) {
    // A null string reads as empty text; toTexts tests for null itself to keep the two apart.
    if (!text) return {};
    std::vector<jchar> units(static_cast<std::size_t>(env->GetStringLength(text)));
    env->GetStringRegion(text, 0, static_cast<jsize>(units.size()), units.data());

    std::u32string characters;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        // The bound is checked before the next unit is read, so a high half at the very end counts
        // as unpaired.
        if (isSurrogate(unit, kHighSurrogate) && i + 1 < units.size() && isSurrogate(units[i + 1], kLowSurrogate)) {
            const char32_t high = (unit & kSurrogatePayload) << kSurrogateBits;
            // The increment consumes the low half. For 0xD83D and 0xDE00, 0xF400 and 0x200 join to
            // 0xF600, and adding 0x10000 gives U+1F600.
            characters.push_back(kFirstSupplementary + (high | (units[++i] & kSurrogatePayload)));
        } else {
            // A surrogate without its partner is no character and has no UTF-8 form, so the
            // replacement character takes its place.
            characters += isSurrogate(unit, kHighSurrogate) || isSurrogate(unit, kLowSurrogate) ? U'\uFFFD' : unit;
        }
    }
    return encodeUtf8(characters);
}

std::vector<std::optional<std::string>> toTexts(JNIEnv* env, jobjectArray texts) {
    std::vector<std::optional<std::string>> result;
    // A null array gives an empty list, while a null element keeps its position as nullopt.
    for (jsize i = 0, count = texts ? env->GetArrayLength(texts) : 0; i < count; ++i) {
        auto* element = static_cast<jstring>(env->GetObjectArrayElement(texts, i));
        result.push_back(element ? std::optional(toText(env, element)) : std::nullopt);
        env->DeleteLocalRef(element);
    }
    return result;
}

bool JavaClass::call(const char* method, Arguments arguments) const {
    // The pack holds the class, the method id and the argument values, as invoke passes them. A
    // void method has no result, so true stands for having returned without an exception.
    const auto perform = [](JNIEnv* env, auto... target) {
        env->CallStaticVoidMethodA(target...);
        return true;
    };
    return invoke<bool>(m_name, method, arguments, "V", perform).has_value();
}

std::optional<bool> JavaClass::callBool(const char* method, Arguments arguments) const {
    return invoke<bool>(m_name, method, arguments, "Z",
                        [](JNIEnv* env, auto... target) { return env->CallStaticBooleanMethodA(target...); });
}

std::optional<int> JavaClass::callInt(const char* method, Arguments arguments) const {
    return invoke<int>(m_name, method, arguments, "I",
                       [](JNIEnv* env, auto... target) { return env->CallStaticIntMethodA(target...); });
}

std::optional<std::string> JavaClass::callText(const char* method, Arguments arguments) const {
    return invoke<std::string>(m_name, method, arguments, kStringType, [](JNIEnv* env, auto... target) {
        auto* text = static_cast<jstring>(env->CallStaticObjectMethodA(target...));
        // With an exception pending toText must not run; the empty string is a filler that invoke
        // drops. A null returned without an exception arrives as empty text, not as nullopt.
        return env->ExceptionCheck() ? std::string() : toText(env, text);
    });
}

}  // namespace engine::jni
