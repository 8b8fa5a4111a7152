/// Calls static methods of the Java layer, and carries texts to and from it.
#pragma once

#include <jni.h>

#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::jni {

/// Gives the run its JVM, to which the engine thread is attached. Without one, every call answers nothing.
void setVirtualMachine(JavaVM* machine);

/// Java's own "modified UTF-8" is not UTF-8, so texts cross as UTF-16. Null reads as empty.
jstring toJava(JNIEnv* env, std::string_view text);
std::string toText(JNIEnv* env, jstring text);
/// A null element reads as nothing.
std::vector<std::optional<std::string>> toTexts(JNIEnv* env, jobjectArray texts);

using Argument = std::variant<bool, int, float, double, std::string_view, std::span<const std::string>>;
using Arguments = std::initializer_list<Argument>;

/// A method is looked up anew for each call, by its name and the signature that the C++ types spell. One that is
/// missing, or throws, is logged and answers nothing.
class JavaClass {
public:
    /// In the form "java/lang/System".
    constexpr explicit JavaClass(const char* name) : m_name(name) {}

    /// Returns whether the method ran to its end.
    bool call(const char* method, Arguments arguments = {}) const;
    std::optional<bool> callBool(const char* method, Arguments arguments = {}) const;
    std::optional<int> callInt(const char* method, Arguments arguments = {}) const;
    std::optional<std::string> callText(const char* method, Arguments arguments = {}) const;

private:
    const char* m_name;
};

}  // namespace engine::jni
