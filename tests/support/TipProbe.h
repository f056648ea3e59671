#pragma once
#include <QApplication>

#include "uikit/AutoCloseFloatTip.h"

// Whether a floating tip with exactly this text is on screen.
inline bool tipShowing(const QString& text)
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* tip = qobject_cast<AutoCloseFloatTip*>(w);
        if (tip && tip->isVisible() && tip->text() == text)
            return true;
    }
    return false;
}
