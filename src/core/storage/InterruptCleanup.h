#pragma once

#include <string>

// Files that must not outlive an interrupted program: a temporary file
// being written, or an output that is deleted when its operation fails.
// While a TRemoveOnInterrupt lives, SIGINT, SIGTERM or SIGHUP first removes
// its file, then ends the program as the signal would have. Up to 8 files
// are watched at once; a ninth (or a path longer than the system's limit)
// is simply not watched.
class TRemoveOnInterrupt {
public:
    explicit TRemoveOnInterrupt(const std::string& path);
    ~TRemoveOnInterrupt();
    TRemoveOnInterrupt(const TRemoveOnInterrupt&) = delete;
    TRemoveOnInterrupt& operator=(const TRemoveOnInterrupt&) = delete;

private:
    int slot_;
};

// Installs the handlers; programs call it once at start. Signals that the
// program was started with ignored stay ignored.
void InstallInterruptCleanup();
