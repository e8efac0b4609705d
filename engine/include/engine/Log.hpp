#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Debug output: a `log` trace event, and a line on stdout with --verbose.
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
// What the command line asked to see (--stats): a `log` trace event and a line on stdout.
void report(const char* format, ...) __attribute__((format(printf, 1, 2)));
// One error line (stderr and an `error` trace event): bad content, a bad bridge message.
void logError(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Outside text (a script argument, a stored key) fit for quoting in an error line: control
// bytes as \xHH, so it can't break the line, and past `most` bytes cut with its length said.
std::string excerpt(std::string_view text, std::size_t most = 64);
// Error lines written so far in this run.
unsigned long errorsLogged();

} // namespace engine
