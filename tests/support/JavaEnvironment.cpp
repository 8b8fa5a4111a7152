#include "tests/support/JavaEnvironment.h"

#include <dlfcn.h>

JNIEnv* javaEnvironment() {
    // The JVM's library was loaded by hand, so its functions are looked up the same way.
    const auto created =
        reinterpret_cast<decltype(&JNI_GetCreatedJavaVMs)>(::dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"));
    JavaVM* machine = nullptr;
    jsize machines = 0;
    void* env = nullptr;
    if (!created || created(&machine, 1, &machines) != JNI_OK || machines != 1) return nullptr;
    return machine->GetEnv(&env, JNI_VERSION_1_8) == JNI_OK ? static_cast<JNIEnv*>(env) : nullptr;
}
