#include "storage/InterruptCleanup.h"

#include <atomic>
#include <climits>
#include <csignal>
#include <cstring>
#include <unistd.h>

namespace {

// The handler reads these, so they are plain memory and lock-free flags:
// a slot's path is complete before `ready` is set, and `ready` is cleared
// before the slot is given back.
struct Slot {
    std::atomic<bool> taken{false};
    std::atomic<bool> ready{false};
    char path[PATH_MAX];
};
Slot slots[8];

extern "C" void RemoveWatchedFiles(int signal)
{
    for (Slot& slot : slots)
        if (slot.ready.load()) ::unlink(slot.path);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

} // namespace

TRemoveOnInterrupt::TRemoveOnInterrupt(const std::string& path) : slot_(-1)
{
    if (path.size() >= PATH_MAX) return;
    for (int i = 0; i < static_cast<int>(std::size(slots)); ++i) {
        bool expected = false;
        if (!slots[i].taken.compare_exchange_strong(expected, true)) continue;
        std::memcpy(slots[i].path, path.c_str(), path.size() + 1);
        slots[i].ready.store(true);
        slot_ = i;
        return;
    }
}

TRemoveOnInterrupt::~TRemoveOnInterrupt()
{
    if (slot_ < 0) return;
    slots[slot_].ready.store(false);
    slots[slot_].taken.store(false);
}

void InstallInterruptCleanup()
{
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        struct sigaction current {};
        if (::sigaction(signal, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = RemoveWatchedFiles;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
    }
}
