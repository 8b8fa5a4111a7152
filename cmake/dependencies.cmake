# The libraries that more than one folder uses. packages.txt names the Debian packages that bring them.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(CLI11 REQUIRED)
pkg_check_modules(SDL REQUIRED IMPORTED_TARGET sdl2 glesv2)
pkg_check_modules(ENGINE_LIBRARIES REQUIRED IMPORTED_TARGET SDL2_mixer SDL2_image SDL2_ttf pugixml zlib libcurl)
# SDL's feature macros are ones that g++ sets anyway, and naming them would invalidate the precompiled header.
set_target_properties(PkgConfig::SDL PkgConfig::ENGINE_LIBRARIES PROPERTIES INTERFACE_COMPILE_OPTIONS "")

file(GLOB debian_jdk /usr/lib/jvm/java-17-openjdk-*)
set(JAVA_HOME "${debian_jdk}" CACHE PATH "The JDK that builds and runs the Java layer")
find_package(Java 17 REQUIRED COMPONENTS Development)
find_package(JNI REQUIRED COMPONENTS JVM)
