#pragma once
// Marks an operation under way whose nested event loop another part of the program must not enter:
// a modal message, a drag, a change of the data file, a reload behind the busy pointer. The
// reminder check skips its tick while any is raised, so that a reminder window (and what its
// answers write and reload) never lands in the middle of such an operation.
//
// Raise one for the operation's whole length by keeping an OperationGuard on the stack (or as a
// member of an object that lives as long); guards nest. Everything runs on the interface thread;
// the count is atomic only so that a store used by a worker cannot corrupt it.
#include <atomic>

class OperationGuard {
public:
    OperationGuard() { ++count(); }
    ~OperationGuard() { --count(); }
    OperationGuard(const OperationGuard&) = delete;
    OperationGuard& operator=(const OperationGuard&) = delete;

    // Whether any operation is under way.
    static bool active() { return count().load() > 0; }

private:
    static std::atomic<int>& count() {
        static std::atomic<int> n{0};
        return n;
    }
};
