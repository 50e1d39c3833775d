/*
 * Forward-declares Canvas; Window.cpp reaches it twice, through Panel.h and View.h.
 */
#pragma once
class Canvas;
