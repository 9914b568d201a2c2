/*
 * Lets the user tune a search for regions and see its outlines drawn over a shrunken picture. A
 * changed control leads to Schedule, which stops the search under way and waits for a pause; Start
 * then hands a worker thread its own copy of the picture and options, and Finished, back on the
 * window's thread, shows the outcome or starts over. A non-null running_ means a worker is still
 * going, and Start refuses a second one. The two threads share only a TRun, whose result is read
 * after the worker has ended.
 */
#include "editor/TraceAllDialog.h"

#include <QCoreApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <cmath>
#include <functional>

namespace {

constexpr int PreviewWidth = 560, PreviewHeight = 400;
// The wait counts from the last change, so holding down a spin box's arrow starts one search, not
// one for each value passed.
constexpr int SearchDelayMs = 250;
constexpr int ProgressMs = 100;

} // namespace

// The picture fitted into the preview's box with the outlines over it; a
// click reports the picture pixel under it.
class TTracePreview : public QWidget {
public:
    // Pictures are shrunk to fit but never enlarged: 1120 x 400 gives min(1, 0.5, 1) = 0.5 and a
    // widget of 560 x 200. The size is fixed because painting and clicks both work out their scale
    // from it.
    TTracePreview(QWidget* parent, const QImage& picture) : QWidget(parent), picture_(picture)
    {
        const double scale = std::min({1.0, double(PreviewWidth) / picture.width(), double(PreviewHeight) / picture.height()});
        // At least one pixel each way: 10000 x 5 scales by 0.056, which would leave a height of 0,
        // and mousePressEvent divides by the height.
        setFixedSize(std::max(1, int(picture.width() * scale)), std::max(1, int(picture.height() * scale)));
        setCursor(Qt::CrossCursor);
        setToolTip(QCoreApplication::translate("TTraceAllDialog", "Click to take the colour here as the background"));
    }

    // Called with a pixel inside the picture. While it is empty, clicks do nothing.
    std::function<void(QPoint)> Clicked;

