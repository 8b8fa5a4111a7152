#include "desktop/JavaLayer.h"

#include <dlfcn.h>
#include <jvmti.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <clocale>
#include <filesystem>

#include "BuildSettings.h"
#include "JavaBuild.h"
#include "ZTKit/Platform/ZTServers.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/services/FileSystem.h"
#include "engine/services/Jni.h"
#include "engine/services/SystemLanguage.h"
#include "engine/time/Clock.h"

using namespace engine;

namespace {

constexpr const char* kHostClass = "com/zentar/Lumentide/Host";
constexpr jni::JavaClass kHost(kHostClass);

/// A small JVM that starts quickly, and leaves the signals that end a program to the program.
constexpr std::array kJvmOptions{"-Xrs",
                                 "-Xmx32m",
                                 "-XX:+UseSerialGC",
                                 "-XX:TieredStopAtLevel=1",
                                 "-XX:-UsePerfData",
                                 "-Djava.awt.headless=true",
                                 "-Dsun.net.httpserver.nodelay=true"};

/// What the natives of the Java class Host, which are given no object, act on.
struct ActiveLayer {
    const JavaLayer::Options* options = nullptr;
};

/// Set once the JVM has ended, or has been left to the end of the process, after which nothing that it still says
/// reaches the log.
constinit std::atomic<bool> machineEnded = false;
/// The JVM's outputs under way on this thread. The JVM writes them in the midst of its own work, on any of its threads.
constinit thread_local int jvmOutputs = 0;

[[gnu::format(printf, 2, 0)]] jint logJvmOutput(FILE*, const char* pattern, va_list arguments) {
    if (machineEnded) return 0;
    ++jvmOutputs;
    const std::string text = formatList(pattern, arguments);
    if (const std::string line(trim(text)); !line.empty()) logWarning("JVM: %s", line.c_str());
    --jvmOutputs;
    return static_cast<jint>(text.size());
}

/// The process's one JVM. It is destroyed as the process ends, on the thread that ends it, before anything that its
/// threads could reach: its library and the log were made before it, and so outlast it. A process that ends inside a
/// call from the JVM leaves it be.
class Machine {
public:
    explicit Machine(bool checkJni);
    Machine(const Machine&) = delete;
    Machine& operator=(const Machine&) = delete;
    ~Machine();

    JavaVM* get() const { return m_machine; }

private:
    /// Whether the JVM has called into the program on this thread, and not yet been returned to: through a native
    /// method, with Java frames below it, or through its output. It cannot be destroyed from there.
    bool isCallingIn() const;

    JavaVM* m_machine = nullptr;
    /// A child of fork() has the JVM's memory but none of its threads, and must leave it be.
    pid_t m_process = ::getpid();
};

/// The JVM is loaded by hand, so that the game also starts on a machine that has none.
Machine::Machine(bool checkJni) {
    std::error_code error;
    void* library =
        std::filesystem::exists(kJavaLayerJar, error) ? ::dlopen(kJvmLibrary, RTLD_NOW | RTLD_GLOBAL) : nullptr;
    if (!library) return;
    const auto create = reinterpret_cast<decltype(&JNI_CreateJavaVM)>(::dlsym(library, "JNI_CreateJavaVM"));

    std::vector<std::string> texts(kJvmOptions.begin(), kJvmOptions.end());
    texts.push_back(std::string("-Djava.class.path=") + kJavaLayerJar);
    if (checkJni) texts.emplace_back("-Xcheck:jni");
    std::string outputHook = "vfprintf";
    std::vector<JavaVMOption> options{{outputHook.data(), reinterpret_cast<void*>(logJvmOutput)}};
    for (std::string& text : texts) options.push_back({text.data(), nullptr});
    JavaVMInitArgs arguments{JNI_VERSION_1_8, static_cast<jint>(options.size()), options.data(), JNI_FALSE};

    // This line also brings the log into being before the JVM, which may write to it until its very end.
    log("starting the JVM in %s", kJvmLibrary);
    void* env = nullptr;
    if (!create || create(&m_machine, &env, &arguments) != JNI_OK) m_machine = nullptr;
    // The JVM has taken the locale from the environment; numbers must go on being written with a point.
    std::setlocale(LC_NUMERIC, "C");
}

Machine::~Machine() {
    if (!m_machine || ::getpid() != m_process) return;
    // Destroying the JVM there would free what lies under this thread. It is left running, and the process ends with
    // the status that it was given.
    if (isCallingIn()) {
        machineEnded = true;
        return;
    }
    void* env = nullptr;
    if (m_machine->GetEnv(&env, JNI_VERSION_1_8) == JNI_OK) {
        // The way of every other call, through the run's binding, has ended with the run.
        auto* java = static_cast<JNIEnv*>(env);
        if (const jclass host = java->FindClass(kHostClass))
            if (const jmethodID shutDown = java->GetStaticMethodID(host, "shutDown", "()V"))
                java->CallStaticVoidMethod(host, shutDown);
        java->ExceptionClear();
    }
    m_machine->DestroyJavaVM();
    machineEnded = true;
}

bool Machine::isCallingIn() const {
    if (jvmOutputs > 0) return true;
    // A thread that the JVM does not know has no Java frames.
    if (void* java = nullptr; m_machine->GetEnv(&java, JNI_VERSION_1_8) != JNI_OK) return false;
    // The tool interface counts them without running Java, whatever exception may be pending. What cannot be counted
    // is taken to be there.
    void* tools = nullptr;
    if (m_machine->GetEnv(&tools, JVMTI_VERSION_1_0) != JNI_OK) return true;
    auto* jvmti = static_cast<jvmtiEnv*>(tools);
    jint frames = 0;
    const bool counted = jvmti->GetFrameCount(nullptr, &frames) == JVMTI_ERROR_NONE;
    jvmti->DisposeEnvironment();
    return !counted || frames > 0;
}

std::string readServices(const std::string& file) {
    if (file.empty()) return {};
    const auto text = shared<FileSystem>().readFile(std::filesystem::absolute(file).string());
    if (!text) logWarning("cannot read the services file %s; using the defaults", file.c_str());
    return text.value_or("");
}

}  // namespace

