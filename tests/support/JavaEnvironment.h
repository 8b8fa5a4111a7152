/// The JNI environment of the calling thread, for a test that reaches into the Java layer past its calls.
#pragma once

#include <jni.h>

/// Null when no JVM runs, or this thread is not attached to it.
JNIEnv* javaEnvironment();
