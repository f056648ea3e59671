#pragma once
#include <QPoint>

class QSlider;

// Where a press on a horizontal slider's groove points, in the slider's own
// values: the handle's centre travels from half a handle inside one end of
// the groove to half a handle inside the other. False for a press on the
// handle itself (that one drags) or a slider with no room to travel.
class SliderPress
{
public:
    static bool valueAt(const QSlider* slider, const QPoint& pos, double* value);
};
