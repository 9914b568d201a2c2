#pragma once

#include "picture/TraceAll.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QImage>
#include <QTimer>

#include <memory>
#include <optional>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QSpinBox;
class TTracePreview;

// Trace All Regions: the options of TraceAllRegions beside a preview of the
// outlines they find over the picture, with their number. Each change
// starts the search again in the background a moment later (stopping one
// under way), with its progress shown; Cancel and Escape stop it. A click on
// the preview takes the colour there as the background. OK is there once
// the preview shows the options as they stand, and takes what it shows.
class TTraceAllDialog : public QDialog {
    Q_OBJECT

public:
    // `band`: the part of the picture the selection band marked, if any.
    TTraceAllDialog(QWidget* parent, QImage picture, int tolerance, std::optional<QRect> band);
    ~TTraceAllDialog() override;

    // What the preview shows: the outlines OK takes, and what was left out.
    const TTracedAreas& Found() const { return found_; }

    QSpinBox* toleranceBox;
    QSpinBox* minAreaBox;
    QCheckBox* automaticBackground;
    QLabel* backgroundSwatch;
    QCheckBox* leaveOutBorder;
    QCheckBox* onlyInBand;
    QLabel* countLabel;
    QProgressBar* progressBar;
    QDialogButtonBox* buttons;

private:
    struct TRun;

    TTraceAllOptions Options() const;
    void ShowBackground(QRgb colour);
    void Schedule();
    void Start();
    void Finished();

    QImage picture_;
    std::optional<QRect> band_;
    QRgb background_ = 0;
    TTracePreview* preview_;
    QTimer delay_;
    QTimer progressTimer_;
    std::shared_ptr<TRun> running_;
    QFutureWatcher<void> watcher_;
    TTracedAreas found_;
};
