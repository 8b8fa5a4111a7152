// The process may end while the thread that ends it is inside a call that the JVM made into the program: a log line
// from Java, a message box that Java waits on, or the JVM's own output. The JVM cannot be taken down from there, and
// the process ends with the status it was given.
#include <gtest/gtest.h>
#include <jni.h>
#include <pthread.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>

#include "desktop/JavaLayer.h"
#include "engine/core/Log.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Jni.h"
#include "engine/services/TemporaryFolder.h"
#include "tests/support/JavaEnvironment.h"

using namespace engine;

namespace {

constexpr int kStatus = 3;
constexpr std::string_view kMessage = "The game ends here.";
constexpr jni::JavaClass kJavaHelper("com/zentar/Lumentide/ZTJniHelper");
/// Enough for the JVM to compile its number reader while it reads them.
constexpr std::size_t kZeros = 10'000'000;
constexpr std::chrono::seconds kPatience{10};
/// As the system keeps them, with the closing zero.
constexpr std::size_t kLongestThreadName = 16;

enum class Way { LogLine, MessageBox, CompilerOutput };

/// Set once the JVM's output means the end.
std::atomic<bool> armed = false;

/// Ends once: the end itself may write to the log.
void end() {
    static std::atomic<bool> ended = false;
    if (!ended.exchange(true)) std::exit(kStatus);
}

/// The JVM's compiler runs no Java, so an end on its thread is kept from taking the JVM down only by being inside the
/// JVM's output. On a thread that runs Java, such as the loopback server's, the Java frames would do that as well.
bool onTheCompilersThread() {
    std::array<char, kLongestThreadName> name{};
    return ::pthread_getname_np(::pthread_self(), name.data(), name.size()) == 0 &&
           std::string_view(name.data()).find("Compiler") != std::string_view::npos;
}

/// Has the JVM compile a method while this thread runs it, and say so from its compiler's thread. This thread then
/// waits without touching anything that the end takes apart.
void compileWhileWaiting() {
    JNIEnv* env = javaEnvironment();
    if (!env) return;
    const jclass numbers = env->FindClass("java/lang/Integer");
    const jmethodID parse = env->GetStaticMethodID(numbers, "parseInt", "(Ljava/lang/String;)I");
    const jstring zeros = env->NewStringUTF(std::string(kZeros, '0').c_str());
    if (!parse || !zeros) return;
    armed = true;
    env->CallStaticIntMethod(numbers, parse, zeros);
    std::this_thread::sleep_for(kPatience);
}

void endInside(Way way) {
    static const TemporaryFolder folder;
    shared<FileSystem>().setWritablePath(folder.path());
    // The JVM writes a line for each method that it compiles.
    if (way == Way::CompilerOutput) ::setenv("JAVA_TOOL_OPTIONS", "-XX:+PrintCompilation", 1);
    const LogListener listener([way](LogLevel, std::string_view line) {
        if (way == Way::LogLine && line.find(kMessage) != std::string_view::npos) end();
        if (way == Way::CompilerOutput && armed && line.starts_with("JVM:") && onTheCompilersThread()) end();
    });
    const auto answer = [way](const MessageBox&) {
        if (way == Way::MessageBox) end();
        return 0;
    };
    JavaLayer java({.showMessageBox = answer});
    if (!java.isRunning()) return;
    if (way == Way::CompilerOutput) return compileWhileWaiting();
    // Java logs the call, and shows the box in the next frame, from inside the layer's pump.
    kJavaHelper.call("showAlert", {"Lumentide", kMessage, "OK"});
    java.pump();
}

}  // namespace

TEST(Exit, AnEndInsideACallFromJavaKeepsItsStatus) {
    // Each end in a new run of this program, with a JVM of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Way way : {Way::LogLine, Way::MessageBox, Way::CompilerOutput})
        EXPECT_EXIT(endInside(way), testing::ExitedWithCode(kStatus), "") << "way " << static_cast<int>(way);
}
