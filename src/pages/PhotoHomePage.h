#pragma once
#include "VideoHomePage.h"

// Landing page of a photo workflow: takes one or many photos.
class PhotoHomePage : public VideoHomePage
{
    Q_OBJECT
public:
    PhotoHomePage(const Look& look, QWidget* parent = nullptr);
};
