#pragma once
#include <QStringList>

class QWidget;

// Finds texts a widget tree cuts off: every visible button whose text (with
// its icon and the style's padding) needs more room than the button has, and
// every visible label that needs more room than it has - wider than its
// width when it does not wrap, taller than its height when it does. Returns
// one line per clipped widget, empty when every text shows whole. Call after
// the tree is shown and laid out.
namespace TextFit {
QStringList clipped(QWidget* root);
}
