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
    List = new QTreeWidget(this);
    List->setRootIsDecorated(false);
    List->setHeaderLabels({QStringLiteral("Where"), QStringLiteral("Check"), QStringLiteral("What is wrong")});
    List->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    List->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // The current finding's sentence in full, wrapped, under the list.
    Details = new QLabel;
    Details->setWordWrap(true);
    Details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* panel = new QWidget(this);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(List, 1);
    layout->addWidget(Details);
    setWidget(panel);
    connect(List, &QTreeWidget::currentItemChanged, Details,
            [this](QTreeWidgetItem* item) { Details->setText(item ? item->text(2) : QString()); });
    delay_.setSingleShot(true);
    delay_.setInterval(SettleMs);
    connect(&delay_, &QTimer::timeout, this, &TChecksPanel::Refresh);
    connect(List, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item) {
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
    List->clear();
    const std::vector<TFinding> findings = check_();
    for (const TFinding& finding : findings) {
        const QString where =
            finding.Region == 0 ? QStringLiteral("Map") : QStringLiteral("Region %1").arg(finding.Region);
        auto* item = new QTreeWidgetItem(
            List, {where, QString::fromStdString(finding.Code), QString::fromStdString(finding.Sentence)});
        item->setData(0, RegionRole, finding.Region);
        item->setToolTip(2, item->text(2));
    }
    List->setCurrentItem(List->topLevelItem(0));
    setWindowTitle(findings.empty() ? QStringLiteral("Checks: nothing found")
                                    : QStringLiteral("Checks: %1 found").arg(findings.size()));
}

void TChecksPanel::showEvent(QShowEvent* event)
{
    QDockWidget::showEvent(event);
    Refresh();
}