JavaLayer::JavaLayer(Options options) : m_options(std::move(options)) {
    // Not a shared instance: a process can start only one JVM, however many runs it makes.
    static const Machine machine(m_options.checkJni);

    jni::setVirtualMachine(machine.get());
    m_running = launch();
    if (!m_running) {
        jni::setVirtualMachine(nullptr);
        logWarning("no Java layer (%s with %s): playing without the store and the other services", kJavaLayerJar,
                   kJvmLibrary);
        return;
    }
    shared<ActiveLayer>().options = &m_options;
    shared<zentar::ZTServers>().standIn = [] { return kHost.callText("loopbackHost").value_or(""); };
}

JavaLayer::~JavaLayer() {
    auto* active = sharedIfCreated<ActiveLayer>();
    if (!active || active->options != &m_options) return;
    active->options = nullptr;
    jni::setVirtualMachine(nullptr);
}

void JavaLayer::pump() {
    kHost.call("pump");
}

void JavaLayer::setService(std::string_view key, std::string_view value) {
    kHost.call("setService", {key, value});
}

bool JavaLayer::launch() const {
    return kHost.call("launch",
                      {readServices(m_options.servicesFile), shared<FileSystem>().getWritablePath(), kStoreAppID,
                       kJavaLayerVersion, systemLanguage() == SystemLanguage::TraditionalChinese});
}

extern "C" {

JNIEXPORT jdouble Java_com_zentar_Lumentide_Host_now(JNIEnv*, jclass) {
    return shared<Clock>().now();
}

JNIEXPORT jdouble Java_com_zentar_Lumentide_Host_steadyTime(JNIEnv*, jclass) {
    return shared<Clock>().steadyTime();
}

JNIEXPORT void Java_com_zentar_Lumentide_Host_log(JNIEnv* env, jclass, jstring line) {
    engine::log("%s", jni::toText(env, line).c_str());
}

JNIEXPORT jint Java_com_zentar_Lumentide_Host_showMessageBox(JNIEnv* env, jclass, jstring title, jstring message,
                                                             jobjectArray buttons) {
    MessageBox box{jni::toText(env, title), jni::toText(env, message)};
    for (const auto& button : jni::toTexts(env, buttons)) box.buttons.push_back(button.value_or(""));
    return shared<ActiveLayer>().options->showMessageBox(box);
}

JNIEXPORT void Java_com_zentar_Lumentide_Host_openUrl(JNIEnv* env, jclass, jstring url) {
    shared<ActiveLayer>().options->openUrl(jni::toText(env, url));
}

JNIEXPORT void Java_com_zentar_Lumentide_Host_warn(JNIEnv* env, jclass, jstring line) {
    // A thread may fail while the process ends, and from the JVM's end on the log may be gone.
    if (!machineEnded) logWarning("%s", jni::toText(env, line).c_str());
}

#ifdef __SANITIZE_ADDRESS__
// The JVM handles faults of its own making, and keeps its memory to the end. The sanitizer misjudges where its
// thread-local storage lies, and the leak check would crash on reading there.
const char* __asan_default_options() {
    return "handle_segv=0:intercept_tls_get_addr=0";
}

// SDL opens D-Bus and never shuts libdbus down, so the library keeps its buffers to the end.
const char* __lsan_default_suppressions() {
    return "leak:libjvm\nleak:libjava\nleak:libjimage\nleak:libzip\nleak:libawt\nleak:libdbus\n";
}
#endif

}  // extern "C"
