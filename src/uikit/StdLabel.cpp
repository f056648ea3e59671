/*
 * Turns every mouse release on the label into an sClicked signal.
 */
#include "StdLabel.h"

StdLabel::StdLabel(QWidget* parent)
    : QLabel(parent)
{
}

void StdLabel::mouseReleaseEvent(QMouseEvent* e)
{
    QLabel::mouseReleaseEvent(e);
    emit sClicked();
}
