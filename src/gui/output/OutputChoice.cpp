/*
 * Keeps one output style in step with the combo boxes made for it. A pick in one goes through
 * SetStyle, and StyleChanged then sets them all.
 */
#include "output/OutputChoice.h"

#include <QComboBox>

void TOutputChoice::SetStyle(TOutputStyle style)
{
    // Stopping here when nothing changes means that listeners hear only of real changes.
    if (style == style_) return;
    style_ = style;
    emit StyleChanged(style);
}

QComboBox* TOutputChoice::NewSelector(QWidget* parent)
{
    auto* selector = new QComboBox(parent);
    // The items must stand in the order of TOutputStyle's values, since the index is cast to the
    // style and back.
    selector->addItems({tr("Classic"), tr("Modern"), QStringLiteral("SVG")});
    selector->setToolTip(tr("Output style: classic HTML as earlier versions wrote it, modern HTML5 "
                                        "with alt texts and tooltips, or an SVG that scales with the page"));
    selector->setCurrentIndex(static_cast<int>(style_));
    // activated comes only from the user, so the setCurrentIndex below does not lead back into
    // SetStyle.
    connect(selector, &QComboBox::activated, this,
            [this](int index) { SetStyle(static_cast<TOutputStyle>(index)); });
    connect(this, &TOutputChoice::StyleChanged, selector,
            [selector](TOutputStyle style) { selector->setCurrentIndex(static_cast<int>(style)); });
    return selector;
}