    // Replaces the outlines shown before. Corners stay in picture pixels, and paintEvent scales
    // them.
    void Show(const std::vector<std::vector<TPoint>>& outlines)
    {
        outlines_ = QPainterPath();
        for (const auto& corners : outlines) {
            QPolygonF polygon;
            for (const TPoint p : corners) polygon << QPointF(p.X, p.Y);
            outlines_.addPolygon(polygon);
            // addPolygon leaves the outline open; this draws the edge from the last corner back to
            // the first.
            outlines_.closeSubpath();
        }
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawImage(rect(), picture_);
        // Set after the picture is drawn, since rect() is in widget pixels while the outlines are
        // in picture pixels.
        painter.scale(double(width()) / picture_.width(), double(height()) / picture_.height());
        painter.setRenderHint(QPainter::Antialiasing);
        // Light under dark, so that the outlines show on any picture.
        painter.setBrush(QColor(0, 90, 255, 50));
        // The painter's scale shrinks the pen too, so its width is enlarged to come out 3 pixels
        // wide on the screen: with 1120 picture pixels in 560, 6 * 0.5 = 3.
        painter.setPen(QPen(Qt::white, 3 * picture_.width() / double(width()), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.drawPath(outlines_);
        painter.setBrush(Qt::NoBrush);
        // A pen of width 0 is cosmetic: one pixel wide at any scale.
        painter.setPen(QPen(QColor(0, 40, 160), 0));
        painter.drawPath(outlines_);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (event->button() != Qt::LeftButton || !Clicked) return;
        const QPointF at = event->position();
        // From widget to picture pixels: x = 100 in a 560 wide preview of 1120 pixels gives 200.
        // The clamp keeps a press on the far edge from landing one past the last pixel.
        Clicked(QPoint(std::clamp(int(at.x() * picture_.width() / width()), 0, picture_.width() - 1),
                       std::clamp(int(at.y() * picture_.height() / height()), 0, picture_.height() - 1)));
    }

private:
    QImage picture_;
    QPainterPath outlines_;
};

// One search: what the worker reads and writes, kept alive by both sides.
struct TTraceAllDialog::TRun {
    QImage picture;
    TTraceAllOptions options;
    std::stop_source stop;
    // Atomic, as the worker writes it while the progress timer reads it.
    std::atomic<int> permille{0};
    // Not guarded: the worker fills it, and the dialog reads it only once the future has finished.
    TTracedAreas result;
};

TTraceAllDialog::TTraceAllDialog(QWidget* parent, QImage picture, int tolerance, std::optional<QRect> band)
    : QDialog(parent), picture_(std::move(picture)), band_(band)
{
    setWindowTitle(tr("Trace All Regions"));
    auto* layout = new QVBoxLayout(this);
    preview_ = new TTracePreview(this, picture_);
    layout->addWidget(preview_, 0, Qt::AlignHCenter);
    auto* form = new QFormLayout;
    toleranceBox = new QSpinBox(this);
    toleranceBox->setRange(0, MaxTraceTolerance);
    toleranceBox->setValue(tolerance);
    toleranceBox->setToolTip(tr("How far a colour may differ within one area (0 to 255)"));
    form->addRow(tr("&Tolerance:"), toleranceBox);
    minAreaBox = new QSpinBox(this);
    minAreaBox->setRange(1, std::numeric_limits<int>::max());
    minAreaBox->setSuffix(tr(" pixels"));
    const QRect searched = band ? *band : picture_.rect();
    // A share of the searched pixels, at least 1 to suit the box's range. It is worked out once,
    // so ticking or clearing the band box later leaves the number alone.
    minAreaBox->setValue(std::max<int>(1, int(std::lround(DefaultMinAreaShare * searched.width() * searched.height()))));
    form->addRow(tr("&Smallest area:"), minAreaBox);
    auto* backgroundRow = new QHBoxLayout;
    automaticBackground = new QCheckBox(tr("&Most of the border"), this);
    automaticBackground->setChecked(true);
    backgroundSwatch = new QLabel(this);
    backgroundSwatch->setFixedSize(40, 18);
    backgroundSwatch->setFrameShape(QFrame::Box);
    backgroundRow->addWidget(automaticBackground);
    backgroundRow->addWidget(backgroundSwatch);
    backgroundRow->addStretch();
    form->addRow(tr("Background:"), backgroundRow);
    leaveOutBorder = new QCheckBox(tr("Leave out areas that touch the &border"), this);
    form->addRow(QString(), leaveOutBorder);
    onlyInBand = new QCheckBox(tr("Only inside the selection &band"), this);
    // Without a band the box is both off and disabled, so the whole picture is searched.
    onlyInBand->setEnabled(band.has_value());
    onlyInBand->setChecked(band.has_value());
    form->addRow(QString(), onlyInBand);
    layout->addLayout(form);
    countLabel = new QLabel(this);
    countLabel->setWordWrap(true);
    layout->addWidget(countLabel);
    progressBar = new QProgressBar(this);
    progressBar->setRange(0, 1000);
    progressBar->setTextVisible(false);
    progressBar->setMaximumHeight(8);
    layout->addWidget(progressBar);
    buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    delay_.setSingleShot(true);
    delay_.setInterval(SearchDelayMs);
    connect(&delay_, &QTimer::timeout, this, [this] { Start(); });
    progressTimer_.setInterval(ProgressMs);
    connect(&progressTimer_, &QTimer::timeout, this, [this] {
        if (running_) progressBar->setValue(running_->permille);
    });
    // The signals are connected after the controls have their first values, so filling them in
    // schedules nothing; the first search comes from the direct call to Start below.
    connect(&watcher_, &QFutureWatcherBase::finished, this, [this] { Finished(); });
    connect(toleranceBox, &QSpinBox::valueChanged, this, [this] { Schedule(); });
    connect(minAreaBox, &QSpinBox::valueChanged, this, [this] { Schedule(); });
    connect(automaticBackground, &QCheckBox::toggled, this, [this] { Schedule(); });
    connect(leaveOutBorder, &QCheckBox::toggled, this, [this] { Schedule(); });
    connect(onlyInBand, &QCheckBox::toggled, this, [this] { Schedule(); });
    preview_->Clicked = [this](QPoint at) {
        ShowBackground(picture_.pixel(at));
        automaticBackground->setChecked(false);
        // Needed when the automatic box was already off: setChecked then emits no toggled signal,
        // and the new colour would start no search. Otherwise this merely restarts the wait.
        Schedule();
    };
    Start();
}

// Nothing here waits for the worker. Its lambda holds the TRun and not the dialog, so it can
// finish after the dialog is gone.
TTraceAllDialog::~TTraceAllDialog()
{
    // The search owns what it reads; asked to stop, it ends soon and unseen.
    if (running_) running_->stop.request_stop();
}

TTraceAllOptions TTraceAllDialog::Options() const
{
    TTraceAllOptions options;
    options.Tolerance = toleranceBox->value();
    options.MinArea = minAreaBox->value();
    // Left unset, the background is for the search to choose, and Finished shows the colour it
    // reports.
    if (!automaticBackground->isChecked()) options.Background = background_;
    options.LeaveOutBorderAreas = leaveOutBorder->isChecked();
    if (band_ && onlyInBand->isChecked()) options.Part = *band_;
    return options;
}

// Keeps the stored colour and the swatch in step. Finished calls it too, so clearing the automatic
// box carries on from the colour last found.
void TTraceAllDialog::ShowBackground(QRgb colour)
{
    background_ = colour;
    backgroundSwatch->setStyleSheet(QStringLiteral("background-color: %1").arg(QColor(colour).name()));
}

// OK goes off at once, not when the search starts, so that outlines found with older options can't
// be accepted during the wait.
void TTraceAllDialog::Schedule()
{
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    countLabel->setText(tr("Tracing..."));
    // A search under way reads the old options: stopped, it starts again once it ends.
    if (running_) running_->stop.request_stop();
    delay_.start();
}

void TTraceAllDialog::Start()
{
    if (running_) return; // Finished starts again
    buttons->button(QDialogButtonBox::Ok)->setEnabled(false);
    countLabel->setText(tr("Tracing..."));
    // A new TRun for each search: a stop request can't be taken back, so a reused one would end
    // the next search as well.
    running_ = std::make_shared<TRun>();
    running_->picture = picture_;
    // The controls are read here, on the window's thread; the worker sees only this copy.
    running_->options = Options();
    progressBar->setValue(0);
    progressBar->show();
    progressTimer_.start();
    watcher_.setFuture(QtConcurrent::run([run = running_] {
        // The fraction done becomes thousandths, the progress bar's range: 0.42 is stored as 420.
        // The watch may refer to `run` because it lives no longer than this call.
        TTraceWatch watch{[&run](double done) { run->permille = int(done * 1000); }, run->stop.get_token()};
        run->result = TraceAllRegions(run->picture, run->options, watch);
    }));
}

void TTraceAllDialog::Finished()
{
    // The move leaves running_ empty, without which the call to Start below would return at once.
    const std::shared_ptr<TRun> run = std::move(running_);
    progressTimer_.stop();
    progressBar->hide();
    if (run->stop.stop_requested()) {
        // With the delay still running, its timeout will call Start. If it has already fired,
        // Start returned early because of this run, so the search must begin here.
        if (!delay_.isActive()) Start();
        return;
    }
    found_ = std::move(run->result);
    if (automaticBackground->isChecked()) ShowBackground(found_.Background);
    preview_->Show(found_.Outlines);
    QStringList leftOut;
    // Reasons with a count of 0 are not mentioned: 12 outlines, 3 too small and 1 stroke give "12
    // regions (left out: 3 too small, 1 line)".
    if (found_.TooSmall) leftOut << tr("%1 too small").arg(found_.TooSmall);
    if (found_.Strokes) leftOut << (found_.Strokes == 1 ? tr("1 line") : tr("%n lines", "", found_.Strokes));
    if (found_.AtBorder) leftOut << tr("%1 at the border").arg(found_.AtBorder);
    if (found_.BeyondMost) leftOut << tr("%1 beyond the map's capacity").arg(found_.BeyondMost);
    const int count = static_cast<int>(found_.Outlines.size());
    QString text = count == 1 ? tr("1 region") : tr("%n regions", "", count);
    if (!leftOut.isEmpty()) text += tr(" (left out: %1)").arg(leftOut.join(QStringLiteral(", ")));
    countLabel->setText(text);
    // With no outline found OK stays off, as there is nothing to take.
    buttons->button(QDialogButtonBox::Ok)->setEnabled(!found_.Outlines.empty());
}
