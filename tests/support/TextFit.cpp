/*
 * Walks a widget tree, root first, and returns one line for each visible button or label whose
 * text needs more room than the widget has. Buttons are measured by their size hint. Wrapping
 * labels are measured by the height they need at their current width, and other labels by their
 * size hint.
 */
#include "TextFit.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {
// Builds one report line from the object name, the class name and the text, with line breaks
// written as a backslash and n so each report stays on one line, then the needed and actual sizes.
// For example, a 120 x 30 need in a 100 x 30 button ends with "needs 120x30, has 100x30".
QString describe(const QWidget* w, const QString& text, const QSize& need, const QSize& has)
{
    return QStringLiteral("%1 (%2) \"%3\": needs %4x%5, has %6x%7")
        .arg(w->objectName(), QString::fromLatin1(w->metaObject()->className()),
             QString(text).replace('\n', QLatin1String("\\n")))
        .arg(need.width()).arg(need.height()).arg(has.width()).arg(has.height());
}
}  // namespace

QStringList TextFit::clipped(QWidget* root)
{
    QStringList out;
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    // findChildren leaves out the root itself, so the root is added at the front.
    widgets.prepend(root);
    for (QWidget* w : widgets) {
        if (!w->isVisible())
            continue;
        // Polishing first lets style-sheet fonts and padding reach the size hints read below.
        w->ensurePolished();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            if (b->text().isEmpty())
                continue;
            // The style's size for icon, text and padding.
            const QSize need = b->sizeHint();
            if (need.width() > b->width() || need.height() > b->height())
                out << describe(b, b->text(), need, b->size());
        } else if (auto* l = qobject_cast<QLabel*>(w)) {
            if (l->text().isEmpty() || !l->pixmap(Qt::ReturnByValue).isNull())
                continue;
            if (l->wordWrap()) {
                const int need = l->heightForWidth(l->width());
                if (need > l->height())
                    out << describe(l, l->text(), QSize(l->width(), need), l->size());
            } else {
                const QSize need = l->sizeHint();
                if (need.width() > l->width() || need.height() > l->height())
                    out << describe(l, l->text(), need, l->size());
            }
        }
    }
    return out;
}
