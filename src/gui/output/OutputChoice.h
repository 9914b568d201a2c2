#pragma once

#include "html/OutputStyle.h"

#include <QObject>

#include <string>

class QComboBox;
class QWidget;

// The output style the Generate window and the preview write in: one choice
// for both, shown by any number of selectors, remembered between runs.
class TOutputChoice : public QObject {
    Q_OBJECT

public:
    TOutputStyle Style() const { return style_; }
    void SetStyle(TOutputStyle style);

    // A combo box ("Classic", "Modern", "SVG") that shows the choice and
    // changes it.
    QComboBox* NewSelector(QWidget* parent);

    // The wiki's page path ("https://en.wikipedia.org/wiki/") that wiki
    // links are written under and read into; remembered between runs.
    std::string WikiBase;

signals:
    void StyleChanged(TOutputStyle style);

private:
    TOutputStyle style_ = TOutputStyle::Classic;
};
