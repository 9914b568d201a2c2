/*
 * Lists what CheckMap finds wrong with the map, checking on a worker thread while the panel is
 * visible. Schedule waits for changes to settle and Refresh checks at once; both first call
 * StopRun, which makes any earlier run out of date. Each run remembers the generation_ it started
 * under, and its findings are shown only if that number still stands. Choosing a finding that
 * belongs to a region emits RegionChosen.
 */
#include "output/ChecksPanel.h"

#include "base/Translated.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QFutureWatcher>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>
#include <QtConcurrent/QtConcurrentRun>

namespace {

// Where a row keeps its region's number, on column 0; 0 stands for the map as a whole.
constexpr int RegionRole = Qt::UserRole;
constexpr int SettleMs = 150;

// The panel's contents, as wide at first as a region, a check's name and a
// short sentence need; the dock can be made narrower or wider.
class TPanelWidget : public QWidget {
public:
    using QWidget::QWidget;
    QSize sizeHint() const override { return {440, QWidget::sizeHint().height()}; }
};

} // namespace

TChecksPanel::TChecksPanel(QWidget* parent, std::function<std::optional<TCheckInput>()> input)
    : QDockWidget(tr("Checks"), parent), input_(std::move(input))
{
    setObjectName(QStringLiteral("ChecksPanel"));
    findingList = new QTreeWidget(this);
    findingList->setRootIsDecorated(false);
    findingList->setAccessibleName(tr("Findings"));
    findingList->setHeaderLabels({tr("Where"), tr("Check"), tr("What is wrong")});
    findingList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    findingList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    findingList->setMinimumWidth(160);
    statusLabel = new QLabel(tr("Checking..."));
    statusLabel->hide();
    // The current finding's sentence in full, wrapped, under the list.
    detailsLabel = new QLabel;
    detailsLabel->setWordWrap(true);
    detailsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* panel = new TPanelWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(statusLabel);
    layout->addWidget(findingList, 1);
    layout->addWidget(detailsLabel);
    setWidget(panel);
    // The label is the connection's context, so the lambda is not called once the label is gone.
    connect(findingList, &QTreeWidget::currentItemChanged, detailsLabel,
            [this](QTreeWidgetItem* item) { detailsLabel->setText(item ? item->text(2) : QString()); });
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &TChecksPanel::Refresh);
    connect(findingList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const std::int32_t k = item->data(0, RegionRole).toInt();
        // Rows about the whole map hold 0 and lead nowhere.
        if (k > 0) emit RegionChosen(k);
    });
}

TChecksPanel::~TChecksPanel() { StopRun(); }

// The stop request alone is not enough: a run may already have finished with its signal still
// waiting to be delivered. The raised generation_ makes that signal's handler return without
// showing anything.
void TChecksPanel::StopRun()
{
    ++generation_;
    running_.request_stop();
    checking_ = false;
}

void TChecksPanel::Schedule()
{
    StopRun();
    // A hidden panel starts no wait, since showEvent checks anew anyway. Starting again restarts
    // the timer, so a burst of changes gives one run, 150 ms after the last.
    if (isVisible()) delay_.start(SettleMs);
}

void TChecksPanel::Restart()
{
    // Cleared at once, because these rows name regions of the map being replaced. Refresh, by
    // contrast, leaves the old rows in place, disabled, until the new ones come.
    findingList->clear();
    setWindowTitle(tr("Checks"));
    // A run a moment later, once the new map is in place: Restart comes as
    // it starts to replace the old one, and its first change starts the
    // wait again.
    Schedule();
}

void TChecksPanel::Refresh()
{
    // A check starting now makes the pending one needless.
    delay_.stop();
    StopRun();
    const std::optional<TCheckInput> input = input_();
    if (!input) {
        // No input counts as no findings; StopRun has already cleared checking_, so the list comes
        // back enabled.
        ShowFindings({});
        emit Shown();
        return;
    }
    // The old source has been asked to stop for good, so the new run needs its own.
    running_ = std::stop_source();
    checking_ = true;
    statusLabel->show();
    findingList->setEnabled(false);
    setWindowTitle(tr("Checks"));
    const std::uint64_t generation = generation_;
    auto* watcher = new QFutureWatcher<std::vector<TFinding>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation] {
        // There is one watcher for each run, and it goes whether or not its findings are used.
        watcher->deleteLater();
        if (generation != generation_) return; // the map has moved on
        // Must come before ShowFindings, which takes the status line and the list's enabled state
        // from it.
        checking_ = false;
        ShowFindings(watcher->result());
        emit Shown();
    });
    watcher->setFuture(QtConcurrent::run([input = *input, stop = running_.get_token()] {
        return CheckMap(input.Style, *input.Record, input.Context, stop);
    }));
}

void TChecksPanel::ShowFindings(const std::vector<TFinding>& findings)
{
    statusLabel->setVisible(checking_);
    findingList->setEnabled(!checking_);
    findingList->clear();
    for (const TFinding& finding : findings) {
        const QString where =
            finding.Region == 0 ? tr("Map") : tr("Region %1").arg(finding.Region);
        auto* item = new QTreeWidgetItem(
            findingList, {where, QCoreApplication::translate("TFindingCode", finding.Code.c_str()), Translated(finding.Message)});
        item->setData(0, RegionRole, finding.Region);
        item->setToolTip(2, item->text(2));
    }
    // An empty list gives a null item here, which leaves no row current.
    findingList->setCurrentItem(findingList->topLevelItem(0));
    setWindowTitle(findings.empty() ? tr("Checks: nothing found")
                                    : tr("Checks: %n found", "", static_cast<int>(findings.size())));
}

void TChecksPanel::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    Refresh();
}

void TChecksPanel::hideEvent(QHideEvent* event)
{
    QDockWidget::hideEvent(event);
    delay_.stop();
    StopRun();
    // The stopped run's handler will not reach ShowFindings, so the status line and the list are
    // put back here.
    statusLabel->hide();
    findingList->setEnabled(true);
}
