#pragma once
#include <QObject>
#include <QPoint>

class TContainer;
class QMenu;

// The small menu of a removal area that limits it in time: "Start here" and
// "End here" take the time of the picture on screen, "Whole video" drops
// the range.
class AreaRangeMenu : public QObject
{
    Q_OBJECT
public:
    // The menu for box at `seconds`; the caller shows it and owns it.
    static QMenu* create(TContainer* box, double seconds, QWidget* parent);
};
