// Precompiled headers for the QtTest programs: the widget libraries' set and QtTest, which every
// test includes and which brings the whole of Qt Core with it.
#pragma once
#include "HXQtWidgetsPch.h"
#ifdef __cplusplus
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>
#endif
