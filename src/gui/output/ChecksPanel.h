#pragma once

#include "html/MapCheck.h"

#include <QDockWidget>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>
#include <vector>

class QLabel;
class QTreeWidget;

// What one run of the checks reads, copied, so that it can run on another
// thread while the map goes on changing.
struct TCheckInput {
    TOutputStyle Style;
    std::shared_ptr<const TImageMap> Record;
    TOutputContext Context;
};

// The findings of the map checks, in a dock panel: one row per finding
// (where, which check, what is wrong), and the current one's sentence in
// full under them. The checks run in the background on a copy of the map
// (TCheckInput), never on the window's thread: Schedule starts a run a
// moment after the last of a run of changes, and only while the panel is
// shown; a run the map has moved on from is asked to stop and its findings
// are dropped (every run carries its generation). While a run works the
// panel says "Checking...". Double-clicking a region's finding announces
// its region.
class TChecksPanel : public QDockWidget {
    Q_OBJECT

public:
    // `input` copies what the checks read; nothing when there is no map.
    TChecksPanel(QWidget* parent, std::function<std::optional<TCheckInput>()> input);
    ~TChecksPanel() override;

    QTreeWidget* findingList;
    QLabel* statusLabel;  // "Checking..." while a run works
    QLabel* detailsLabel; // the current finding's sentence in full

    // The map changed: a run under way is stale, and a new one follows.
    void Schedule();
    // Another map replaced the one shown: its findings go at once.
    void Restart();
    // Starts a run at once.
    void Refresh();
    // True while a run whose findings will be shown is working.
    bool Checking() const { return checking_; }

signals:
    void RegionChosen(std::int32_t k);
    // The findings of the latest run are shown.
    void Shown();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void ShowFindings(const std::vector<TFinding>& findings);
    void StopRun();

    std::function<std::optional<TCheckInput>()> input_;
    QTimer delay_;
    std::uint64_t generation_ = 0;
    std::stop_source running_;
    bool checking_ = false;
};
