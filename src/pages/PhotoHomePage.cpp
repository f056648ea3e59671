/*
 * Adds nothing to VideoHomePage and passes the look through.
 */
#include "PhotoHomePage.h"

PhotoHomePage::PhotoHomePage(const Look& look, QWidget* parent)
    : VideoHomePage(look, parent)
{
}
