#pragma once

// The whole program, for main() and for the native library's run entry alike.
int gameMain(int argc, char** argv);
