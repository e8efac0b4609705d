#include "frame/AppDelegate.hpp"

#include "engine/Application.hpp"

#ifndef HEARTMEND_NATIVE_LIBRARY
int main(int argc, char** argv) {
    AppDelegate app;
    return engine::runApplication(argc, argv, app);
}
#endif
