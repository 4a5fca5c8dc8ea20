#pragma once
// Starting another program of the installation without waiting for it.
#include <filesystem>

namespace process {

// Starts the program at `path` with no arguments, in its own folder as the
// working directory, and returns at once. A missing program throws Fault 53;
// a program that cannot be started throws Fault 75. Finished children are
// reaped automatically, so none is left behind as a zombie.
void start(const std::filesystem::path& path);

}  // namespace process
