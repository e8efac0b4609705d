/*
 * Hands the command line to gameMain and returns its exit code.
 */
#include "frame/GameMain.hpp"

int main(int argc, char** argv) { return gameMain(argc, argv); }
