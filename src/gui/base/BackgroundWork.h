#pragma once

#include <QFuture>
#include <QString>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

class QWidget;

// What work in the background tells the window's thread, and hears from it:
// how far it has come (if it knows), and whether the user asked it to stop.
class TWorkProgress {
public:
    // `done` from 0 to 1.
    void Report(double done) { permille_ = static_cast<int>(done < 0 ? 0 : done > 1 ? 1000 : done * 1000); }
    // -1 while nothing has been reported.
    int Permille() const { return permille_; }
    bool StopRequested() const { return stop_.stop_requested(); }
    std::stop_token StopToken() const { return stop_.get_token(); }
    void RequestStop() { stop_.request_stop(); }

private:
    std::stop_source stop_;
    std::atomic<int> permille_{-1};
};

// Waits for `work` while the window's thread goes on painting and takes no
// input: after half a second a progress dialog shows `label` with Cancel
// (Escape too). True when the work has finished; false when the user
// cancelled, after asking the work to stop.
bool WaitInBackground(QWidget* parent, const QString& label, const QFuture<void>& work, TWorkProgress& progress);

// Runs `work` on a worker thread and waits for it as WaitInBackground does.
// Returns what it returns, or nothing when the user cancelled: work that
// watches StopRequested stops then, other work finishes unseen and its result
// is dropped. An exception the work raises is raised here. The work must own
// what it reads (take copies), since it may outlive the call.
template <class T>
std::optional<T> RunInBackground(QWidget* parent, const QString& label, std::function<T(TWorkProgress&)> work)
{
    struct TState {
        TWorkProgress progress;
        std::optional<T> result;
        std::exception_ptr error;
    };
    auto state = std::make_shared<TState>();
    const QFuture<void> running = QtConcurrent::run([state, work = std::move(work)] {
        try {
            state->result.emplace(work(state->progress));
        } catch (...) {
            state->error = std::current_exception();
        }
    });
    if (!WaitInBackground(parent, label, running, state->progress)) return std::nullopt;
    if (state->error) std::rethrow_exception(state->error);
    return std::move(state->result);
}
