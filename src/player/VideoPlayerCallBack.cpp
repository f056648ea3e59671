/*
 * Defines the receiver interface's virtual destructor out of line.
 */
#include "VideoPlayerCallBack.h"

VideoPlayerCallBack::~VideoPlayerCallBack() = default;
