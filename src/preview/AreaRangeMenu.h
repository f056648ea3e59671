#pragma once
#include <QObject>
#include <QPoint>
#include <QString>

#include "base/CleanFillMethod.h"

class TContainer;
class QMenu;

// The small menu of a removal area: "Start here" and "End here" take the
// time of the picture on screen, "Whole video" drops the range; below them
// the choice of how the area is cleaned, one of five.
class AreaRangeMenu : public QObject
{
    Q_OBJECT
public:
    // The menu for box at `seconds`; the caller shows it and owns it.
    static QMenu* create(TContainer* box, double seconds, QWidget* parent);
    // The method entries' object names, e.g. "methodDelogoAction".
    static QString methodActionName(CleanFillMethod method);
};
