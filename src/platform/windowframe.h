// The frame a window manager draws around a window: toolkit flags and Motif hints from its design.
#pragma once

#include "design.h"

#include <QByteArray>
#include <QList>
#include <QtGlobal>

class QWidget;

namespace platform {

// The Motif window-manager hints as X11 window managers read them.
struct MotifHints {
    enum Flag : quint32 { Functions = 1u << 0, Decorations = 1u << 1 };
    enum Function : quint32 {
        FunctionAll = 1u << 0,
        FunctionResize = 1u << 1,
        FunctionMove = 1u << 2,
        FunctionMinimize = 1u << 3,
        FunctionMaximize = 1u << 4,
        FunctionClose = 1u << 5,
    };
    enum Decoration : quint32 {
        DecorationAll = 1u << 0,
        DecorationBorder = 1u << 1,
        DecorationResizeHandle = 1u << 2,
        DecorationTitle = 1u << 3,
        DecorationMenu = 1u << 4,
        DecorationMinimize = 1u << 5,
        DecorationMaximize = 1u << 6,
    };
    quint32 flags = 0;
    quint32 functions = 0;
    quint32 decorations = 0;
    qint32 inputMode = 0;
    quint32 status = 0;

    friend bool operator==(const MotifHints &, const MotifHints &) = default;
};

Qt::WindowFlags flagsFor(const FormDesign &design);
MotifHints motifHintsFor(const FormDesign &design);
// The _NET_WM_STATE atoms a window asks for before it is mapped: a window
// kept out of the task bar stays out of pagers too.
QList<QByteArray> netWmStatesFor(const FormDesign &design);

// Sets the window's flags and, on X11, keeps its Motif hints and its task
// bar state in step with the design: Qt can express neither a title bar
// without buttons nor a window without a task bar entry (Qt::Tool alone
// leaves it there), and writes its own hints again whenever it creates the
// native window or its flags change (which hides a widget until it is shown
// again). Elsewhere only the flags count.
void setFrame(QWidget *window, const FormDesign &design);

} // namespace platform
