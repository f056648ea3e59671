/*
 * Builds a removal area's context menu. It has three range entries that act on the box at a given
 * time, then five checkable fill-method entries made exclusive by a QActionGroup. Each action's
 * object name is fixed so the entries can be found by name.
 */
#include "AreaRangeMenu.h"

#include "TContainer.h"

#include <QActionGroup>
#include <QMenu>
#include <QPointer>

QMenu* AreaRangeMenu::create(TContainer* box, double seconds, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("areaRangeMenu"));
    // A QPointer, so an entry chosen after the box was destroyed does nothing instead of calling
    // through a dangling pointer.
    const QPointer<TContainer> target(box);
    // Passing menu as the context object ties each connection to the menu's lifetime.
    menu->addAction(tr("Start here"), menu, [target, seconds] {
        if (target)
            target->startAt(seconds);
    })->setObjectName(QStringLiteral("startHereAction"));
    menu->addAction(tr("End here"), menu, [target, seconds] {
        if (target)
            target->endAt(seconds);
    })->setObjectName(QStringLiteral("endHereAction"));
    QAction* whole = menu->addAction(tr("Whole video"), menu, [target] {
        if (target)
            target->wholeVideo();
    });
    whole->setObjectName(QStringLiteral("wholeVideoAction"));
    // box is read directly here, so it must be non-null when create is called.
    whole->setEnabled(box->model().limited());

    menu->addSeparator();
    const struct {
        CleanFillMethod method;
        QString text;
    } methods[] = {
        {CleanFillMethod::Automatic, tr("Automatic")},
        {CleanFillMethod::Motion, tr("Reconstruct from motion")},
        {CleanFillMethod::Unblend, tr("Remove transparent logo")},
        {CleanFillMethod::Inpaint, tr("Fill")},
        {CleanFillMethod::Delogo, tr("Blur (fast)")},
    };
    // Parented to menu and freed with it; it keeps exactly one method checked.
    auto* group = new QActionGroup(menu);
    for (const auto& m : methods) {
        const CleanFillMethod method = m.method;
        QAction* action = menu->addAction(m.text, menu, [target, method] {
            if (target)
                target->setMethod(method);
        });
        action->setObjectName(methodActionName(method));
        action->setCheckable(true);
        // The entry matching the box's current method starts checked.
        action->setChecked(box->model().method == method);
        group->addAction(action);
    }
    return menu;
}

QString AreaRangeMenu::methodActionName(CleanFillMethod method)
{
    QString name = cleanFillMethodName(method);
    // Capitalizes the first letter of the method's name to form names like methodDelogoAction.
    name[0] = name[0].toUpper();
    return QStringLiteral("method%1Action").arg(name);
}
