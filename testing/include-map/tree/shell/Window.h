/*
 * Forward-declares Window and includes nothing, so panels reach shell only from Panel.cpp.
 */
#pragma once
class Window;
