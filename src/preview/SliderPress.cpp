/*
 * Maps a press on a horizontal slider to a value by asking the slider's style for the handle and
 * groove rectangles and interpolating along the groove.
 */
#include "SliderPress.h"

#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <algorithm>

bool SliderPress::valueAt(const QSlider* slider, const QPoint& pos, double* value)
{
    QStyleOptionSlider opt;
    opt.initFrom(slider);
    opt.orientation = slider->orientation();
    opt.minimum = slider->minimum();
    opt.maximum = slider->maximum();
    opt.sliderPosition = slider->sliderPosition();
    opt.sliderValue = slider->value();
    opt.subControls = QStyle::SC_All;
    QStyle* style = slider->style();
    const QRect handle = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, slider);
    if (handle.contains(pos))
        return false;
    const QRect groove = style->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, slider);
    const int span = groove.width() - handle.width();
    if (span <= 0)
        return false;
    // Example: a groove from x 0 to 110 with a 10-wide handle gives a span of 100, and a press at
    // x 55 gives (55 - 0 - 5) / 100 = 0.5, half way between minimum and maximum; presses past
    // either end clamp.
    const double fraction = std::clamp(double(pos.x() - groove.left() - handle.width() / 2) / span, 0.0, 1.0);
    *value = slider->minimum() + fraction * (slider->maximum() - slider->minimum());
    return true;
}
