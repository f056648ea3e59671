#include "AreaRangeMenu.h"

#include "TContainer.h"

#include <QMenu>
#include <QPointer>

QMenu* AreaRangeMenu::create(TContainer* box, double seconds, QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("areaRangeMenu"));
    const QPointer<TContainer> target(box);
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
    whole->setEnabled(box->model().limited());
    return menu;
}
