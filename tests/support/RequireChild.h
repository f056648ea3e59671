#pragma once

#include <QObject>

// The named child of root, or the test stops here. A missing child means the
// widget tree changed under the test; stopping names it at once, where a
// null pointer would crash later with no hint of which name was wrong.
template <typename T> T* requireChild(const QObject* root, const char* name)
{
    T* w = root->findChild<T*>(name);
    if (!w)
        qFatal("no child %s", name);
    return w;
}
