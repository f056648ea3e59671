/*
 * Ties each listener's registration to its lifetime: added on construction, removed on
 * destruction.
 */
#include "LanguageNotify.h"

#include "VantorTranslatorManage.h"

LanguageNotify::LanguageNotify()
{
    VantorTranslatorManage::instance()->addListener(this);
}

LanguageNotify::~LanguageNotify()
{
    VantorTranslatorManage::instance()->removeListener(this);
}
