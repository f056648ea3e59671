/*
 * Re-emits hover enter, hover leave, focus loss and mouse release as signals; the first three fire
 * before the base handler runs, the click after it.
 */
#include "StdWidget.h"

StdWidget::StdWidget(QWidget* parent)
    : QWidget(parent)
{
}

void StdWidget::enterEvent(QEvent* e)
{
    emit sEnter();
    QWidget::enterEvent(e);
}

void StdWidget::leaveEvent(QEvent* e)
{
    emit sLeave();
    QWidget::leaveEvent(e);
}

void StdWidget::focusOutEvent(QFocusEvent* e)
{
    emit sFocusOut();
    QWidget::focusOutEvent(e);
}

void StdWidget::mouseReleaseEvent(QMouseEvent* e)
{
    QWidget::mouseReleaseEvent(e);
    emit sClicked();
}
