#include "frame/AppDelegate.hpp"

#include "engine/Application.hpp"

#ifdef HEARTMEND_NATIVE_LIBRARY
#include "engine/NativeMain.hpp"

// The library build: the JVM's HeartmendNative.run(args) lands here.
int heartmendNativeMain(int argc, char** argv) {
    AppDelegate app;
    return engine::runApplication(argc, argv, app);
}
#else
int main(int argc, char** argv) {
    AppDelegate app;
    return engine::runApplication(argc, argv, app);
}
#endif
