#include "output/ChecksPanel.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTreeWidget>

namespace {

constexpr int RegionRole = Qt::UserRole;
constexpr int SettleMs = 150;

} // namespace

TChecksPanel::TChecksPanel(QWidget* parent, std::function<std::vector<TFinding>()> check)
    : QDockWidget(QStringLiteral("Checks"), parent), check_(std::move(check))
{
    setObjectName(QStringLiteral("ChecksPanel"));
    findingList = new QTreeWidget(this);
    findingList->setRootIsDecorated(false);
    findingList->setHeaderLabels({QStringLiteral("Where"), QStringLiteral("Check"), QStringLiteral("What is wrong")});
    findingList->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    findingList->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The current finding's sentence in full, wrapped, under the list.
    detailsLabel = new QLabel;
    detailsLabel->setWordWrap(true);
    detailsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(findingList, 1);
    layout->addWidget(detailsLabel);
    setWidget(panel);
    connect(findingList, &QTreeWidget::currentItemChanged, detailsLabel,
            [this](QTreeWidgetItem* item) { detailsLabel->setText(item ? item->text(2) : QString()); });
    delay_.setSingleShot(true);
    delay_.setInterval(SettleMs);
    connect(&delay_, &QTimer::timeout, this, &TChecksPanel::Refresh);
    connect(findingList, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
        const std::int32_t k = item->data(0, RegionRole).toInt();
        if (k > 0) emit RegionChosen(k);
    });
}

void TChecksPanel::Schedule()
{
    if (isVisible()) delay_.start();
}

void TChecksPanel::Refresh()
{
    delay_.stop();
    findingList->clear();
    const std::vector<TFinding> findings = check_();
    for (const TFinding& finding : findings) {
        const QString where =
            finding.Region == 0 ? QStringLiteral("Map") : QStringLiteral("Region %1").arg(finding.Region);
        auto* item = new QTreeWidgetItem(
            findingList, {where, QString::fromStdString(finding.Code), QString::fromStdString(finding.Sentence)});
        item->setData(0, RegionRole, finding.Region);
        item->setToolTip(2, item->text(2));
    }
    findingList->setCurrentItem(findingList->topLevelItem(0));
    setWindowTitle(findings.empty() ? QStringLiteral("Checks: nothing found")
                                    : QStringLiteral("Checks: %1 found").arg(findings.size()));
}

void TChecksPanel::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    Refresh();
}
