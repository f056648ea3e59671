#pragma once

#include <QString>

class QWidget;

// Pictures for a person to look at, saved as <PLUMORA_SHOTS_DIR>/<name>.png.
// The programs that take them do nothing when that folder is not named.
namespace ScreenShot {
// The folder named by PLUMORA_SHOTS_DIR; empty when no pictures are wanted.
QString dir();
// Lets the screen settle for settleMs (layouts, fades, the video's next
// frame), then saves the whole screen as a user sees it.
void save(const QString& name, int settleMs = 400);
// The same for one widget alone, as it draws itself.
void save(QWidget* widget, const QString& name, int settleMs = 400);
}  // namespace ScreenShot
