#pragma once
// The one Java VM of a test program, started on first use with the Java
// SDK double on its class path.
#include <string>

namespace javabridge::test {

// Starts the VM (once per process); fails the calling test if it cannot.
void EnsureVm();
// Back to a fresh double: settings, recorded calls and held callbacks
// cleared, and its callback threads joined.
void ResetDouble();
// The double's recorded calls since the last take, one a line.
std::string TakeCalls();
void Set(const std::string& key, const std::string& value);
// Waits for the double's callback threads.
void JoinThreads();

}  // namespace javabridge::test
