// The frame a window manager draws around a window: toolkit flags and Motif hints from its design.
#pragma once

#include "design.h"
#include "desktop/x11framehints.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QWidget;

namespace platform {

Qt::WindowFlags flagsFor(const FormDesign &design);
MotifHints motifHintsFor(const FormDesign &design);
// The _NET_WM_STATE atoms a window asks for before it is mapped: a window
// kept out of the task bar stays out of pagers too.
QList<QByteArray> netWmStatesFor(const FormDesign &design);

// Sets the window's flags and, on X11, keeps its Motif hints and its task
// bar state in step with the design (keepFrameHints): Qt can express neither
// a title bar without buttons nor a window without a task bar entry (Qt::Tool
// alone leaves it there). Elsewhere only the flags count.
void setFrame(QWidget *window, const FormDesign &design);

} // namespace platform
