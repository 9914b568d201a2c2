#pragma once

#include "html/MapCheck.h"

#include <QDockWidget>
#include <QTimer>

#include <functional>
#include <vector>

class QLabel;
class QTreeWidget;

// The findings of the map checks, in a dock panel: one row per finding
// (where, which check, what is wrong), and the current one's sentence in
// full under them. Schedule refreshes them a moment
// after the last of a run of changes, so that dragging a region does not
// check the map at every step, and only while the panel is shown.
// Double-clicking a region's finding announces its region.
class TChecksPanel : public QDockWidget {
    Q_OBJECT

public:
    TChecksPanel(QWidget* parent, std::function<std::vector<TFinding>()> check);

    QTreeWidget* findingList;
    QLabel* detailsLabel; // the current finding's sentence in full

    void Schedule();
    // Fills the list at once.
    void Refresh();

signals:
    void RegionChosen(std::int32_t k);

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<std::vector<TFinding>()> check_;
    QTimer delay_;
};
