#include "LanguageMenu.h"

#include <QActionGroup>

#include "i18n/LanguageChoice.h"
#include "i18n/VantorTranslatorManage.h"

// Adds one checkable action per supported language code to an exclusive group, so only one stays
// checked. Triggering an action passes its code to LanguageChoice::choose.
LanguageMenu::LanguageMenu(QWidget* parent) : QMenu(tr("Language"), parent)
{
    setObjectName("language_menu");
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const QString& code : VantorTranslatorManage::instance()->supportedLanguages()) {
        QAction* action = addAction(LanguageChoice::nativeName(code));
        action->setCheckable(true);
        action->setChecked(LanguageChoice::isCurrent(code));
        action->setData(code);
        group->addAction(action);
        // The code is captured by value, so each lambda keeps its own code after the loop ends.
        connect(action, &QAction::triggered, this, [code] { LanguageChoice::choose(code); });
    }
}
